/*
 * Checks that a sequence plays its child tweens, pauses and callbacks on one shared timeline.
 * Children are made by the same TweenRunner and handed to the sequence, which from then on decides
 * when they start. Time advances only through Run, which turns seconds into whole world steps. The
 * sequence belongs to the toast object and ends without completing when that is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

class SequenceTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // Rounds to the nearest step: 0.15 s is nine steps, and a float quotient just under nine would
    // otherwise be cut to eight.
    int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.Tick(kStep);
  }
  // Must stay the first member, since toast and tweens are initialised from it.
  World world;
  GameObject& toast = world.CreateObject("toast");
  TweenRunner& tweens = world.tweens();
};

TEST_F(SequenceTest, AppendPlaysInTurnAndJoinAlongside) {
  std::vector<std::string> order;
  Tween& seq = tweens.Sequence(&toast);
  // The timeline: move in 0 to 0.2 s with the fade beside it until 0.1 s, pause until 0.5 s,
  // callback, move out until 0.7 s. The checks below fall at 0.15, 0.25, 0.55 and 0.85 s, clear of
  // those edges.
  seq.Append(tweens.MoveBy(toast, {0, -100}, 0.2f).OnComplete([&] { order.push_back("in"); }))
      .Join(tweens.FadeTo(toast, 1.0f, 0.1f).OnComplete([&] { order.push_back("fade"); }))
      .AppendInterval(0.3f)
      .AppendCallback([&] { order.push_back("wait over"); })
      .Append(tweens.MoveBy(toast, {0, 100}, 0.2f).OnComplete([&] { order.push_back("out"); }))
      .OnComplete([&] { order.push_back("done"); });
  EXPECT_NEAR(seq.TotalDuration(), 0.7f, 1e-5f);
  toast.SetAlpha(0.0f);
  Run(0.15f);
  EXPECT_EQ(order, (std::vector<std::string>{"fade"}));
  Run(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"fade", "in"}));
  EXPECT_NEAR(toast.local_position().y, -100.0f, 1e-3f);
  Run(0.3f);
  EXPECT_EQ(order.back(), "wait over");
  Run(0.3f);
  EXPECT_EQ(order, (std::vector<std::string>{"fade", "in", "wait over", "out", "done"}));
  // Back at its rest position, fully visible.
  EXPECT_NEAR(toast.local_position().y, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(toast.alpha(), 1.0f);
}

TEST_F(SequenceTest, AppendedTweensDoNotAlsoPlayOnTheirOwn) {
  Tween& seq = tweens.Sequence(&toast);
  seq.AppendInterval(0.5f).Append(tweens.MoveTo(toast, {100, 0}, 0.1f));
  Run(0.25f);
  EXPECT_EQ(toast.local_position(), Vec2(0, 0));
}

TEST_F(SequenceTest, InsertPlacesAtAFixedTime) {
  std::vector<float> at;
  Tween& seq = tweens.Sequence(&toast);
  seq.Append(tweens.Delay(&toast, 0.5f, [&] { at.push_back(static_cast<float>(world.time().time)); }))
      .Insert(0.1f, tweens.Delay(&toast, 0.0f, [&] { at.push_back(static_cast<float>(world.time().time)); }));
  Run(0.6f);
  ASSERT_EQ(at.size(), 2u);
  // Stamps taken in the same frame would be equal, so the strict comparison also shows that the
  // two delays ended in different frames.
  EXPECT_LT(at[0], at[1]);
}

TEST_F(SequenceTest, SequenceEndsWithItsOwner) {
  bool done = false;
  Tween& seq = tweens.Sequence(&toast);
  seq.AppendInterval(0.2f).OnComplete([&] { done = true; });
  world.Destroy(&toast);
  Run(0.5f);
  EXPECT_FALSE(done);
}

TEST_F(SequenceTest, KillCompleteRunsEveryCallback) {
  int callbacks = 0;
  Tween& seq = tweens.Sequence(&toast);
  seq.AppendCallback([&] { ++callbacks; })
      .AppendInterval(1.0f)
      .AppendCallback([&] { ++callbacks; })
      .Append(tweens.MoveTo(toast, {9, 9}, 1.0f));
  TweenHandle h = seq;
  // No step has run yet, so the kill itself has to run both callbacks, at 0 and 1 s on the
  // timeline, and put the move at its end.
  h.Kill(true);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(toast.local_position(), Vec2(9, 9));
}

}  // namespace
}  // namespace alpenglow::engine
