/*
 * Checks when World's timers fire and what stops them. Each test schedules callbacks with After,
 * optionally tied to an owner object, then advances the world in fixed steps of kStep, so timing
 * is counted in steps rather than real time. Destroying the owner or cancelling the handle
 * prevents the callback, while deactivating the owner does not.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

TEST(Timers, FireOnceAfterTheirDelay) {
  World world;
  int fired = 0;
  TimerHandle t = world.After(nullptr, 0.1f, [&] { ++fired; });
  // A step is 1/60 s, so 0.1 s takes six of them; five reach only 0.083 s.
  for (int i = 0; i < 5; ++i) world.Tick(kStep);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(t.pending());
  world.Tick(kStep);
  EXPECT_EQ(fired, 1);
  for (int i = 0; i < 10; ++i) world.Tick(kStep);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(t.pending());
}

TEST(Timers, OwnerDestroyedBeforehandMeansNeverFiring) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  bool fired = false;
  world.After(&owner, 0.1f, [&] { fired = true; });
  world.Destroy(&owner);
  // Even in the same frame: a destroy-pending owner does not fire.
  for (int i = 0; i < 20; ++i) world.Tick(kStep);
  EXPECT_FALSE(fired);
  EXPECT_EQ(world.timers().count(), 0u);
}

TEST(Timers, AnEarlierTimerDestroyingTheOwnerStopsALaterOne) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  bool second = false;
  world.After(nullptr, 0.0f, [&] { world.Destroy(&owner); });
  world.After(&owner, 0.0f, [&] { second = true; });
  // Both timers are due in this one step, so the owner has to be checked right before each
  // callback, not once for the whole batch.
  world.Tick(kStep);
  EXPECT_FALSE(second);
}

TEST(Timers, CancelledTimersDoNotFire) {
  World world;
  bool fired = false;
  TimerHandle t = world.After(nullptr, 0.05f, [&] { fired = true; });
  t.Cancel();
  for (int i = 0; i < 10; ++i) world.Tick(kStep);
  EXPECT_FALSE(fired);
}

TEST(Timers, KeepCountingWhileTheOwnerIsInactive) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  bool fired = false;
  world.After(&owner, 0.05f, [&] { fired = true; });
  owner.SetActive(false);
  // Four steps make 0.067 s, just past the delay.
  for (int i = 0; i < 4; ++i) world.Tick(kStep);
  EXPECT_TRUE(fired);
}

TEST(Timers, StaggeredDelaysFireInTurn) {
  // Cards fly in 0, 0.075, 0.15 and 0.225 s after the call.
  World world;
  GameObject& parent = world.CreateObject("parent");
  std::vector<int> fired;
  // The index is captured by value because the loop variable is gone when the callback runs.
  for (int i = 0; i < 4; ++i) world.After(&parent, 0.075f * static_cast<float>(i), [&fired, i] { fired.push_back(i); });
  world.Tick(kStep);
  EXPECT_EQ(fired, (std::vector<int>{0}));
  for (int i = 0; i < 14; ++i) world.Tick(kStep);  // 0.25 s in all
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Timers, StaggeredDelaysDieWithTheirParent) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  int fired = 0;
  for (int i = 1; i < 4; ++i) world.After(&parent, 0.075f * static_cast<float>(i), [&] { ++fired; });
  // The shortest delay, 0.075 s, is longer than one step, so the three timers are still waiting
  // when the parent goes.
  world.Tick(kStep);
  world.Destroy(&parent);
  for (int i = 0; i < 30; ++i) world.Tick(kStep);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace alpenglow::engine
