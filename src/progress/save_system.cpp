/*
 * Turns a save record into an encrypted file and back, and keeps one backup beside it. Writing
 * goes from JSON text through AES-CBC and Base64 to packed blocks; decoding undoes these steps in
 * reverse and reports the first one that fails as a SaveProblem. Save completes a temporary file,
 * then backs up or moves aside the old save, and only then commits the new one. Load tries the
 * save, then the backup, then resets the record. Both share known_good_, the bytes of the last
 * good save.bytes, which spares Save a decode.
 */
#include "progress/save_system.h"

#include <array>

#include "core/game_context.h"
#include "core/log.h"
#include "progress/save_cipher.h"
#include "progress/save_file_io.h"
#include "progress/save_file_layout.h"
#include "progress/save_json.h"

#ifndef ALPENGLOW_SAVE_KEY
#error "ALPENGLOW_SAVE_KEY must be set by the build (CMake cache variable of the same name)"
#endif

namespace alpenglow {
namespace {

// The key text comes from the build; its UTF-8 bytes are the AES-256 key.
constexpr std::string_view kKeyText = ALPENGLOW_SAVE_KEY;
// size() counts UTF-8 bytes, not letters, so a key text with a letter outside ASCII needs fewer
// than 32 characters.
static_assert(kKeyText.size() == kSaveKeyBytes, "ALPENGLOW_SAVE_KEY must be exactly 32 bytes");
// CreatePassword draws its index from PasswordCharsLength, so a length larger than the text would
// read past its end. Here 10 digits and 2 x 26 letters make 62.
static_assert(SaveSystem::PasswordChars.size() == SaveSystem::PasswordCharsLength);

std::span<const uint8_t> KeyBytes() { return {reinterpret_cast<const uint8_t*>(kKeyText.data()), kKeyText.size()}; }

// Only a view: the text behind s must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

std::mt19937_64 SeededFromDevice() {
  // Not the game's seeded Random: saves must differ even in runs with a fixed seed.
  std::random_device device;
  // Eight draws are mixed by seed_seq into the engine's much larger state; a single 32-bit draw
  // would allow only about four billion different sequences.
  std::array<std::random_device::result_type, 8> words{};
  for (auto& w : words) w = device();
  std::seed_seq seq(words.begin(), words.end());
  return std::mt19937_64(seq);
}

// "data/save.bytes" gives "save.bytes"; a path without a slash is returned whole. Load uses it to
// keep folders out of the player's message.
std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Leaves data unset, so the result tests as false.
SaveDecodeResult Failed(SaveProblem problem, std::string detail) {
  SaveDecodeResult r;
  r.problem = problem;
  r.reason = SaveProblemText(problem);
  r.detail = std::move(detail);
  return r;
}

// Everything that happens to a usable record after decoding, the same for every source.
void LogLoaded(const std::string& path, const SaveDecodeResult& decoded) {
  // Needs a successful decode, because data is dereferenced below, and must run before the caller
  // moves the record out.
  for (const auto& note : decoded.notes) Log::Warning("Save load (" + path + "): " + note);
  // The record's version and its consistency; never its contents (they are the player's).
  Log::Debug(decoded.data->Check());
}

}  // namespace

std::string SaveProblemText(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::None: return "";
    case SaveProblem::Unreadable: return "The save file could not be read.";
    case SaveProblem::TooLarge: return "The save file is far too large to be a save of this game.";
    case SaveProblem::BadLayout: return "The save file is incomplete or damaged.";
    case SaveProblem::BadEncoding:
    case SaveProblem::BadCipher: return "The save file is damaged and could not be decrypted.";
    case SaveProblem::BadJson:
    case SaveProblem::BadRecord: return "The contents of the save file are damaged.";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so a
  // compiler can warn when a new problem lacks its sentence.
  return "The save file could not be used.";
}

SaveSystem::SaveSystem(std::string iDataFolder)
    : save_path_(std::move(iDataFolder) + "/" + std::string(kSaveFileName)) {}

SaveSystem::~SaveSystem() = default;

SaveSystem* SaveSystem::Inst() { return ContextClaim<SaveSystem>::Current(); }

SaveSystem& SaveSystem::Initialize(const std::string& iDataFolder) {
  // An existing instance wins, and iDataFolder is then ignored.
  if (SaveSystem* s = Inst()) return *s;
  // Owned by the context: it goes with the game or test that made it.
  std::unique_ptr<SaveSystem>& owned = GameContext::Current().Get<std::unique_ptr<SaveSystem>>();
  owned = std::make_unique<SaveSystem>(iDataFolder);
  return *owned;
}

std::string SaveSystem::CreatePassword(int count) {
  // Both ends of the distribution are included, hence the -1: the index runs from 0 to 61.
  std::uniform_int_distribution<int> pick(0, PasswordCharsLength - 1);
  // Seeded once per store; later calls continue the same sequence, so each save gets a new vector.
  if (!iv_random_) iv_random_ = SeededFromDevice();
  std::string out;
  // A negative count cast to size_t would be enormous. It reserves nothing here, the loop does not
  // run, and the result is empty.
  out.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  for (int i = 0; i < count; ++i) out.push_back(PasswordChars[static_cast<size_t>(pick(*iv_random_))]);
  return out;
}

bool SaveSystem::EncryptAesBase64(std::string_view json, std::string& iv, std::string& base64, std::string& error) {
  // 16 ASCII characters make the 16 bytes of one AES block, the vector size CBC needs. iv and
  // base64 are assigned only after encryption succeeds, so a failure leaves them untouched.
  std::string newIv = CreatePassword(EncryptPasswordCount);
  std::vector<uint8_t> cipher;
  if (!EncryptAesCbc(Bytes(json), KeyBytes(), Bytes(newIv), cipher, error)) return false;
  base64 = Base64Encode(cipher);
  iv = std::move(newIv);
  return true;
}

// On failure, problem names the step that failed and json is left as it was.
bool SaveSystem::DecryptAesBase64(std::string_view base64, std::string_view iv, std::string& json,
                                  SaveProblem& problem, std::string& error) {
  std::vector<uint8_t> cipher;
  if (!Base64Decode(base64, cipher, error)) {
    problem = SaveProblem::BadEncoding;
    return false;
  }
  std::vector<uint8_t> plain;
  if (!DecryptAesCbc(cipher, KeyBytes(), Bytes(iv), plain, error)) {
    problem = SaveProblem::BadCipher;
    return false;
  }
  std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
  // Older writers left zero characters around the text; they are not part of it.
  while (!text.empty() && text.front() == '\0') text.remove_prefix(1);
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  // text only points into plain, so it is copied before plain goes out of scope.
  json.assign(text);
  return true;
}

// Encoding the same record twice gives different bytes because the vector is new each time. That
// is why Save compares the file with the bytes it kept, not with a fresh encoding.
bool SaveSystem::EncodeRecord(const SaveData& iSave, std::vector<uint8_t>& out, std::string& error) {
  std::string iv;
  std::string base64;
  if (!EncryptAesBase64(SaveDataToJsonText(iSave), iv, base64, error)) return false;
  out = PackSaveBlocks(iv, base64);
  return true;
}

SaveDecodeResult SaveSystem::DecodeBytes(std::span<const uint8_t> file) {
  SaveFileBlocks blocks;
  std::string error;
  if (!UnpackSaveBlocks(file, blocks, error)) return Failed(SaveProblem::BadLayout, error);
  std::string json;
  SaveProblem problem = SaveProblem::None;
  if (!DecryptAesBase64(blocks.data, blocks.iv, json, problem, error)) return Failed(problem, error);
  SaveJsonReadResult parsed = SaveDataFromJsonText(json);
  if (!parsed) {
    // The decrypted text goes along with the failure, so a caller can still look at what did not
    // parse.
    SaveDecodeResult r = Failed(parsed.notJson ? SaveProblem::BadJson : SaveProblem::BadRecord, parsed.error);
    r.json = std::move(json);
    return r;
  }
  SaveDecodeResult r;
  r.json = std::move(json);
  r.notes = std::move(parsed.notes);
  // Repairs run while parsed still owns the record, and their notes follow those of the reader.
  for (auto& note : parsed.data->RepairDamage()) r.notes.push_back(std::move(note));
  r.data = std::move(parsed.data);
  return r;
}

SaveDecodeResult SaveSystem::ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(path, bytes);
}

SaveDecodeResult SaveSystem::ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  std::string error;
  bool tooLarge = false;
  if (!ReadSaveFileBytes(path, kMaxSaveFileBytes, bytes, error, &tooLarge)) {
    return Failed(tooLarge ? SaveProblem::TooLarge : SaveProblem::Unreadable, error);
  }
  return DecodeBytes(bytes);
}

SaveWriteResult SaveSystem::WriteFile(const std::string& path, const SaveData& iSave) {
  SaveWriteResult result;
  std::vector<uint8_t> bytes;
  std::string error;
  // The file is replaced only if encoding succeeded, and error holds the cause from whichever step
  // failed.
  if (!EncodeRecord(iSave, bytes, error) || !ReplaceFileAtomically(path, bytes, error)) {
    result.reason = "The game could not be saved. The previous save is unchanged.";
    result.detail = error;
    Log::Error("Save failed (" + path + "): " + error);
    return result;
  }
  result.ok = true;
  return result;
}

SaveWriteResult SaveSystem::Save(const SaveData& iSave) {
  SaveWriteResult result;
  auto fail = [&](const std::string& error) {
    result.reason = "The game could not be saved. The previous save is unchanged.";
    result.detail = error;
    Log::Error("Save failed (" + save_path_ + "): " + error);
    return result;
  };

  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeRecord(iSave, bytes, error)) return fail(error);
  // The new content is complete on disk before anything else is touched.
  const std::string temp = save_path_ + ".tmp";
  // A failure up to this point has touched neither save.bytes nor the backup.
  if (!WriteFlushedTempFile(temp, bytes, error)) return fail(error);

  // Without a save.bytes there is nothing to back up, and an existing backup stays as it is.
  if (SavePathExists(save_path_)) {
    std::vector<uint8_t> old;
    std::string oldError;
    const bool readable = ReadSaveFileBytes(save_path_, kMaxSaveFileBytes, old, oldError);
    // Comparing bytes is cheap; decoding runs only when they differ. The empty check matters: a
    // save.bytes of zero length would otherwise equal an unset known_good_ and replace the backup.
    if (readable && ((!known_good_.empty() && old == known_good_) || DecodeBytes(old))) {
      // A failed backup costs only the backup; the save itself goes ahead.
      if (!ReplaceWithSameFile(save_path_, BackupPath(), old, oldError)) {
        result.detail = "backup not updated: " + oldError;
        Log::Warning("Save: " + result.detail);
      }
    } else {
      // Replacing a damaged save would destroy it; keep it under its own name.
      result.movedAsidePath = MoveFileAside(save_path_, oldError);
      if (result.movedAsidePath.empty()) {
        ::alpenglow::RemoveSaveFile(temp, error);
        // Removing the temporary file reports into error, so oldError still tells why the move
        // failed.
        return fail("damaged save could not be moved aside: " + oldError);
      }
      Log::Warning("Save: damaged save moved to " + result.movedAsidePath);
    }
  }

  if (!CommitTempFile(temp, save_path_, error)) return fail(error);
  // Set only after the commit, so it matches what is on disk and the next Save can skip decoding.
  known_good_ = std::move(bytes);
  result.ok = true;
  Log::Info("Saved " + save_path_);
  return result;
}

SaveLoadResult SaveSystem::Load(SaveData& iSave) {
  SaveLoadResult result;
  const std::string backup = BackupPath();
  const bool haveMain = SavePathExists(save_path_);
  const bool haveBackup = SavePathExists(backup);

  if (!haveMain && !haveBackup) {
    iSave.Reset();
    result.status = SaveLoadResult::Status::NoFile;
    Log::Info("Save: no save file; starting from a new record");
    return result;
  }

  std::string told;  // what the player is told about save.bytes
  // Cleared before reading, so a failed load leaves no older bytes that could pass for the current
  // file.
  known_good_.clear();
  if (haveMain) {
    std::vector<uint8_t> bytes;
    SaveDecodeResult main = ReadFileBytes(save_path_, bytes);
    if (main) {
      LogLoaded(save_path_, main);
      // iSave is replaced only once the whole file has decoded.
      iSave = std::move(*main.data);
      known_good_ = std::move(bytes);
      result.status = SaveLoadResult::Status::Loaded;
      return result;
    }
    result.problem = main.problem;
    result.detail = FileName(save_path_) + ": " + main.detail;
    std::string moveError;
    result.movedAsidePath = MoveFileAside(save_path_, moveError);
    told = main.reason;
    if (!result.movedAsidePath.empty()) {
      told += " It was kept as \"" + FileName(result.movedAsidePath) + "\".";
    } else {
      result.detail += "; not moved aside: " + moveError;
    }
    Log::Error("Save load failed: " + result.detail);
  } else {
    // The early return above means that a missing save implies a backup exists here.
    told = "The save file was missing.";
    Log::Warning("Save: save file missing, trying the backup");
  }

  if (haveBackup) {
    // The backup's bytes are not kept in known_good_, which describes save.bytes only.
    SaveDecodeResult bak = ReadFile(backup);
    if (bak) {
      LogLoaded(backup, bak);
      iSave = std::move(*bak.data);
      // If save.bytes is gone by now, the next Save finds nothing to back up and so leaves this
      // backup in place.
      result.status = SaveLoadResult::Status::RestoredFromBackup;
      result.reason = told + " The backup save was loaded instead; the latest progress may be missing.";
      return result;
    }
    // Still None only when save.bytes was missing; otherwise its own problem takes precedence over
    // the backup's.
    if (result.problem == SaveProblem::None) result.problem = bak.problem;
    std::string moveError;
    result.backupMovedAsidePath = MoveFileAside(backup, moveError);
    // With both files damaged the detail reads "save.bytes: ...; save.bytes.bak: ...".
    if (!result.detail.empty()) result.detail += "; ";
    result.detail += FileName(backup) + ": " + bak.detail;
    if (result.backupMovedAsidePath.empty()) result.detail += "; not moved aside: " + moveError;
    Log::Error("Save backup load failed: " + bak.detail);
  }

  iSave.Reset();
  result.status = SaveLoadResult::Status::Reset;
  result.reason = told + (haveBackup ? " The backup could not be read either, so a new game was started."
                                     : " There was no backup, so a new game was started.");
  return result;
}

bool SaveSystem::Clear() {
  std::string error;
  bool ok = true;
  // One failed removal does not stop the others. The .tmp files are included because an
  // interrupted write can leave them behind.
  for (const std::string& path : {save_path_, BackupPath(), save_path_ + ".tmp", BackupPath() + ".tmp"}) {
    if (!RemoveSaveFile(path, error)) {
      Log::Error("Save clear: " + error);
      ok = false;
    }
  }
  return ok;
}

}  // namespace alpenglow
