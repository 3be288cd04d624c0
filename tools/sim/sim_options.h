#pragma once
// The simulator's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "data/save_enums.h"
#include "sim/sim_shard.h"

namespace alpenglow::sim {

struct Options {
  std::string mountain;  // a label or "all"
  std::string replayFile;  // play this replay again and check its end
  std::string replayDir = ".";  // where stuck climbs write their replays
  int campaign = 0;      // climbs of one campaign on one save (0: independent climbs instead)
  PlayerTypes climber = PlayerTypes::Player;
  int challenge = 0;
  int climbs = 1;
  uint64_t seed = 1;
  std::string bot = "greedy";
  int jobs = 1;
  bool json = false;
  bool cardStats = false;
  std::string saveFile;
  std::string writeSave;  // --write-save: where a campaign leaves its closing save
  std::string dataFile;
  long long frameBudget = 400000;
  bool skipIdle = true;
  SimShard shard;          // --shard K/N; 1/1 plays the whole run
  bool sharded = false;    // --shard given: the output is a shard file
  std::vector<std::string> mergeFiles;  // `merge FILE...`
  bool merge = false;
  bool help = false;
};

extern const char* const kUsage;

// Fills `o` from the arguments; returns "" or what is wrong with them.
std::string ParseOptions(const std::vector<std::string>& args, Options& o);

}  // namespace alpenglow::sim
