/*
 * Checks the easing curves in three ways: rules that every curve must keep, sample points worked
 * out from the formulas, and the overshoot of the back and elastic curves. The first group turns
 * each number below kEaseCount into an Ease, so the enum has to run from zero without gaps, and a
 * new curve is covered once kEaseCount includes it.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace alpenglow::engine {
namespace {

class EveryEase : public ::testing::TestWithParam<int> {
 protected:
  Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(EveryEase, EndpointsAreExact) {
  // The comparison is exact on purpose, since a curve ending at 0.9999 would leave an animated
  // value just short of its target.
  EXPECT_EQ(EaseValue(ease(), 0.0f), 0.0f) << EaseName(ease());
  EXPECT_EQ(EaseValue(ease(), 1.0f), 1.0f) << EaseName(ease());
}

TEST_P(EveryEase, ProgressOutsideTheRangeIsClamped) {
  EXPECT_EQ(EaseValue(ease(), -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(ease(), 2.0f), 1.0f);
  // NaN compares false with everything, so a plain range check lets it through; it has to come out
  // as 0.
  EXPECT_EQ(EaseValue(ease(), std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_P(EveryEase, NearTheEndsTheValueIsNearTheEnds) {
  // No jumps at the ends: expo and elastic used to stop short of their end values.
  EXPECT_NEAR(EaseValue(ease(), 0.001f), 0.0f, 0.02f) << EaseName(ease());
  EXPECT_NEAR(EaseValue(ease(), 0.999f), 1.0f, 0.02f) << EaseName(ease());
}

TEST_P(EveryEase, HasAName) { EXPECT_NE(EaseName(ease()), "?"); }

// gtest accepts only letters, digits and underscores in these suffixes and needs them to differ,
// which binds the ease names too.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::Range(0, kEaseCount),
                         [](const auto& p) { return std::string(EaseName(static_cast<Ease>(p.param))); });

struct MidCase {
  Ease ease;
  float t;
  float expected;
};

// gtest finds this by its argument type and prints it for a failed case instead of the raw bytes.
void PrintTo(const MidCase& c, std::ostream* os) { *os << EaseName(c.ease) << " at " << c.t; }

class EaseValues : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseValues, MatchTheirFormula) {
  EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f) << EaseName(GetParam().ease);
}

// For example, OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and InOutCubic at 0.25 is 4 * 0.25^3 =
// 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Samples, EaseValues,
    ::testing::Values(MidCase{Ease::Linear, 0.3f, 0.3f}, MidCase{Ease::InQuad, 0.5f, 0.25f},
                      MidCase{Ease::OutQuad, 0.5f, 0.75f}, MidCase{Ease::InCubic, 0.5f, 0.125f},
                      MidCase{Ease::OutCubic, 0.5f, 0.875f}, MidCase{Ease::InOutQuad, 0.5f, 0.5f},
                      MidCase{Ease::InOutCubic, 0.25f, 0.0625f}, MidCase{Ease::InOutSine, 0.5f, 0.5f},
                      MidCase{Ease::OutSine, 0.5f, 0.70710678f}, MidCase{Ease::OutExpo, 0.5f, 0.96875f},
                      MidCase{Ease::InExpo, 0.5f, 0.03125f}, MidCase{Ease::InOutExpo, 0.5f, 0.5f},
                      MidCase{Ease::OutBounce, 0.5f, 0.765625f}));

TEST(Easing, BackOvershootsAndElasticSwings) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
  bool above = false;
  for (float t = 0.05f; t < 1.0f; t += 0.05f) above = above || EaseValue(Ease::OutElastic, t) > 1.0f;
  EXPECT_TRUE(above);
}

}  // namespace
}  // namespace alpenglow::engine
