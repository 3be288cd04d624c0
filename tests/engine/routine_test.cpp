/*
 * Runs coroutines under a World and checks when they start, wait, pause and end. A routine runs
 * inside StartRoutine up to its first co_await; after that the world's ticks resume it, or
 * EndFrame for an end-of-frame wait. The tests watch progress through shared_ptr counters and
 * flags, which stay valid whichever goes first, the coroutine frame or the test's own copy. Where
 * it matters, they also check that the world's routine count falls back to zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/world.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

// The increment comes before the wait, so starting the routine already counts 1 and each later
// resume adds one more.
Routine CountSteps(std::shared_ptr<int> count) {
  for (;;) {
    ++*count;
    co_await NextFrame();
  }
}

Routine WaitThenMark(float seconds, std::shared_ptr<bool> mark) {
  co_await Seconds(seconds);
  *mark = true;
}

// Sets its flag when the routine's frame is destroyed.
struct Sentinel {
  // Must not be null when the destructor runs, since it writes through the pointer without a
  // check.
  std::shared_ptr<bool> destroyed;
  ~Sentinel() { *destroyed = true; }
};

// The loop never finishes, so the local s can be destroyed only by destroying the suspended
// coroutine frame. That makes the flag proof that the frame itself was released, not merely that
// the routine stopped being resumed.
Routine HoldSentinel(std::shared_ptr<bool> destroyed) {
  Sentinel s{std::move(destroyed)};
  for (;;) co_await NextFrame();
}

TEST(Routines, RunAtOnceUpToTheFirstWait) {
  World world;
  auto count = std::make_shared<int>(0);
  world.StartRoutine(nullptr, CountSteps(count));
  EXPECT_EQ(*count, 1);
  world.Tick(kStep);
  EXPECT_EQ(*count, 2);
  // Half a second takes thirty steps of kStep in the next test, so 0.25 is worth about fifteen,
  // yet one Tick runs three of them: 2 + 3 = 5. A long frame is cut short rather than caught up in
  // full.
  world.Tick(0.25f);  // three steps
  EXPECT_EQ(*count, 5);
}

TEST(Routines, SecondsWaitOnGameTime) {
  World world;
  auto mark = std::make_shared<bool>(false);
  world.StartRoutine(nullptr, WaitThenMark(0.5f, mark));
  for (int i = 0; i < 29; ++i) world.Tick(kStep);
  EXPECT_FALSE(*mark);
  world.Tick(kStep);
  EXPECT_TRUE(*mark);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, EndWithTheirOwnerAndDestroyTheirLocals) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  auto destroyed = std::make_shared<bool>(false);
  RoutineHandle h = world.StartRoutine(&owner, HoldSentinel(destroyed));
  world.Tick(kStep);
  EXPECT_TRUE(h.running());
  // The results are read after one more tick, so the test does not demand that the routine ends
  // inside Destroy itself.
  world.Destroy(&owner);
  world.Tick(kStep);
  EXPECT_TRUE(*destroyed);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, StopEndsTheRoutine) {
  World world;
  auto count = std::make_shared<int>(0);
  RoutineHandle h = world.StartRoutine(nullptr, CountSteps(count));
  h.Stop();
  EXPECT_FALSE(h.running());
  world.Tick(kStep);
  EXPECT_EQ(*count, 1);
}

TEST(Routines, PauseWhileTheOwnerIsInactive) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  auto count = std::make_shared<int>(0);
  world.StartRoutine(&owner, CountSteps(count));
  // Inactivity suspends the routine without ending it: the count stays at 1 for this step and goes
  // on to 2 once the owner is active again.
  owner.SetActive(false);
  world.Tick(kStep);
  EXPECT_EQ(*count, 1);
  owner.SetActive(true);
  world.Tick(kStep);
  EXPECT_EQ(*count, 2);
}

TEST(Routines, FramesAndUntil) {
  World world;
  auto stage = std::make_shared<int>(0);
  auto gate = std::make_shared<bool>(false);
  // The lambda captures nothing and takes its state as parameters. Parameters are copied into the
  // coroutine frame, whereas captures would stay in the closure object and dangle if that went
  // away before the routine finished.
  auto body = [](std::shared_ptr<int> at, std::shared_ptr<bool> open) -> Routine {
    co_await Frames(2);
    *at = 1;
    // Capturing by reference works here because open is a parameter living in the coroutine frame,
    // which exists for as long as the routine is suspended on this wait.
    co_await Until([&] { return *open; });
    *at = 2;
  };
  world.StartRoutine(nullptr, body(stage, gate));
  world.Tick(kStep);
  EXPECT_EQ(*stage, 0);
  world.Tick(kStep);
  EXPECT_EQ(*stage, 1);
  world.Tick(kStep);
  EXPECT_EQ(*stage, 1);
  *gate = true;
  world.Tick(kStep);
  EXPECT_EQ(*stage, 2);
}

TEST(Routines, WaitForAnotherRoutine) {
  World world;
  auto inner_done = std::make_shared<bool>(false);
  auto outer_done = std::make_shared<bool>(false);
  RoutineHandle inner = world.StartRoutine(nullptr, WaitThenMark(0.1f, inner_done));
  auto outer = [](RoutineHandle wait_for, std::shared_ptr<bool> done) -> Routine {
    co_await wait_for;
    *done = true;
  };
  world.StartRoutine(nullptr, outer(inner, outer_done));
  int inner_step = -1, outer_step = -1;
  for (int i = 0; i < 20; ++i) {
    world.Tick(kStep);
    if (*inner_done && inner_step < 0) inner_step = i;
    if (*outer_done && outer_step < 0) outer_step = i;
  }
  // Index 5 is the sixth tick, where six steps of a sixtieth reach 0.1 seconds.
  EXPECT_EQ(inner_step, 5);
  // The waiting routine goes on in the same step or the next one, never before.
  EXPECT_GE(outer_step, inner_step);
  EXPECT_LE(outer_step, inner_step + 1);
}

TEST(Routines, EndOfFrameWaitResumesAfterTheUpdates) {
  World world;
  auto stage = std::make_shared<int>(0);
  auto body = [](std::shared_ptr<int> at) -> Routine {
    co_await EndOfFrame();
    *at = 1;
  };
  world.StartRoutine(nullptr, body(stage));
  world.RunFrame(kStep);
  EXPECT_EQ(*stage, 0);
  world.EndFrame();
  EXPECT_EQ(*stage, 1);
}

TEST(Routines, NamedConditionsMayOwnWhatTheyRead) {
  World world;
  auto gate = std::make_shared<bool>(false);
  auto done = std::make_shared<bool>(false);
  auto body = [](std::shared_ptr<bool> open, std::shared_ptr<bool> finished) -> Routine {
    // The condition holds its own copy of the pointer, so it depends on no local of the test. That
    // copy must also be released at the end, which the use count of 1 below confirms.
    std::function<bool()> condition = [open] { return *open; };
    co_await Until(condition);
    *finished = true;
  };
  world.StartRoutine(nullptr, body(gate, done));
  world.Tick(kStep);
  EXPECT_FALSE(*done);
  *gate = true;
  world.Tick(kStep);
  EXPECT_TRUE(*done);
  EXPECT_EQ(gate.use_count(), 1);  // the routine's copies are gone with it
}

TEST(Routines, StepFunctionForm) {
  World world;
  GameObject& owner = world.CreateObject("owner");
  int calls = 0;
  // The function runs once at the start, and then again after each wait it returns, until it
  // returns Done. Calls 1 and 2 ask for 0.1 seconds and call 3 ends it, so about twelve steps are
  // enough; the remaining ticks would expose a fourth call.
  world.StartRoutine(&owner, StepRoutine([&calls]() -> Wait {
                       ++calls;
                       return calls < 3 ? Seconds(0.1f) : Done();
                     }));
  EXPECT_EQ(calls, 1);
  for (int i = 0; i < 30; ++i) world.Tick(kStep);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, RoutineMayStopItselfAndStartOthers) {
  World world;
  auto count = std::make_shared<int>(0);
  auto self = std::make_shared<RoutineHandle>();
  auto body = [](World& w, std::shared_ptr<RoutineHandle> me, std::shared_ptr<int> counter) -> Routine {
    // This wait lets StartRoutine return and the test store the handle in *self before me->Stop()
    // uses it. Without it, the body would call Stop on a handle not yet assigned.
    co_await NextFrame();
    w.StartRoutine(nullptr, CountSteps(counter));
    me->Stop();
    co_await NextFrame();
    *counter = 100;  // never reached
  };
  *self = world.StartRoutine(nullptr, body(world, self, count));
  world.Tick(kStep);
  world.Tick(kStep);
  // CountSteps counts 1 when started during the first tick and 2 in the second, so a routine
  // started in mid-tick is not resumed again within that same tick.
  EXPECT_EQ(*count, 2);
  EXPECT_FALSE(self->running());
}

}  // namespace
}  // namespace alpenglow::engine
