#pragma once
// The deal before a climb: five different items, each drawn by category (cards weigh 2, gears 1,
// no gears when the challenge level disables them) and then by the item lottery of its category.
#include <cstdint>
#include <vector>

#include "battle/gear_lottery.h"

namespace alpenglow {

class PlayerStatus;

enum class DealCategory : int32_t { Card = 0, Gear = 1 };

struct DealOffer {
  DealCategory CategoryType = DealCategory::Card;
  int ItemIndex = 0;  // the Card::Type or Gear::Type value
  bool operator==(const DealOffer&) const = default;
};

constexpr int DEAL_NUM = 5;

// The offers in the order drawn; fewer than iCount when the lotteries cannot give that many
// different items, never None.
std::vector<DealOffer> GetDeals(PlayerStatus& ps, const EnemyAttackTypes& rEnemyAttack, int iCount = DEAL_NUM);

}  // namespace alpenglow
