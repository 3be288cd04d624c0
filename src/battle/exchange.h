#pragma once
// One attack card against the mountain's next hazard. The flow runs it in two halves around the
// hand being put away: Strike (totals, the hit, the climb, stones) and Settle (countdown,
// protections, the hazard's conditions, the card's after-effects, the next hazard).
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "battle/stones.h"

namespace alpenglow {

struct ExchangeResult {
  Enemy::Hazard Hazard;  // the hazard that struck
  int Attack = 0;        // the card's total attack
  int Defence = 0;       // the card's total defence
  int BP = 0;            // battery paid
  int Hit = 0;           // the hazard's attack total
  int Taken = 0;         // damage to the climber
  int Climbed = 0;       // height gained
  int Stones = 0;        // stones thrown
  bool FullGuard = false;
  bool Cleared = false;  // the mountain's height is used up
};

class Exchange {
 public:
  // `iClearGear` is gained when this stroke uses the height up (the hard route's promised gear):
  // gained before the gears that act on the stroke and before the stones, so it already counts.
  static ExchangeResult Strike(PlayerStatus& ps, Enemy& enemy, const MstCardEntity& card, StonePool& stones,
                               Gear::Type iClearGear = Gear::Type::None);
  // After the hand has been put away (PlayerStatus::DiscardHand).
  static void Settle(PlayerStatus& ps, Enemy& enemy, const MstCardEntity& card, const ExchangeResult& r);
};

}  // namespace alpenglow
