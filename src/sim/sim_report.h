#pragma once
// What the simulator prints: a line per climb and a summary per mountain, as text or as one
// JSON object per line; and the compact line a child process hands a climb's result back in.
#include <string>
#include <vector>

#include "sim/sim_climb.h"

namespace alpenglow {

struct SimClimbRecord {
  int index = 0;
  int challenge = 0;
  bool crashed = false;  // its job ended before reporting it
  SimClimbResult result;
};

std::string SimClimbLine(const SimClimbRecord& r, bool json);
// Every record of one mountain (in index order).
std::string SimSummaryLine(const std::string& mountain, const std::vector<const SimClimbRecord*>& records, bool json);

// What a run prints: a line per climb of `records` (every climb of the run, in index order,
// `climbs` per mountain), then a summary per mountain (and, with `cardStats`, its card line).
std::string SimRunOutput(const std::vector<SimClimbRecord>& records, const std::vector<std::string>& mountains,
                         int climbs, bool json, bool cardStats = false);
// A climb got stuck or its job crashed: the run exits non-zero.
bool SimRunWentWrong(const std::vector<SimClimbRecord>& records);
// What the cards did on one mountain, for balance work: for every card played or gained, how
// often it was played (attack cards and items alike, and its share of all those plays), in how
// many climbs' decks it was and how many of those were cleared. Cards in order of plays. The line
// also gives the turns (attack cards played) and all plays.
std::string SimCardStatsLine(const std::string& mountain, const std::vector<const SimClimbRecord*>& records, bool json);

// The hand-back form: one line without line breaks; DecodeClimbRecord answers false for a broken line.
std::string EncodeClimbRecord(const SimClimbRecord& r);
bool DecodeClimbRecord(const std::string& line, SimClimbRecord& r);

}  // namespace alpenglow
