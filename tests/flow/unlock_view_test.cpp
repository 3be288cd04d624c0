// Where the unlock window puts what a level brings: cards in a row above the gears, each row in
// the order of the level's records and centred.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flow/result/views/unlock_view.h"

namespace alpenglow {
namespace {

using Item = UIUnlock::Item;

TEST(UnlockView, CardsAboveGearsEachRowInRecordOrder) {
  struct Case {
    std::vector<Item> items;
  };
  const Case cases[] = {
      {{{true, 1}, {false, 2}, {true, 3}, {false, 4}, {false, 5}}},
      {{{true, 1}, {true, 2}, {true, 3}}},
      {{{false, 7}}},
      {{{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}, {false, 7}, {true, 9}}},
  };
  for (const Case& c : cases) {
    const std::vector<UnlockSlot> slots = UnlockLayout(c.items);
    ASSERT_EQ(slots.size(), c.items.size());
    float cardSum = 0.0f, gearSum = 0.0f;
    float lastCardX = -1e9f, lastGearX = -1e9f;
    float cardY = 0.0f, gearY = 0.0f;
    bool anyCard = false, anyGear = false;
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i].Item, static_cast<int>(i));
      const engine::Vec2 p = slots[i].Position;
      if (c.items[i].IsCard) {
        EXPECT_GT(p.x, lastCardX);  // left to right in record order
        lastCardX = p.x;
        cardSum += p.x;
        if (anyCard) {
          EXPECT_FLOAT_EQ(p.y, cardY);
        }
        cardY = p.y;
        anyCard = true;
      } else {
        EXPECT_GT(p.x, lastGearX);
        lastGearX = p.x;
        gearSum += p.x;
        if (anyGear) {
          EXPECT_FLOAT_EQ(p.y, gearY);
        }
        gearY = p.y;
        anyGear = true;
      }
      // Inside the window (1680 wide).
      EXPECT_LT(std::abs(p.x), 840.0f - 100.0f);
    }
    EXPECT_NEAR(cardSum, 0.0f, 1e-3f);
    EXPECT_NEAR(gearSum, 0.0f, 1e-3f);
    if (anyCard && anyGear) {
      EXPECT_LT(cardY, gearY);
    }
  }
}

}  // namespace
}  // namespace alpenglow
