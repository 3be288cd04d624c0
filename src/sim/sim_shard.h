#pragma once
// A run split into slices that machines play apart, and the slices put back together.
// `--shard K/N` plays the climbs whose index leaves K-1 over when divided by N (mountains are
// dealt out evenly, so every slice takes about as long), and writes a shard file: a header that
// names the run, one hand-back record per climb, and an end line with the count, so a file that
// was cut off is refused. `merge` checks that the files are every slice of one run, once each,
// and prints exactly what the run played in one piece prints.
#include <string>
#include <vector>

#include "data/save_enums.h"
#include "sim/sim_report.h"

namespace alpenglow {

struct SimShard {
  int k = 1;  // 1 .. n
  int n = 1;
  bool Holds(int index) const { return index % n == k - 1; }
};

// "K/N" with 1 <= K <= N <= 1,000,000; returns "" or what is wrong with it.
std::string ParseSimShard(const std::string& text, SimShard& out);

// What every shard of a run shares; `run` is the options that decide what is played.
struct SimRunPlan {
  std::string run;
  std::vector<std::string> mountains;
  int climbs = 1;  // per mountain
  PlayerTypes climber = PlayerTypes::Player;
  int challenge = 0;
  bool json = false;
  bool cardStats = false;  // --card-stats: a card line after each mountain's summary
  int Total() const { return static_cast<int>(mountains.size()) * climbs; }
  bool operator==(const SimRunPlan&) const = default;
};

struct SimShardFile {
  SimRunPlan plan;
  SimShard shard;
  std::vector<SimClimbRecord> records;  // the shard's climbs, in index order
};

std::string EncodeSimShardFile(const SimShardFile& f);
// Returns "" or why `text` is not a whole shard file.
std::string DecodeSimShardFile(const std::string& text, SimShardFile& out);

// Puts the shards of one run together: every climb of the run in index order. Returns "" or why
// the files do not make one whole run (`names` name the files in messages).
std::string MergeSimShards(const std::vector<SimShardFile>& shards, const std::vector<std::string>& names,
                           SimRunPlan& plan, std::vector<SimClimbRecord>& records);

}  // namespace alpenglow
