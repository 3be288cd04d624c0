/*
 * Turns the program's arguments into a GameOptions and holds the help text. One pass goes over the
 * arguments from left to right; an option that needs a value takes the next argument, and numbers,
 * sizes, languages and URLs are checked as they are met. The first problem ends the pass with a
 * message in the error string. Options that exclude each other are compared only after the pass,
 * so their order does not matter.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>

namespace alpenglow {
namespace {

// Accepts text only if all of it is one number that fits T. "12x" fails because parsing stops
// before the end, and a value too large for T fails through the error code. from_chars skips no
// leading spaces and takes no plus sign, and for an unsigned T no minus sign either. After a
// failure the output may still have changed: "12x" leaves 12 in it.
template <typename T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc{} && ptr == end;
}

bool IsMusicUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    if (url.rfind(scheme, 0) == 0 && url.size() > std::strlen(scheme)) return true;
  }
  return false;
}

}  // namespace

// The lines join into one string literal, so the caller has nothing to free. A new option needs
// its line here as well as its branch in ParseCommandLine.
const char* CommandLineHelp() {
  return "usage: alpenglow [options]\n"
         "  --headless          run without a window or sound device (fixed 1/60 s steps)\n"
         "  --data-dir DIR      folder for the save file and the log (default: the per-user folder)\n"
         "  --seed N            seed of every climb's rules (default: from the clock, in the log)\n"
         "  --script FILE       play a script of taps, keys and waits (see README)\n"
         "  --frames N          stop after N frames\n"
         "  --until-scene NAME  stop once the scene NAME is running\n"
         "  --screenshot FILE   write a PNG of the last frame (needs a window)\n"
         "  --trace scenes      print 'scene: NAME' at every scene change\n"
         "  --debug-log         write the developers' debug lines to the log file too\n"
         "  --window WxH        window size (default: from the settings)\n"
         "  --climb LABEL       skip the start-up and begin a climb of that mountain (e.g. A04)\n"
         "  --round N           with --climb: start at round N (its battle, no deal)\n"
         "  --scene NAME        with --climb: open that scene instead (Ending10, GameStaffRoll,\n"
         "                      AllCleared, GrandEnding, FriendEntry...)\n"
         "  --deck CARD,...     with --climb: start with exactly these cards (FWalk,FFloater...)\n"
         "  --lang en|jp        the language of this run (default: the save's setting)\n"
         "  --fast              fixed 1/60 s steps, no frame limit or vsync (scripted window runs)\n"
         "  --draw-every N      draw only every Nth frame and those that take a picture (with --fast)\n"
         "  --font FILE         use this font file instead of the one found by fontconfig\n"
         "  --music-url URL     download the music banks from URL (http, https or file; a folder)\n"
         "  --asset FILE        the data asset to load\n"
         "  --replay FILE       play a recorded climb again (in a window, or with --headless), say where\n"
         "                      it ended and stop\n"
         "  --help              this text\n";
}

bool ParseCommandLine(int argc, const char* const* argv, GameOptions& out, std::string& error) {
  // Starts from the defaults, so nothing from an earlier call remains. After a failure it holds
  // whatever was read before the error, so use it only when the result is true.
  out = GameOptions{};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves the loop's own index past the value, so the value is not read as an option afterwards.
    // It takes the next argument whatever it looks like: "--climb --fast" gives a climb named
    // "--fast".
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the line still gives an error.
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--data-dir") {
      if (!value(v)) return false;
      out.data_dir = v;
    } else if (arg == "--seed") {
      // Read into a local because the option's field is a std::optional: it stays empty when no
      // seed is given, which keeps "--seed 0" distinct from no seed.
      unsigned long long seed = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, seed)) {
        error = "--seed needs a whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--script") {
      if (!value(v)) return false;
      out.script_file = v;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      // Zero is accepted and means the same as leaving the option out: no limit.
      if (!ParseNumber(v, out.frames) || out.frames < 0) {
        error = "--frames needs a whole number, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (arg == "--until-scene") {
      if (!value(v)) return false;
      out.until_scene = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) return false;
      out.screenshot_file = v;
    } else if (arg == "--trace") {
      if (!value(v)) return false;
      if (std::string(v) != "scenes") {
        error = "--trace knows only \"scenes\"";
        return false;
      }
      out.trace_scenes = true;
    } else if (arg == "--debug-log") {
      out.debug_log = true;
    } else if (arg == "--climb") {
      if (!value(v)) return false;
      out.climb = v;
    } else if (arg == "--round") {
      if (!value(v)) return false;
      if (!ParseNumber(v, out.round) || out.round < 0 || out.round > 9) {
        error = "--round needs a round from 0 to 9, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (arg == "--scene") {
      if (!value(v)) return false;
      out.scene = v;
    } else if (arg == "--deck") {
      if (!value(v)) return false;
      out.deck = v;
    } else if (arg == "--lang") {
      if (!value(v)) return false;
      out.lang = v;
      if (out.lang != "en" && out.lang != "jp") {
        error = "--lang knows only \"en\" and \"jp\"";
        return false;
      }
    } else if (arg == "--fast") {
      out.fast = true;
    } else if (arg == "--draw-every") {
      if (!value(v)) return false;
      if (!ParseNumber(v, out.draw_every) || out.draw_every < 1) {
        error = "--draw-every needs a whole number of frames, 1 or more";
        return false;
      }
    } else if (arg == "--window") {
      if (!value(v)) return false;
      const std::string s = v;
      const size_t x = s.find('x');
      // "1280x720" splits at index 4 into "1280" and "720"; "1280x720x2" fails because "720x2" is
      // not a whole number. The test for a missing x must come first, and the sizes are compared
      // only once both have been parsed. Each temporary substring lives until the end of the
      // condition, so its c_str() stays valid during the parse.
      if (x == std::string::npos || !ParseNumber(s.substr(0, x).c_str(), out.window_width) ||
          !ParseNumber(s.substr(x + 1).c_str(), out.window_height) || out.window_width < 320 ||
          out.window_height < 180) {
        error = "--window needs a size like 1280x720 (at least 320x180)";
        return false;
      }
    } else if (arg == "--font") {
      if (!value(v)) return false;
      out.font_file = v;
    } else if (arg == "--music-url") {
      if (!value(v)) return false;
      out.music_url = v;
      if (!IsMusicUrl(out.music_url)) {
        error = "--music-url needs an http://, https:// or file:// URL, not \"" + out.music_url + "\"";
        return false;
      }
    } else if (arg == "--replay") {
      if (!value(v)) return false;
      out.replay_file = v;
    } else if (arg == "--asset") {
      if (!value(v)) return false;
      out.asset_file = v;
    } else {
      error = "unknown option \"" + arg + "\" (see --help)";
      return false;
    }
  }
  // Checked after the loop so that "--climb A04 --replay FILE" and the reverse order are both
  // refused.
  if (!out.replay_file.empty() && (!out.climb.empty() || !out.script_file.empty())) {
    error = "--replay plays its own climb: it goes with neither --climb nor --script";
    return false;
  }
  return true;
}

}  // namespace alpenglow
