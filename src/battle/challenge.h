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

  // Chosen on the balance sweep (docs/balance.md), played from a save that has cleared every
  // mountain: each level a step of a few points. Level 4's bare deal is the one big step (the
  // free gears are worth most); cheap camp gears after it soften it, so level 2 raises prices
  // only a little and the levels after 4 take the larger bites.
  static constexpr float NormalRouteLong_Rate = 1.06f;
  static constexpr float HighPriceGear_Rate = 0.3f;
  static constexpr float EarlyBranch_Rate = 0.4f;
  static constexpr float RestHealReduce_RateBase = 0.25f;
  static constexpr float RestHealReduce_Rate = 0.12f;
  static constexpr float ReduceStartHP_Rate = 0.85f;
  static constexpr float ReduceStartMHP_Rate = 0.92f;
  // Hazard strengths are small whole numbers: 1.07 moves those of 8 and more (7.49 still rounds to 7).
  static constexpr float NormalRouteRank_Rate = 1.07f;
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
