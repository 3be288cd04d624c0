#pragma once
// The rule changes of the challenge levels. Level L switches on every change numbered up to it;
// at level None every function is the identity. "Round" is half to even on the float product.
#include "battle/climb_context.h"
#include "data/records.h"
#include "data/save_enums.h"

namespace alpenglow {

class Challenge {
 public:
  using Levels = ChallengeLevels;

  // Chosen on the balance sweep (docs/balance.md): every level a step, the highest still climbable.
  // Level 4's bare deal costs the most, so the levels around it take small bites.
  static constexpr float NormalRouteLong_Rate = 1.04f;
  // Climbers reach the camps with several times a gear's price in stones; a smaller rise never
  // changes what they can buy.
  static constexpr float HighPriceGear_Rate = 1.0f;
  static constexpr float EarlyBranch_Rate = 0.1f;
  static constexpr float RestHealReduce_RateBase = 0.25f;
  static constexpr float RestHealReduce_Rate = 0.2f;
  static constexpr float ReduceStartHP_Rate = 0.9f;
  static constexpr float ReduceStartMHP_Rate = 0.94f;
  static constexpr float NormalRouteRank_Rate = 1.05f;
  static constexpr float NormalRouteEx_Rate = 1.333f;

  // The level played by the current climber.
  static int GetChallengeLevel(const ClimbContext& ctx);
  static int GetHP(const ClimbContext& ctx, const MstEnemyEntity& enemy);
  static int GetBranchHP(const ClimbContext& ctx, const MstEnemyEntity& enemy);
  // Uses the current round: the same gear costs more at later camps.
  static int GetPrice(const ClimbContext& ctx, const MstGearEntity& g);
  static bool DisableGearAtDeal(const ClimbContext& ctx);
  static int GetRestHeal(const ClimbContext& ctx, int iMHP);
  static int GetReduceStartHP(const ClimbContext& ctx, int iHP);
  static int GetReduceStartMHP(const ClimbContext& ctx, int iMHP);
  static int GetEnemyRank(const ClimbContext& ctx, int iAttack);
  static int GetEnemyEx(const ClimbContext& ctx, int iEx);
  static bool EnableDoubleBoss(const ClimbContext& ctx);
  // The sum of the round heights; with the double boss the last round counts twice.
  static int GetMountainHeight(const ClimbContext& ctx, const MstMountainEntity& m);
};

}  // namespace alpenglow
