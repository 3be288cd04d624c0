/*
 * Checks the bucket that collects thrown stones. Stones are in flight after Throw and are credited
 * through a callback when they land during Update, or all together through LandAllNow. The other
 * tests cover the limit on a throw, the power steps by attack value and how the bucket trails the
 * climber.
 */
#include <gtest/gtest.h>

#include "presentation/stone_bucket.h"

namespace alpenglow::presentation {
namespace {

// The callback keeps a reference to the caller's counter, so the counter must outlive the bucket.
// The returned bucket carries both callbacks with it.
StoneBucket FlatBucket(int& landed) {
  StoneBucket b;
  b.SetGround([](float) { return 0.0f; });
  b.SetOnLand([&landed] { ++landed; });
  return b;
}

TEST(StoneBucket, StonesAreCreditedWhenTheyLand) {
  int landed = 0;
  StoneBucket b = FlatBucket(landed);
  b.Throw(12, {3.0f, 1.0f, 0.0f}, 10);
  EXPECT_EQ(b.in_flight(), 12u);
  b.Update(0.1f, {0, 0, 0});
  EXPECT_EQ(landed, 0);  // still tumbling
  for (int i = 0; i < 200; ++i) b.Update(1.0f / 60.0f, {0, 0, 0});
  EXPECT_EQ(landed, 12);
  EXPECT_EQ(b.landed(), 12);
  EXPECT_EQ(b.in_flight(), 0u);
}

TEST(StoneBucket, LandAllNowCreditsEveryStoneOnce) {
  int landed = 0;
  StoneBucket b = FlatBucket(landed);
  b.Throw(7, {3.0f, 1.0f, 0.0f}, 5);
  b.Update(0.2f, {0, 0, 0});
  EXPECT_EQ(b.LandAllNow(), 7);
  EXPECT_EQ(landed, 7);
  // Updating on after the forced landing shows that no stone is credited a second time.
  for (int i = 0; i < 200; ++i) b.Update(1.0f / 60.0f, {0, 0, 0});
  EXPECT_EQ(landed, 7);
  EXPECT_EQ(b.LandAllNow(), 0);
}

TEST(StoneBucket, ThrowCountIsCapped) {
  // Negative counts throw nothing, and anything above 1000 is cut to 1000.
  const std::pair<int, size_t> cases[] = {{-3, 0}, {0, 0}, {5, 5}, {1000, 1000}, {5000, 1000}};
  for (const auto& [n, flying] : cases) {
    int landed = 0;
    StoneBucket b = FlatBucket(landed);
    b.Throw(n, {}, 1);
    EXPECT_EQ(b.in_flight(), flying) << n;
  }
}

TEST(StoneBucket, PowerByAttack) {
  // Both ends of each step are listed: the factor changes at 10, 20, 30 and 40, then stays at
  // 1.25.
  const std::pair<int, float> cases[] = {{0, 1.0f}, {9, 1.0f}, {10, 1.05f}, {19, 1.05f}, {20, 1.1f}, {29, 1.1f},
                                         {30, 1.2f}, {39, 1.2f}, {40, 1.25f}, {400, 1.25f}};
  for (const auto& [atk, power] : cases) EXPECT_FLOAT_EQ(StoneBucket::PowerFactor(atk), power) << atk;
}

TEST(StoneBucket, FollowsTheClimberOnTheGround) {
  int landed = 0;
  StoneBucket b = FlatBucket(landed);
  b.SetGround([](float x) { return 0.5f * x; });
  for (int i = 0; i < 600; ++i) b.Update(1.0f / 60.0f, {4.0f, 2.0f, 0.0f});
  EXPECT_NEAR(b.position().x, 4.0f + b.FollowOffsetX, 1e-3f);
  // The height comes from the ground under the bucket's own x, not under the climber.
  EXPECT_NEAR(b.position().y, 0.5f * b.position().x, 1e-5f);
}

}  // namespace
}  // namespace alpenglow::presentation
