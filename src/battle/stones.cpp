/*
 * Turns an attack into a stone count and carries stones from flight to pool to money. Throw raises
 * the in-flight count, Land and LandAll move it into the pool, and PayOut leaves both at zero.
 */
#include "battle/stones.h"

#include <algorithm>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

int StonesForAttack(PlayerStatus& ps, const MstCardEntity& card, const MstEnemyDeckEntity* hazard, int atk) {
  using S = Gear::SpecialType;
  float rate = card.StoneRate;
  if (ps.HasGearEffect(S::StoneUpRate)) {
    rate += ps.GearEffectSumFloat(S::StoneUpRate);
    ps.FlashFirst(S::StoneUpRate);
  }
  if (ps.HasGearEffect(S::StoneUpByPenalty)) {
    if (const MstGearEntity* r = DB::Gear(S::StoneUpByPenalty)) {
      rate += r->SPValueF * static_cast<float>(ps.CountBadConditions());
      ps.FlashFirst(S::StoneUpByPenalty);
    }
  }
  // Doubles after the gears have added their share: a card rate of 0.5 plus 0.25 from gears
  // becomes 1.5, so an attack of 10 throws 15.
  if (hazard != nullptr && hazard->Type == EnemyAttack::Type::Scree) rate *= 2.0f;
  return std::clamp(TruncToInt(rate * static_cast<float>(atk)), 0, 1000);
}

void StonePool::Throw(int n, int atk) {
  if (n <= 0) return;
  mInFlight += n;
  mContext->Screen().StonesThrown(n, atk);
}

bool StonePool::Land() {
  if (mInFlight <= 0) return false;
  mInFlight -= 1;
  mPool += 1;
  mContext->Screen().PlaySound("IntoTheBucket");
  return true;
}

int StonePool::LandAll() {
  const int n = mInFlight;
  if (n <= 0) return 0;
  mInFlight = 0;
  mPool += n;
  mContext->Screen().PlaySound("IntoTheBucket");
  return n;
}

int StonePool::PayOut(PlayerStatus& ps) {
  // Must come before mPool is read, so stones still in flight are paid too.
  LandAll();
  const int paid = mPool;
  ps.GainMoney(paid);
  mPool = 0;
  return paid;
}

}  // namespace alpenglow
