/*
 * Checks single tweens on one box: when they read their start value, what they show at each step,
 * and how they end. A tween is configured by chained calls on the runner and then driven by world
 * steps. Reaching the end, or a kill that completes, sets the final value and runs the callback; a
 * plain kill or a destroyed target ends the tween without it.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

class TweenTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.Tick(kStep);
  }
  World world;
  GameObject& box = world.CreateObject("box");
};

TEST_F(TweenTest, MoveReachesItsEndAndCallsBackOnce) {
  box.SetLocalPosition({0, 0});
  int done = 0;
  world.tweens().MoveTo(box, {100, 50}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  world.Tick(kStep);  // first step shows the start
  EXPECT_EQ(box.local_position(), Vec2(0, 0));
  // The first step stood at time zero, so these fifteen bring the tween to 0.25 s, half of its
  // length.
  Run(0.25f);
  EXPECT_NEAR(box.local_position().x, 50.0f, 0.5f);
  Run(0.25f);
  EXPECT_EQ(box.local_position(), Vec2(100, 50));
  EXPECT_EQ(done, 1);
  Run(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  box.SetLocalPosition({0, 0});
  world.tweens().MoveBy(box, {10, 0}, 0.1f).SetDelay(0.2f);
  world.Tick(kStep);
  box.SetLocalPosition({50, 0});  // moved before the tween begins
  // Covers the 0.2 s delay and the 0.1 s move with time to spare. The end is 50 + 10 = 60, counted
  // from where the box stood when the delay ran out.
  Run(0.4f);
  EXPECT_FLOAT_EQ(box.local_position().x, 60.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutItsCallback) {
  bool done = false;
  world.tweens().ScaleTo(box, 2.0f, 0.2f).OnComplete([&] { done = true; });
  world.Tick(kStep);
  world.Destroy(&box);
  Run(0.5f);
  EXPECT_FALSE(done);
  EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  bool done = false;
  TweenHandle h = world.tweens().FadeTo(box, 0.0f, 1.0f).OnComplete([&] { done = true; });
  world.Tick(kStep);
  EXPECT_TRUE(h.active());
  // Takes effect at once: the end value and the callback are checked with no further step.
  h.Kill(true);
  EXPECT_FLOAT_EQ(box.alpha(), 0.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValue) {
  bool done = false;
  TweenHandle h = world.tweens().FadeTo(box, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Run(0.5f);
  h.Kill();
  float alpha = box.alpha();
  Run(1.0f);
  EXPECT_FLOAT_EQ(box.alpha(), alpha);
  EXPECT_GT(alpha, 0.0f);
  EXPECT_FALSE(done);
}

TEST_F(TweenTest, PunchShakesAndReturnsToTheStartScale) {
  box.SetLocalScale(1.0f);
  float widest = 1.0f;
  // A punch of 0.25 on a scale of 1 may reach 1.25 at most. The twenty steps last 0.33 s, longer
  // than the punch, so the final check sees the scale at rest.
  world.tweens().PunchScale(box, {0.25f, 0.25f}, 0.25f, 1);
  for (int i = 0; i < 20; ++i) {
    world.Tick(kStep);
    widest = std::max(widest, box.local_scale().x);
  }
  EXPECT_GT(widest, 1.1f);
  EXPECT_LE(widest, 1.25f);
  EXPECT_EQ(box.local_scale(), Vec2(1.0f, 1.0f));
}

TEST_F(TweenTest, JumpLandsOnTheTarget) {
  box.SetLocalPosition({0, 500});
  float highest = 500.0f;
  world.tweens().Jump(box, {200, 500}, 80.0f, 2, 0.5f).SetEase(Ease::Linear);
  for (int i = 0; i < 40; ++i) {
    world.Tick(kStep);
    highest = std::min(highest, box.local_position().y);
  }
  // A hop of 80 from y = 500 peaks at 420; the bound leaves room for a peak that falls between two
  // steps.
  EXPECT_LT(highest, 430.0f);  // y grows downwards: a hop goes to smaller y
  EXPECT_EQ(box.local_position(), Vec2(200, 500));
}

TEST_F(TweenTest, CurveReplacesTheEase) {
  float value = -1.0f;
  world.tweens()
      .Float(&box, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
      .SetCurve(KeyedCurve::Piecewise({{0, 0}, {0.5f, 1}, {1, 1}}));
  Run(0.25f);
  EXPECT_NEAR(value, 4.67f, 0.05f);  // 14 steps in: the curve climbs twice as fast as a line
  // Now 35 steps in, or 0.58 s, past the key at 0.5 where the curve reaches 1 and stays flat, so
  // the value is full well before the tween's end.
  Run(0.35f);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST_F(TweenTest, ZeroLengthTweenEndsInItsFirstStep) {
  bool done = false;
  world.tweens().MoveTo(box, {5, 5}, 0.0f).OnComplete([&] { done = true; });
  // Unlike a tween with a length, this one does not spend its first step showing the start.
  world.Tick(kStep);
  EXPECT_TRUE(done);
  EXPECT_EQ(box.local_position(), Vec2(5, 5));
}

}  // namespace
}  // namespace alpenglow::engine
