/*
 * Applies the challenge level to enemy life, gear prices, healing and the climber's starting life.
 * The getters compare the climb's level with their thresholds through AtLeast, so a higher level
 * keeps the effects of the lower ones. Scaled values pass through RoundHalfEven, which sends exact
 * halves to the even neighbour.
 */
#include "battle/challenge.h"

#include "battle/arithmetic.h"
#include "data/db.h"

namespace alpenglow {
namespace {

// The product is formed in float and only then widened; multiplying in double could move a result
// off an exact half and change the rounding.
int RoundProduct(float a, float b) { return RoundHalfEven(static_cast<double>(a * b)); }
bool AtLeast(const ClimbContext& ctx, ChallengeLevels level) {
  return Challenge::GetChallengeLevel(ctx) >= static_cast<int>(level);
}

}  // namespace

int Challenge::GetChallengeLevel(const ClimbContext& ctx) { return static_cast<int>(ctx.ChallengeLevel()); }

int Challenge::GetHP(const ClimbContext& ctx, const MstEnemyEntity& enemy) {
  if (!AtLeast(ctx, Levels::NormalRouteLong)) return enemy.HP;
  return RoundProduct(static_cast<float>(enemy.HP), NormalRouteLong_Rate);
}

int Challenge::GetBranchHP(const ClimbContext& ctx, const MstEnemyEntity& enemy) {
  // Zero passes through unchanged; otherwise the early branch step would turn it into a positive
  // life value.
  if (enemy.BranchHP == 0) return 0;
  int b = enemy.BranchHP;
  if (AtLeast(ctx, Levels::EarlyBranch)) {
    // Moves the branch point from BranchHP towards HP by the rate's share of the gap: HP 100 and
    // BranchHP 40 at a rate of 0.5 would give 70.
    const float early = static_cast<float>(enemy.HP - enemy.BranchHP) * EarlyBranch_Rate + static_cast<float>(enemy.BranchHP);
    b = RoundHalfEven(static_cast<double>(early));
  }
  // Uses the same rate as GetHP, after the shift, so the branch point keeps its proportion to the
  // enemy's life apart from rounding.
  if (AtLeast(ctx, Levels::NormalRouteLong)) b = RoundProduct(static_cast<float>(b), NormalRouteLong_Rate);
  return b;
}

int Challenge::GetPrice(const ClimbContext& ctx, const MstGearEntity& g) {
  if (!AtLeast(ctx, Levels::HighPriceGear)) return g.Price;
  // The surcharge grows with the round: a rate of 0.1 would make the factor 1.3 in Round 3, while
  // Round 0 keeps the base price.
  const float factor = static_cast<float>(ctx.Round) * HighPriceGear_Rate + 1.0f;
  return RoundProduct(factor, static_cast<float>(g.Price));
}

bool Challenge::DisableGearAtDeal(const ClimbContext& ctx) { return AtLeast(ctx, Levels::DisableGearAtDeal); }

int Challenge::GetRestHeal(const ClimbContext& ctx, int iMHP) {
  const float rate = AtLeast(ctx, Levels::RestHealReduce) ? RestHealReduce_Rate : RestHealReduce_RateBase;
  return RoundProduct(rate, static_cast<float>(iMHP));
}

int Challenge::GetReduceStartHP(const ClimbContext& ctx, int iHP) {
  return AtLeast(ctx, Levels::ReduceStartHP) ? RoundProduct(static_cast<float>(iHP), ReduceStartHP_Rate) : iHP;
}

int Challenge::GetReduceStartMHP(const ClimbContext& ctx, int iMHP) {
  return AtLeast(ctx, Levels::ReduceStartMHP) ? RoundProduct(static_cast<float>(iMHP), ReduceStartMHP_Rate) : iMHP;
}

int Challenge::GetEnemyRank(const ClimbContext& ctx, int iAttack) {
  return AtLeast(ctx, Levels::NormalRouteAttackRate) ? RoundProduct(static_cast<float>(iAttack), NormalRouteRank_Rate)
                                                     : iAttack;
}

int Challenge::GetEnemyEx(const ClimbContext& ctx, int iEx) {
  return AtLeast(ctx, Levels::NormalRouteExRate) ? RoundProduct(static_cast<float>(iEx), NormalRouteEx_Rate) : iEx;
}

bool Challenge::EnableDoubleBoss(const ClimbContext& ctx) { return AtLeast(ctx, Levels::DoubleBoss); }

// The height is the sum of the enemies' challenge-adjusted life. With a double boss the enemy
// labelled 9 is added on top; if it has no record, nothing is added.
int Challenge::GetMountainHeight(const ClimbContext& ctx, const MstMountainEntity& m) {
  int sum = 0;
  for (const MstEnemyEntity* e : DB::Enemys(m.Enemy)) sum += GetHP(ctx, *e);
  if (EnableDoubleBoss(ctx)) {
    if (const MstEnemyEntity* last = DB::Enemy(MstEnemyDeckEntity::GetDeckLabel(m.Enemy, 9))) sum += GetHP(ctx, *last);
  }
  return sum;
}

}  // namespace alpenglow
