#pragma once
// Stones, the game's money: how many an exchange throws, and the round's pool. A thrown stone is
// in flight until it lands in the bucket; only landed stones count in the pool, and nothing
// that was thrown is ever lost (paying out or leaving the scene lands the rest at once).
#include "battle/climb_context.h"
#include "data/records.h"

namespace alpenglow {

class PlayerStatus;

// Stones thrown by an attack of `atk` with this card against this hazard (0 to 1000); flashes
// the stone gears that took part.
int StonesForAttack(PlayerStatus& ps, const MstCardEntity& card, const MstEnemyDeckEntity* hazard, int atk);

class StonePool {
 public:
  explicit StonePool(ClimbContext& iContext) : mContext(&iContext) {}

  int Pool() const { return mPool; }
  int InFlight() const { return mInFlight; }

  // n stones leave the mountain, thrown by an attack of atk.
  void Throw(int n, int atk);
  // One stone lands ("IntoTheBucket"); false when none was in flight.
  bool Land();
  // Every stone still in flight lands now; returns how many did.
  int LandAll();
  // Stones that go straight into the pool (the declined card reward's 10).
  void Add(int n) { mPool += n; }
  // A won round: lands every stone in flight, pays the pool out as money and empties it.
  int PayOut(PlayerStatus& ps);

 private:
  ClimbContext* mContext;
  int mPool = 0;
  int mInFlight = 0;
};

}  // namespace alpenglow
