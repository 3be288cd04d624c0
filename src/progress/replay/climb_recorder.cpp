/*
 * Builds one climb's replay in memory and writes it out once the climb ends. Begin opens the
 * recording, the Note calls add to it while it is open, and Finish closes it and keeps a copy as
 * the last replay. FinishAndWrite does the same, then hands that copy to WriteReplayFile, which
 * picks a name, replaces the file atomically and prunes the folder in name order. FileDigest
 * stands apart and hashes a file in chunks.
 */
#include "progress/replay/climb_recorder.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <span>

#include "core/game_context.h"
#include "progress/save_file_io.h"

namespace alpenglow {
namespace fs = std::filesystem;

// Taken from the base context, not the current one, in line with one recording per process.
ClimbRecorder& ClimbRecorder::Inst() { return GameContext::Base().Get<ClimbRecorder>(); }

void ClimbRecorder::SetIdentity(std::string iVersion, std::string iDataDigest) {
  mVersion = std::move(iVersion);
  // The reader refuses an empty digest, so "0" stands in, which passes its hex check.
  mData = iDataDigest.empty() ? "0" : std::move(iDataDigest);
}

void ClimbRecorder::Begin(Replay iStart) {
  mReplay = std::move(iStart);
  mReplay.version = mVersion;
  mReplay.data = mData;
  // A start copied from an earlier replay may carry choices; its deck and round are kept.
  mReplay.choices.clear();
  mRecording = true;
}

void ClimbRecorder::Note(ReplayPlace iPlace, const std::string& iChoice) {
  if (mRecording) mReplay.choices.push_back({iPlace, iChoice});
}

void ClimbRecorder::NoteShortcut(std::vector<Card::Type> iDeck, int iRound) {
  if (!mRecording) return;
  mReplay.deck = std::move(iDeck);
  mReplay.round = iRound;
}

Replay ClimbRecorder::Finish(const ReplayEnd& iEnd) {
  mReplay.end = iEnd;
  mRecording = false;
  mLast = mReplay;
  // Cleared so last_path() cannot name an earlier climb's file when this one is not written.
  mLastPath.clear();
  return mLast;
}

std::string ClimbRecorder::FinishAndWrite(const ReplayEnd& iEnd, std::string& error) {
  if (!mRecording) {
    error = "no climb is being recorded";
    return "";
  }
  // Finishing comes before the folder check, so last() holds the replay even when no folder is
  // set.
  const Replay r = Finish(iEnd);
  if (mFolder.empty()) {
    error = "no folder for replays";
    return "";
  }
  mLastPath = WriteReplayFile(ReplayFolderOf(mFolder), r, kReplaysKept, error);
  return mLastPath;
}

std::string ReplayFolderOf(const std::string& iDataFolder) { return (fs::path(iDataFolder) / "replays").string(); }

namespace {

constexpr const char* kSuffix = ".replay";

std::string LocalStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Oldest first: the names start with the time they were written.
std::vector<fs::path> ReplayFiles(const std::string& iFolder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(iFolder, ec)) {
    if (e.is_regular_file(ec) && e.path().extension() == kSuffix) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::string WriteReplayFile(const std::string& iFolder, const Replay& iReplay, int iKeep, std::string& error) {
  std::error_code ec;
  fs::create_directories(iFolder, ec);
  if (ec) {
    error = "cannot make the folder \"" + iFolder + "\": " + ec.message();
    return "";
  }
  // The mountain label is checked by the reader and comes from the tables; keep only safe
  // characters anyway, since it becomes part of a file name.
  std::string label;
  for (char c : iReplay.mountain) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) label += c;
  }
  // Seed 12345678 ends the name with 345678; a label with no usable characters becomes X.
  const std::string base = "climb-" + LocalStamp() + "-" + (label.empty() ? "X" : label) + "-" +
                           std::to_string(iReplay.seed % 1000000);
  fs::path path = fs::path(iFolder) / (base + kSuffix);
  // A second climb in the same second with the same label and seed digits gets "-2" added.
  for (int n = 2; fs::exists(path, ec) && n < 1000; ++n) {
    path = fs::path(iFolder) / (base + "-" + std::to_string(n) + kSuffix);
  }
  const std::string text = ReplayToText(iReplay);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!ReplaceFileAtomically(path.string(), bytes, error)) return "";
  std::vector<fs::path> files = ReplayFiles(iFolder);
  // Runs after the write, so the new file counts: with 52 files and a keep count of 50, indexes 0
  // and 1 go. A keep count below 1 acts as 1.
  for (size_t i = 0; i + static_cast<size_t>(std::max(iKeep, 1)) < files.size(); ++i) fs::remove(files[i], ec);
  return path.string();
}

std::string FileDigest(const std::string& iPath) {
  std::ifstream in(iPath, std::ios::binary);
  if (!in) return "";
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  if (ctx == nullptr) return "";
  std::string out;
  if (EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1) {
    char buf[65536];
    bool ok = true;
    while (ok && in) {
      in.read(buf, sizeof buf);
      // The last read usually comes up short and ends the stream, so gcount, not the buffer size,
      // says how much to hash.
      if (in.gcount() > 0) ok = EVP_DigestUpdate(ctx, buf, static_cast<size_t>(in.gcount())) == 1;
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (ok && EVP_DigestFinal_ex(ctx, md, &len) == 1) {
      static const char* hex = "0123456789abcdef";
      for (unsigned int i = 0; i < len; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
      }
    }
  }
  EVP_MD_CTX_free(ctx);
  return out;
}

}  // namespace alpenglow
