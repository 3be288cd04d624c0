/*
 * Walks the level records upwards, paying each level's need out of the experience: GainLevels
 * gives the final result in whole numbers, WalkExp the state to display for a fractional amount.
 */
#include "flow/result/result_levels.h"

#include <algorithm>
#include <climits>

#include "data/db.h"

namespace alpenglow {

namespace {
// Far more than there are levels: a table whose needs are 0 or less still ends.
constexpr int kLevelWalkLimit = 1000;
}  // namespace

int32_t NextLevelExp(PlayerTypes iType, int iLevel) {
  const auto records = DB::Level(iType, iLevel + 1);
  return records.empty() ? -1 : records.front()->Exp;
}

LevelGain GainLevels(PlayerTypes iType, int iLevel, int32_t iExpBase, int32_t iGetExp) {
  LevelGain g;
  g.FromLevel = g.ToLevel = iLevel;
  // Summed in 64 bits because two large 32-bit values could overflow. With needs of 10 and then
  // 20, 5 held plus 20 gained is 25: one level is climbed and 15 remain.
  int64_t e = static_cast<int64_t>(iGetExp) + static_cast<int64_t>(iExpBase);
  for (int step = 0; e > 0 && step < kLevelWalkLimit; ++step) {
    const int32_t need = NextLevelExp(iType, g.ToLevel);
    if (need < 0 || e < need) break;
    ++g.ToLevel;
    e -= need;
  }
  g.RestExp = static_cast<int32_t>(std::clamp<int64_t>(e, INT32_MIN, INT32_MAX));
  return g;
}

ExpDisplay WalkExp(PlayerTypes iType, int iFromLevel, double iExp) {
  ExpDisplay d;
  d.Level = iFromLevel;
  d.Exp = iExp;
  for (int step = 0; step < kLevelWalkLimit; ++step) {
    const int32_t need = NextLevelExp(iType, d.Level);
    if (need < 0) {
      d.NextExp = 123456;
      return d;
    }
    d.NextExp = need;
    if (d.Exp < need) return d;
    d.Exp -= need;
    ++d.Level;
  }
  return d;
}

}  // namespace alpenglow
