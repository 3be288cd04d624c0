/*
 * Checks the random generator by its bounds, its repeatability for a seed and the contents of a
 * shuffle, without fixing any particular sequence.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace alpenglow {
namespace {

TEST(Random, RangesAreHalfOpenAndSeedsRepeat) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    seen.insert(v);
    const float f = r.Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  // Exactly 3, 4 and 5 must turn up; 2000 draws make a miss practically impossible.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(r.Range(5, 5), 5);  // empty range
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, ShuffleKeepsEveryElement) {
  Random r(1);
  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  r.ShuffleByKeys(v);
  // A multiset ignores order but still notices a lost or doubled element.
  std::multiset<int> after(v.begin(), v.end());
  EXPECT_EQ(after, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace alpenglow
