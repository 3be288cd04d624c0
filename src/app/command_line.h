#pragma once
// The game's command line.
#include <optional>
#include <string>

namespace alpenglow {

struct GameOptions {
  bool headless = false;
  std::string data_dir;         // "" = the platform's per-user folder
  std::optional<unsigned long long> seed;
  std::string script_file;
  long long frames = 0;         // stop after this many frames (0 = no limit)
  std::string until_scene;      // stop once this scene is running
  std::string screenshot_file;  // PNG of the last frame drawn
  bool trace_scenes = false;
  bool debug_log = false;       // debug lines in the log file as well
  bool fast = false;            // fixed 1/60 s steps drawn as fast as the machine can
  int draw_every = 1;           // with --fast: draw every Nth frame (and those taking a picture)
  std::string climb;            // start a climb of this mountain at once (developers, tests)
  int round = 0;                // with --climb: the round to start at (past 0: the battle at once)
  std::string scene;            // with --climb: open this scene of the climb instead (an ending...)
  std::string deck;             // with --climb: the start deck, card names separated by commas
  std::string lang;             // "en" or "jp": the language, over the save's setting
  int window_width = 0, window_height = 0;  // 0 = from the settings
  std::string asset_file;       // the data asset ("" = the built one)
  std::string font_file;        // a font to use instead of the one fontconfig finds
  std::string music_url;        // where the music banks are downloaded from ("" = the build's setting)
  std::string replay_file;      // play this replay's climb back, then stop
  bool help = false;
};

// Fills `out`; on a bad command line returns false and explains in `error`.
bool ParseCommandLine(int argc, const char* const* argv, GameOptions& out, std::string& error);
const char* CommandLineHelp();

}  // namespace alpenglow
