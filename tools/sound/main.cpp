// alpenglow-sound: packs rendered cues into the game's sound banks, writes the music bank
// list, prints a bank, and checks that every cue the code and the tables ask for exists.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/master_files.h"
#include "ogg_info.h"
#include "sound/bank/bank_list.h"
#include "sound/bank/cue_check.h"
#include "sound/bank/sound_bank.h"

namespace {

using namespace alpenglow;
namespace fs = std::filesystem;

// The stream chosen also decides the exit code: help on stdout counts as success and gives 0,
// misuse on stderr gives 2. Fail gives 1, so a caller can tell a wrong command line from bad
// input.
int Usage(FILE* out) {
  std::fputs(
      "usage: alpenglow-sound pack --kind effect|stream -o BANK CUE.ogg...   a bank of the cues (names from the files)\n"
      "       alpenglow-sound list -o LIST BANK...                          the bank list (name, size, SHA-256)\n"
      "       alpenglow-sound dump BANK                                     the cues of a bank\n"
      "       alpenglow-sound check --recipes DIR --tables DIR --sources DIR [--stamp FILE]\n"
      "                              every cue the code and tables ask for has a recipe\n",
      out);
  return out == stdout ? 0 : 2;
}

// Opens in binary mode so no byte is translated, and replaces whatever `out` held. An empty file
// succeeds with no bytes; a file that cannot be opened gives false.
bool ReadAll(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Through a temporary file, so a failed write never leaves a half bank for the next step.
  const std::string tmp = path + ".part";
  {
    // The inner block ends the stream's life, so the file is closed before the rename moves it
    // into place.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  // The rename replaces an existing target. The error_code form turns a failure into a false
  // return where the other overload would throw.
  fs::rename(tmp, path, ec);
  return !ec;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "alpenglow-sound: %s\n", message.c_str());
  return 1;
}

// Describes each cue with ReadOggInfo, then builds the whole bank in memory. The output path is
// touched only by the last step, so an unreadable cue or a refused bank leaves an earlier bank as
// it was.
int Pack(const std::vector<std::string>& args) {
  std::string kind, out;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option counts only when a value follows it. In `pack --kind effect a.ogg -o` the last
    // word lands among the files, `out` stays empty and the usage text is shown.
    if (args[i] == "--kind" && i + 1 < args.size()) {
      kind = args[++i];
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else {
      files.push_back(args[i]);
    }
  }
  if ((kind != "effect" && kind != "stream") || out.empty() || files.empty()) return Usage(stderr);
  std::vector<SoundBank::Input> cues;
  for (const std::string& f : files) {
    SoundBank::Input in;
    if (!ReadAll(f, in.data)) return Fail("cannot read " + f);
    OggInfo info;
    std::string error;
    if (!ReadOggInfo(in.data, info, error)) return Fail(f + ": " + error);
    // The cue's name is the file name without directory and extension: "cues/wind.ogg" becomes
    // "wind". Check names recipes the same way, so renaming a file renames its cue.
    in.cue.name = fs::path(f).stem().string();
    // The kind was checked above, so whatever is not "stream" here is "effect".
    in.cue.kind = kind == "stream" ? CueKind::Stream : CueKind::Effect;
    in.cue.channels = info.channels;
    in.cue.sample_rate = info.sample_rate;
    in.cue.samples = info.samples;
    in.cue.loop_start = info.loop_start;
    in.cue.loop_length = info.loop_length;
    cues.push_back(std::move(in));
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!SoundBank::Write(std::move(cues), bytes, error)) return Fail(out + ": " + error);
  if (!WriteAll(out, bytes)) return Fail("cannot write " + out);
  return 0;
}

// Parses each bank before listing it, so a broken bank stops the command before the list is
// written. The parsed index is not used further; only the verdict matters.
int List(const std::vector<std::string>& args) {
  std::string out;
  BankList list;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
      continue;
    }
    std::vector<uint8_t> bytes;
    if (!ReadAll(args[i], bytes)) return Fail("cannot read " + args[i]);
    SoundBankIndex index;
    std::string error;
    if (!SoundBank::Parse(bytes, bytes.size(), index, error)) return Fail(args[i] + ": " + error);
    // Records the bare file name, so "out/music.bank" is listed as "music.bank" wherever it was
    // built. Size and hash come from the same bytes that were just parsed.
    list.banks.push_back({fs::path(args[i]).filename().string(), bytes.size(), BankList::Sha256Hex(bytes)});
  }
  if (out.empty() || list.banks.empty()) return Usage(stderr);
  const std::string text = list.ToText();
  if (!WriteAll(out, std::vector<uint8_t>(text.begin(), text.end()))) return Fail("cannot write " + out);
  return 0;
}

int Dump(const std::string& path) {
  SoundBankIndex index;
  std::string error;
  if (!SoundBank::ReadFile(path, index, error)) return Fail(path + ": " + error);
  for (const BankCue& c : index.cues) {
    // Lengths are stored in samples and shown in seconds: 66150 samples at 44100 Hz print as 1.50
    // s. The cast keeps the division from dropping the fraction.
    std::printf("%-20s %-6s %d ch %6d Hz %8.2f s", c.name.c_str(), c.kind == CueKind::Stream ? "stream" : "effect",
                c.channels, c.sample_rate, static_cast<double>(c.samples) / c.sample_rate);
    if (c.loops()) {
      // The second number is the loop's end, not its length: start 44100 and length 88200 at 44100
      // Hz print as 1.00-3.00 s.
      std::printf("  loop %.2f-%.2f s", static_cast<double>(c.loop_start) / c.sample_rate,
                  static_cast<double>(c.loop_start + c.loop_length) / c.sample_rate);
    }
    std::printf("  %llu bytes\n", static_cast<unsigned long long>(c.size));
  }
  return 0;
}

// Compares two collections: the cue names that have a recipe, and the requests gathered from the
// tables and then from the sources. The banks themselves are not opened.
int Check(const std::vector<std::string>& args) {
  std::string recipes, tables, stamp;
  std::vector<std::string> sources;
  // Arguments are read in pairs of option and value. A repeated --sources adds another directory,
  // while for the other options the last value wins.
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--recipes") recipes = args[i + 1];
    else if (args[i] == "--tables") tables = args[i + 1];
    else if (args[i] == "--sources") sources.push_back(args[i + 1]);
    else if (args[i] == "--stamp") stamp = args[i + 1];
    else return Usage(stderr);
  }
  if (recipes.empty() || tables.empty() || sources.empty()) return Usage(stderr);
  // The cues the banks are made of: one recipe file per cue, named after it.
  std::set<std::string, std::less<>> available;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(recipes, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    const std::string ext = it->path().extension().string();
    // A set holds each name once, so "wind.abc" beside "wind.sox" still makes one cue. Files with
    // other extensions are passed over.
    if (ext == ".abc" || ext == ".sox") available.insert(it->path().stem().string());
  }
  MasterBuildResult master = ImportMasterDir(tables);
  // Tables that fail to import stop the check, since requests drawn from them could be incomplete.
  if (!master.ok()) return Fail("the tables in " + tables + " do not import; alpenglow-data check lists why");
  std::vector<CueRequest> requests = CuesInTables(master);
  for (const std::string& dir : sources) {
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
      const std::string ext = it->path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::vector<uint8_t> bytes;
      if (!ReadAll(it->path().string(), bytes)) continue;
      // The path is taken from the directory's parent so that messages keep the source folder's
      // own name: for "game/src", the file "game/src/ui/a.cpp" is reported as "src/ui/a.cpp".
      const std::string rel = fs::relative(it->path(), fs::path(dir).parent_path()).string();
      for (CueRequest& r : CuesInSource(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rel)) {
        requests.push_back(std::move(r));
      }
    }
  }
  const auto missing = MissingCues(requests, available);
  if (!missing.empty()) {
    for (const auto& [cue, places] : missing) {
      std::string where;
      // Joins the places with a comma before each one except the first.
      for (const std::string& p : places) where += (where.empty() ? "" : ", ") + p;
      std::fprintf(stderr, "missing cue %s (asked for by %s)\n", cue.c_str(), where.c_str());
    }
    std::fprintf(stderr, "%zu cue%s asked for and in no bank: add a score or recipe under %s\n", missing.size(),
                 missing.size() == 1 ? "" : "s", recipes.c_str());
    return 1;
  }
  std::printf("%zu requests for %zu cues, all in the banks\n", requests.size(), available.size());
  // Reached only when no cue is missing, so a failed check leaves an earlier stamp untouched.
  if (!stamp.empty()) std::ofstream(stamp) << requests.size() << " requests checked\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage(stderr);
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") return Usage(stdout);
  if (command == "pack") return Pack(args);
  if (command == "list") return List(args);
  // A dump with no path or more than one falls through to the usage text at the end.
  if (command == "dump" && args.size() == 1) return Dump(args[0]);
  if (command == "check") return Check(args);
  return Usage(stderr);
}
