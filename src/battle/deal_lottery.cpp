#include "battle/deal_lottery.h"

#include "battle/card_lottery.h"
#include "battle/challenge.h"
#include "battle/player_status.h"

namespace alpenglow {

std::vector<DealOffer> GetDeals(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack, int iCount) {
  ClimbContext& ctx = ps.Context();
  Random& rng = ctx.Rand();
  const bool withGears = !Challenge::DisableGearAtDeal(ctx);
  WeightBox<Card::Type> cardBox;
  WeightBox<Gear::Type> gearBox;
  SetupCard(cardBox, GetGearType::Deal, ps);
  if (withGears) SetupGear(gearBox, GetGearType::Deal, ps, rEnemyAttack);

  std::vector<Card::Type> cards;
  std::vector<Gear::Type> gears;
  std::vector<DealOffer> offers;
  const int64_t cardAll = cardBox.WeightLeft();
  const int64_t gearAll = gearBox.WeightLeft();
  while (static_cast<int>(offers.size()) < iCount) {
    // Drawing a category (cards 2 : gears 1), then an item, and starting over on a repeat gives
    // each item left the chance  category weight x item weight / weight of its whole box. Here
    // the category is drawn with exactly those odds over the items left, so the offer is the
    // same and the loop ends even when the boxes run dry. An empty box is no category at all.
    const int64_t cardWeight = cardAll > 0 ? 2 * cardBox.WeightLeft(cards) * (gearAll > 0 ? gearAll : 1) : 0;
    const int64_t gearWeight = gearAll > 0 ? gearBox.WeightLeft(gears) * (cardAll > 0 ? cardAll : 1) : 0;
    if (cardWeight + gearWeight <= 0) break;
    if (WeightBox<Card::Type>::Draw(rng, cardWeight + gearWeight) < cardWeight) {
      Card::Type c{};
      if (!cardBox.GetExcluding(cards, rng, c)) break;
      cards.push_back(c);
      offers.push_back({DealCategory::Card, static_cast<int>(c)});
    } else {
      Gear::Type g{};
      if (!gearBox.GetExcluding(gears, rng, g)) break;
      gears.push_back(g);
      offers.push_back({DealCategory::Gear, static_cast<int>(g)});
    }
  }
  return offers;
}

}  // namespace alpenglow
