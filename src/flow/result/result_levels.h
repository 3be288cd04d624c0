#pragma once
// Levels and experience of a climber type from the level records: the first record of level L
// holds the experience needed to go from L - 1 to L; a level without records cannot be reached.
#include <cstdint>

#include "data/enum_decls.h"


namespace alpenglow {

struct LevelGain {
  int FromLevel = 0;
  int ToLevel = 0;
  // What is left after the levels gained; above the next step's need only at the top level.
  int32_t RestExp = 0;
  bool operator==(const LevelGain&) const = default;
};

// Adds iGetExp to iExpBase held at iLevel and climbs while the next level's need is met.
LevelGain GainLevels(PlayerTypes iType, int iLevel, int32_t iExpBase, int32_t iGetExp);

// The experience c as the level window shows it, walked up from iFromLevel.
struct ExpDisplay {
  int Level = 0;
  double Exp = 0.0;          // what remains of c at that level
  int32_t NextExp = 123456;  // the next level's need; 123456 when there is no next level
  bool operator==(const ExpDisplay&) const = default;
};
ExpDisplay WalkExp(PlayerTypes iType, int iFromLevel, double iExp);

// The experience the next level needs, or -1 when the level has no successor.
int32_t NextLevelExp(PlayerTypes iType, int iLevel);

}  // namespace alpenglow
