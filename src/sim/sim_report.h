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

// What the cards did on one mountain, for balance work: for every card played or gained, how
// often it was played (a share of all attack cards played), in how many climbs' decks it was and
// how many of those were cleared. Cards in order of plays.
std::string SimCardStatsLine(const std::string& mountain, const std::vector<const SimClimbRecord*>& records, bool json);

// The hand-back form: one line without line breaks; DecodeClimbRecord answers false for a broken line.
std::string EncodeClimbRecord(const SimClimbRecord& r);
bool DecodeClimbRecord(const std::string& line, SimClimbRecord& r);

}  // namespace alpenglow
