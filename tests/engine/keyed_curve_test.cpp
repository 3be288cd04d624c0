/*
 * Checks the values KeyedCurve gives at, between and outside its keys, for straight and smooth
 * curves and for a curve without keys.
 */
#include "engine/keyed_curve.h"

#include <gtest/gtest.h>

namespace alpenglow::engine {
namespace {

TEST(KeyedCurve, PiecewiseIsStraightBetweenKeys) {
  KeyedCurve c = KeyedCurve::Piecewise({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 2.0f}, {3.0f, -1.0f}});
  struct Sample {
    float t, v;
  };
  // At 0.25 the curve is a quarter of the way from 0 to 2, so 0.5. At 2.5 it is half way from 2
  // down to -1, again 0.5.
  for (Sample s : {Sample{0.0f, 0.0f}, Sample{0.25f, 0.5f}, Sample{1.0f, 2.0f}, Sample{1.5f, 2.0f},
                   Sample{2.5f, 0.5f}, Sample{3.0f, -1.0f}}) {
    EXPECT_NEAR(c.Evaluate(s.t), s.v, 1e-5f) << "t=" << s.t;
  }
}

TEST(KeyedCurve, HoldsTheEndValuesOutsideTheKeys) {
  KeyedCurve c = KeyedCurve::Linear(0.5f, 1.0f, 1.0f, 3.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(-10.0f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(10.0f), 3.0f);
}

TEST(KeyedCurve, KeysAreSortedByTime) {
  KeyedCurve c({{1.0f, 10.0f, 0, 0}, {0.0f, 0.0f, 0, 0}});
  EXPECT_FLOAT_EQ(c.FirstTime(), 0.0f);
  EXPECT_FLOAT_EQ(c.LastTime(), 1.0f);
  // Flat tangents make a smooth step: symmetric, half way at the middle.
  EXPECT_NEAR(c.Evaluate(0.5f), 5.0f, 1e-5f);
  // A straight line would give 1.0 here. The flat start keeps the curve lower: 10 * (3 * 0.01 - 2
  // * 0.001) = 0.28.
  EXPECT_LT(c.Evaluate(0.1f), 1.0f);
}

TEST(KeyedCurve, SmoothPassesThroughItsPoints) {
  KeyedCurve c = KeyedCurve::Smooth({{0, 0}, {0.5f, 1.2f}, {1, 1}});
  EXPECT_NEAR(c.Evaluate(0.5f), 1.2f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(1.0f), 1.0f, 1e-5f);
}

TEST(KeyedCurve, DoneOnceTheLastKeyIsReached) {
  KeyedCurve empty;
  // A curve without keys is done from the start, so a caller that waits for IsDone does not wait
  // forever.
  EXPECT_TRUE(empty.IsDone(0.0f));
  EXPECT_FLOAT_EQ(empty.Evaluate(0.3f), 0.0f);
  KeyedCurve c = KeyedCurve::Linear(0, 0, 0.75f, 1);
  EXPECT_FALSE(c.IsDone(0.7f));
  EXPECT_TRUE(c.IsDone(0.75f));
}

}  // namespace
}  // namespace alpenglow::engine
