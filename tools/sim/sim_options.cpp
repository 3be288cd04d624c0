/*
 * Turns the words of the command line into one Options value and holds the help text that
 * describes them. ParseOptions walks the words once: an option that takes a value pulls in the
 * next word, numbers are converted and range-checked on the spot, and the first problem ends the
 * walk as a message. Checks on how options fit together wait until the walk is over, so the order
 * of the options does not matter to them. An empty string means success, and fields set before a
 * problem stay set.
 */
#include "sim_options.h"

#include <charconv>

#include "data/save_enums.h"

namespace alpenglow::sim {

// Option names, ranges and defaults are repeated here by hand, so a change in ParseOptions or in
// the defaults of Options needs the same change in this text.
const char* const kUsage =
    "usage: alpenglow-sim --mountain LABEL|all [options]\n"
    "       alpenglow-sim merge SHARD_FILE...\n"
    "       alpenglow-sim --campaign N [--climber C] [--seed S] [--bot B] [--save FILE]\n"
    "                     [--write-save FILE] [--json]\n"
    "  --mountain LABEL|all    the mountain to climb (all: every mountain of the climber)\n"
    "       alpenglow-sim --replay FILE [--frame-budget N]\n"
    "  --replay FILE           play a replay again and check it ends as recorded (result, round,\n"
    "                          height, score); says so when it was made by another version or data,\n"
    "                          and stops as stuck when the game no longer offers its next choice\n"
    "  --replay-dir DIR        where a stuck climb writes its replay (default: this folder)\n"
    "  --campaign N            N climbs one after another on one save, each mountain picked on the\n"
    "                          world map as the bot does (the next one not cleared, else the last)\n"
    "  --climber player|friend the climber (default player)\n"
    "  --challenge 0..10       the challenge level played (default 0)\n"
    "  --climbs N              climbs per mountain (default 1)\n"
    "  --seed S                seed of the run; climb i plays with a seed made from S and i\n"
    "  --bot random|greedy     who answers the choices (default greedy)\n"
    "  --jobs J                climbs run in J child processes (default 1: in this process)\n"
    "  --json                  one JSON object per line instead of text\n"
    "  --card-stats            after each mountain's summary, what every card did: plays (attack\n"
    "                          cards and items), share of all plays, climbs whose deck held it, and\n"
    "                          how many of those cleared\n"
    "  --save FILE             start every climb from this save file (default: a fresh save)\n"
    "  --write-save FILE       a campaign writes its save as it stands after the last climb here\n"
    "  --data FILE             the game's data asset (default: the one built with the game)\n"
    "  --frame-budget N        frames before a climb counts as stuck (default 400000)\n"
    "  --no-skip               run every frame, even where the battle waits on a clock\n"
    "  --shard K/N             play only the K-th of N slices of the run (climbs i with i % N == K-1)\n"
    "                          and write a shard file for `merge` instead of the lines and summaries\n"
    "merge SHARD_FILE...       checks that the files are all N shards of one run and prints what\n"
    "                          that run prints when played in one piece, byte for byte\n"
    "The same options and seed give the same output, byte for byte, with any --jobs.\n"
    "Exit status: 0, 1 when a climb got stuck or a job crashed (a replay: ended otherwise than\n"
    "recorded), 2 for bad input, 4 when a replay no longer matches the game (stuck, ended early).\n";

namespace {

// Accepts `s` only when all of it is one number that fits T. "12x" fails because the conversion
// stops before the end, an empty string because it holds no digits, and a value too large for T
// through `ec`. Leading spaces and a plus sign are refused too, and a minus sign when T is
// unsigned.
template <typename T>
bool Number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
  // `merge` counts only as the first word, and everything after it is a file name, so `merge a
  // --json` looks for a file called --json. Help is recognised only when it stands alone after
  // `merge`.
  if (!args.empty() && args[0] == "merge") {
    o.merge = true;
    o.mergeFiles.assign(args.begin() + 1, args.end());
    if (o.mergeFiles.size() == 1 && (o.mergeFiles[0] == "--help" || o.mergeFiles[0] == "-h")) {
      o.help = true;
      return "";
    }
    if (o.mergeFiles.empty()) return "merge needs the shard files";
    return "";
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop does not read that word as an option. The value is
    // not inspected: `--save --json` takes "--json" as the file name. `a` still refers to the
    // option itself, which keeps the message right.
    auto value = [&](std::string& out) -> std::string {
      if (i + 1 >= args.size()) return a + " needs a value";
      out = args[++i];
      return "";
    };
    std::string v;
    std::string err;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--card-stats") {
      o.cardStats = true;
    } else if (a == "--no-skip") {
      o.skipIdle = false;
    } else if (a == "--mountain") {
      if (!(err = value(o.mountain)).empty()) return err;
      // An empty label is refused because the checks after the loop read an empty `o.mountain` as
      // the option not being given.
      if (o.mountain.empty()) return "--mountain needs a label or all";
    } else if (a == "--replay") {
      if (!(err = value(o.replayFile)).empty()) return err;
    } else if (a == "--replay-dir") {
      if (!(err = value(o.replayDir)).empty()) return err;
    } else if (a == "--campaign") {
      if (!(err = value(v)).empty()) return err;
      // Number runs first, so the range is tested only on a value that was really read. The lower
      // bound keeps 0 free to mean that no campaign was asked for, which main and the checks below
      // rely on.
      if (!Number(v, o.campaign) || o.campaign < 1 || o.campaign > 10000) {
        return "--campaign must be a whole number from 1 to 10000, not \"" + v + "\"";
      }
    } else if (a == "--climber") {
      if (!(err = value(v)).empty()) return err;
      if (v == "player") {
        o.climber = PlayerTypes::Player;
      } else if (v == "friend") {
        o.climber = PlayerTypes::Friend;
      } else {
        return "--climber must be player or friend, not \"" + v + "\"";
      }
    } else if (a == "--challenge") {
      if (!(err = value(v)).empty()) return err;
      if (!Number(v, o.challenge) || o.challenge < 0 || o.challenge > 10) {
        return "--challenge must be a whole number from 0 to 10, not \"" + v + "\"";
      }
    } else if (a == "--climbs") {
      if (!(err = value(v)).empty()) return err;
      // At least 1 is more than good manners: main divides by this number to find the mountain of
      // a climb.
      if (!Number(v, o.climbs) || o.climbs < 1) return "--climbs must be a whole number of at least 1, not \"" + v + "\"";
    } else if (a == "--seed") {
      if (!(err = value(v)).empty()) return err;
      // No range test is needed, since Number already refuses what does not fit the type of the
      // seed.
      if (!Number(v, o.seed)) return "--seed must be a whole number from 0 to 2^64-1, not \"" + v + "\"";
    } else if (a == "--bot") {
      if (!(err = value(o.bot)).empty()) return err;
      // The names are listed here and known again to MakeSimBot, so a new bot has to be added in
      // both places.
      if (o.bot != "random" && o.bot != "greedy") return "--bot must be random or greedy, not \"" + o.bot + "\"";
    } else if (a == "--jobs") {
      if (!(err = value(v)).empty()) return err;
      if (!Number(v, o.jobs) || o.jobs < 1 || o.jobs > 256) {
        return "--jobs must be a whole number from 1 to 256, not \"" + v + "\"";
      }
    } else if (a == "--save") {
      if (!(err = value(o.saveFile)).empty()) return err;
    } else if (a == "--write-save") {
      if (!(err = value(o.writeSave)).empty()) return err;
    } else if (a == "--data") {
      if (!(err = value(o.dataFile)).empty()) return err;
    } else if (a == "--shard") {
      if (!(err = value(v)).empty()) return err;
      if (!(err = ParseSimShard(v, o.shard)).empty()) return err;
      // A flag of its own tells main to write a shard file, whatever the numbers K and N are.
      o.sharded = true;
    } else if (a == "--frame-budget") {
      if (!(err = value(v)).empty()) return err;
      if (!Number(v, o.frameBudget) || o.frameBudget < 1) {
        return "--frame-budget must be a whole number of at least 1, not \"" + v + "\"";
      }
    } else {
      return "unknown option \"" + a + "\"";
    }
  }
  // These checks need the finished options, so they run after the loop. Each is skipped once help
  // was asked for, so `--help` needs no mountain.
  if (!o.help && o.campaign > 0 && !o.mountain.empty()) return "--campaign picks its mountains: leave out --mountain";
  if (!o.help && !o.writeSave.empty() && o.campaign == 0) return "--write-save is for a campaign: add --campaign N";
  if (!o.help && !o.replayFile.empty() && (o.campaign > 0 || !o.mountain.empty())) {
    return "--replay plays the replay's own mountain: leave out --mountain and --campaign";
  }
  // One of the three ways to run must be chosen. The checks above have already refused a mountain
  // or a campaign beside a replay, and a mountain beside a campaign, so exactly one is left.
  if (!o.help && o.campaign == 0 && o.mountain.empty() && o.replayFile.empty()) return "--mountain (or --campaign, or --replay) is required";
  return "";
}

}  // namespace alpenglow::sim
