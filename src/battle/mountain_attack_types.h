#pragma once
// The hazard kinds of a mountain's rounds, looked up once per mountain: the lookup walks every
// hazard deck of ten rounds, and the lotteries ask for it at every deal, camp and branch.
#include "battle/gear_lottery.h"

namespace alpenglow {

// GetMountainAttackTypes(iEnemyLabel), remembered per label for the master data installed now.
const EnemyAttackTypes& CachedMountainAttackTypes(const std::string& iEnemyLabel);
// Forgets what was looked up (for whoever replaces the master data in place).
void ResetMountainAttackTypesCache();

}  // namespace alpenglow
