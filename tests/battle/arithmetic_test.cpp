/*
 * Pins down the rounding, truncating, halving and clamping helpers with tables of input and
 * expected output. Exact halves, negative numbers and out-of-range values are where these helpers
 * differ from each other.
 */
#include "battle/arithmetic.h"

#include <gtest/gtest.h>

#include <climits>

namespace alpenglow {
namespace {

struct RoundCase {
  double in;
  int out;
};

TEST(Arithmetic, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
  const RoundCase cases[] = {{12.5, 12}, {11.5, 12}, {13.5, 14}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4},
                             {12.4999, 12}, {12.5001, 13}, {134.375, 134}, {47.5, 48}, {22.5, 22}, {-0.4, 0}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Arithmetic, TruncationDropsTheFractionTowardZero) {
  // Values beyond the int range saturate at its ends, where a plain cast would be undefined.
  const RoundCase cases[] = {{7.5, 7}, {7.99, 7}, {-2.25, -2}, {-0.9, 0}, {8.75, 8}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << c.in;
}

TEST(Arithmetic, HalvingRoundsUp) {
  // Up means toward positive infinity: -3 halves to -1.5 and becomes -1, not -2.
  const std::pair<int, int> cases[] = {{5, 3}, {-3, -1}, {3, 2}, {1, 1}, {0, 0}, {-1, 0}, {4, 2}};
  for (const auto& [in, out] : cases) EXPECT_EQ(HalfUp(in), out) << in;
}

TEST(Arithmetic, SafeClampLetsTheUpperBoundWinWhenTheBoundsCross) {
  // For 5 in 1..0 the result is 0, the upper bound. std::clamp has undefined behaviour for such
  // crossed bounds.
  struct Case {
    int v, lo, hi, out;
  } cases[] = {{5, 0, 10, 5}, {-3, 0, 10, 0}, {12, 0, 10, 10}, {5, 1, 0, 0}, {-5, 1, 0, 0}, {3, 1, -2, -2}};
  for (const auto& c : cases) EXPECT_EQ(SafeClamp(c.v, c.lo, c.hi), c.out) << c.v << " in " << c.lo << ".." << c.hi;
}

}  // namespace
}  // namespace alpenglow
