#pragma once
// What the simulator prints: a line per climb and a summary per mountain, as text or as one
// JSON object per line; and the compact line a child process hands a climb's result back in.
#include <string>
#include <vector>

#include "flow/sim_climb.h"

namespace alpenglow::sim {

struct ClimbRecord {
  int index = 0;
  int challenge = 0;
  bool crashed = false;  // its job ended before reporting it
  SimClimbResult result;
};

std::string ClimbLine(const ClimbRecord& r, bool json);
// Every record of one mountain (in index order).
std::string SummaryLine(const std::string& mountain, const std::vector<const ClimbRecord*>& records, bool json);

// The hand-back form: one line without line breaks; Decode answers false for a broken line.
std::string Encode(const ClimbRecord& r);
bool Decode(const std::string& line, ClimbRecord& r);

}  // namespace alpenglow::sim
