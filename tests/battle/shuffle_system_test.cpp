/*
 * Checks that draws under one string key never repeat back to back, stay in the half-open range
 * and survive ranges without a choice.
 */
#include "battle/shuffle_system.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

TEST(ShuffleSystem, NeverRepeatsTheLastValueOfAKey) {
  Random rng(9);
  ShuffleSystem s(rng);
  int last = s.GetValue("FriendTalk", 0, 10);
  for (int i = 0; i < 500; ++i) {
    const int v = s.GetValue("FriendTalk", 0, 10);
    ASSERT_NE(v, last);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    last = v;
  }
}

// With two values in the range, the second draw is forced: if "a" gave 0, it must now give 1,
// whatever "b" drew between.
TEST(ShuffleSystem, KeysAreRememberedApart) {
  Random rng(9);
  ShuffleSystem s(rng);
  const int a = s.GetValue("a", 0, 2);
  const int b = s.GetValue("b", 0, 2);
  EXPECT_NE(s.GetValue("a", 0, 2), a);
  EXPECT_NE(s.GetValue("b", 0, 2), b);
}

TEST(ShuffleSystem, EmptyAndSingleRanges) {
  Random rng(9);
  ShuffleSystem s(rng);
  EXPECT_EQ(s.GetValue("k", 3, 3), 3);
  EXPECT_EQ(s.GetValue("k", 5, 2), 5);
  EXPECT_EQ(s.GetValue("one", 4, 5), 4);
  EXPECT_EQ(s.GetValue("one", 4, 5), 4);  // every draw repeats: the minimum, not remembered
}

}  // namespace
}  // namespace alpenglow
