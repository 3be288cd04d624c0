// alpenglow-save: prints a save file as JSON, or writes a save file from a JSON record.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "progress/save_json.h"
#include "progress/save_system.h"

namespace {

using namespace alpenglow;

constexpr const char* kUsage =
    "usage:\n"
    "  alpenglow-save dump [--raw] FILE   print the save record in FILE as JSON\n"
    "                                     (--raw: the decrypted text exactly as stored)\n"
    "  alpenglow-save pack JSON -o FILE   write a save file from a JSON record; members\n"
    "                                     left out take their reset values\n"
    "  alpenglow-save --help\n"
    "Nothing is moved or changed by dump, even for a damaged file.\n";

// 2 marks a command line that cannot be used; Dump and Pack return 1 when the line was fine but a
// file was not.
int Usage(const std::string& problem) {
  std::cerr << "alpenglow-save: " << problem << "\n" << kUsage;
  return 2;
}

int Dump(const std::string& path, bool raw) {
  SaveDecodeResult decoded = SaveSystem::ReadFile(path);
  if (!decoded) {
    std::cerr << "alpenglow-save: cannot use \"" << path << "\": " << decoded.reason << "\n  cause: " << decoded.detail
              << "\n";
    return 1;
  }
  // Notes go to standard error, which leaves only JSON on standard output for a pipe or a
  // redirect.
  for (const auto& note : decoded.notes) std::cerr << "note: " << note << "\n";
  if (raw) {
    std::cout << decoded.json << "\n";
  } else {
    // The record is rendered anew from the decoded data here, so its layout can differ from the
    // stored text that --raw prints.
    std::cout << SaveDataToJsonText(*decoded.data, 2) << "\n";
  }
  return 0;
}

int Pack(const std::string& jsonPath, const std::string& outPath) {
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) {
    std::cerr << "alpenglow-save: cannot open \"" << jsonPath << "\"\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  SaveJsonReadResult parsed = SaveDataFromJsonText(text.str());
  if (!parsed) {
    std::cerr << "alpenglow-save: \"" << jsonPath << "\" is not a save record: " << parsed.error << "\n";
    return 1;
  }
  for (const auto& note : parsed.notes) std::cerr << "note: " << note << "\n";
  // Runs before WriteFile, so that whatever it changes in the record is what reaches the save
  // file.
  for (const auto& note : parsed.data->RepairDamage()) std::cerr << "note: " << note << "\n";

  // SaveSystem is built on a folder: `out/a.sav` gives `out`, and a bare `a.sav` has no slash and
  // gives the current folder.
  const auto slash = outPath.find_last_of('/');
  SaveSystem store(slash == std::string::npos ? "." : outPath.substr(0, slash));
  SaveWriteResult written = store.WriteFile(outPath, *parsed.data);
  if (!written) {
    std::cerr << "alpenglow-save: cannot write \"" << outPath << "\": " << written.detail << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Library log lines would mix with the JSON on standard output; errors still reach stderr.
  Log::SetConsoleLevel(LogLevel::Error);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (args[0] == "dump") {
    bool raw = false;
    std::vector<std::string> files;
    // --raw may stand before or after FILE. Any other word counts as a file, so a mistyped option
    // beside a real file makes two and is refused below.
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--raw") {
        raw = true;
      } else {
        files.push_back(args[i]);
      }
    }
    if (files.size() != 1) return Usage("dump takes one FILE");
    return Dump(files[0], raw);
  }
  if (args[0] == "pack") {
    std::string json;
    std::string out;
    for (size_t i = 1; i < args.size(); ++i) {
      // The word after -o is taken as it is, and a later -o replaces an earlier one. A -o that
      // ends the line has no value and falls through: with `pack -o` alone, `json` becomes "-o",
      // `out` stays empty and the check below refuses it.
      if (args[i] == "-o" && i + 1 < args.size()) {
        out = args[++i];
      } else if (json.empty()) {
        json = args[i];
      } else {
        return Usage("unexpected argument \"" + args[i] + "\"");
      }
    }
    if (json.empty() || out.empty()) return Usage("pack needs JSON and -o FILE");
    return Pack(json, out);
  }
  return Usage("unknown command \"" + args[0] + "\"");
}
