#pragma once
// The gear lotteries: which gears a box offers for an occasion and with what weights, the gear
// promised by the hard route, and the gears a camp can create.
#include <set>
#include <string>
#include <vector>

#include "battle/weight_box.h"
#include "data/enum_decls.h"
#include "data/records.h"

namespace alpenglow {

class PlayerStatus;
struct ClimbContext;

using EnemyAttackTypes = std::set<EnemyAttack::Type>;

// Every hazard kind in the decks of rounds 0 to 9 of a mountain's enemy label.
EnemyAttackTypes GetMountainAttackTypes(const std::string& iEnemyLabel);

// Some camp round of the current mountain is at or after the current round.
bool IsExistRest(const ClimbContext& ctx);

// Occasion rules of single gears (Gear.IsVariable): some gears only early, only with a camp ahead,
// or only on mountains with certain hazards.
bool IsVariable(const ClimbContext& ctx, const MstGearEntity& iG, bool iExistRest, const EnemyAttackTypes& iTypes);

// Fills rWb with the eligible gears for the occasion.
void SetupGear(WeightBox<Gear::Type>& rWb, GetGearType iType, const PlayerStatus& rPs,
               const EnemyAttackTypes& rEnemyAttack);

// The hard route's gear: one draw; AtkByCardUse ("No gear left to promise at a branch") when
// nothing is eligible.
Gear::Type GetBranchGear(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack);

// A camp's offer: 3 different gears (4 with GearCreatePlus, one more for the companion, plus
// AddChoice); a thin lottery is topped up with four plain gears the climber does not own
// ("No gear left to sell"), and the offer is smaller when even that cannot fill it. Never None.
std::vector<Gear::Type> GetCampGears(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack);

}  // namespace alpenglow
