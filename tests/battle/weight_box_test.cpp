/*
 * Draws from small weighted boxes with a seeded generator and checks either exact results or
 * frequencies over thousands of draws. Get gives one item, or C::None and a log line when the box
 * cannot draw, while GetDistinct gives a list that may be shorter than asked for. The boxes are
 * local to each test, so no weights carry over.
 */
#include "battle/weight_box.h"

#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using C = Card::Type;

TEST(WeightBox, DrawsByWeightAndNeverAWeightOfZero) {
  Random rng(7);
  WeightBox<C> box;
  box.Add(1, C::Walk);
  box.Add(0, C::Run);
  box.Add(3, C::Stay);
  // The item of weight 0 counts here too, so Count does not tell how many items can be drawn.
  EXPECT_EQ(box.Count(), 3);
  int walk = 0, run = 0;
  const int n = 8000;
  for (int i = 0; i < n; ++i) {
    const C c = box.Get(rng);
    walk += c == C::Walk ? 1 : 0;
    run += c == C::Run ? 1 : 0;
  }
  EXPECT_EQ(run, 0);
  // Walk holds 1 of the total weight 4, hence 0.25.
  EXPECT_NEAR(static_cast<double>(walk) / n, 0.25, 0.03);
}

TEST(WeightBox, ABoxThatCannotDrawGivesTheDefaultWithItsLine) {
  Random rng(7);
  // {-3, 1} must fail too although one weight is positive: its sum is -2.
  const std::vector<std::vector<int>> weights = {{}, {0, 0}, {-3, 1}, {-5}};
  for (const auto& ws : weights) {
    LogCapture log;
    WeightBox<C> box;
    for (int w : ws) box.Add(w, C::Walk);
    EXPECT_EQ(box.Get(rng), C::None);
    EXPECT_TRUE(log.Has("A lottery was drawn from an empty box")) << ws.size();
  }
}

TEST(WeightBox, DistinctDrawsEndWhenTheBoxRunsDryAndNeverGiveTheDefault) {
  Random rng(3);
  WeightBox<C> box;
  box.Add(5, C::Walk);
  box.Add(5, C::Walk);  // the same item twice counts once
  box.Add(0, C::Run);
  box.Add(2, C::None);
  box.Add(1, C::Stay);
  // Walk and Stay are left: Run weighs 0 and None is the default.
  EXPECT_EQ(box.DistinctCount(), 2);
  for (int i = 0; i < 50; ++i) {
    // Four are asked for and two exist; sorting removes the random order.
    std::vector<C> got = box.GetDistinct(4, rng);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<C>{C::Walk, C::Stay}));
  }
  EXPECT_TRUE(WeightBox<C>().GetDistinct(3, rng).empty());
}

TEST(WeightBox, DistinctDrawsHaveTheOddsOfDrawingAgainOnARepeat) {
  // With weights 6, 3, 1 and two picks, redrawing repeats gives the light item a place in
  // 0.1 + 0.6 x 1/4 + 0.3 x 1/7 = 0.2929 of the offers.
  Random rng(11);
  WeightBox<C> box;
  box.Add(6, C::Walk);
  box.Add(3, C::Run);
  box.Add(1, C::Stay);
  int light = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const auto got = box.GetDistinct(2, rng);
    light += std::count(got.begin(), got.end(), C::Stay) > 0 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(light) / n, 0.2929, 0.015);
}

TEST(WeightBox, DrawingLeavesTheBoxAsItIs) {
  Random rng(5);
  WeightBox<Gear::Type> box;
  box.Add(1, Gear::Type::Bell);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(box.Get(rng), Gear::Type::Bell);
  EXPECT_EQ(box.Count(), 1);
}

}  // namespace
}  // namespace alpenglow::testing
