/*
 * Fixes the points at which World calls the component hooks, by comparing the entries that
 * Recorder components write to a shared log. On an active object Awake and OnEnable have run when
 * AddComponent returns, while Start, Update and LateUpdate need a Tick. Destroy is followed by a
 * Tick before its hooks are checked.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "recorder.h"

namespace alpenglow::engine {
namespace {

using testing::MakeHookLog;
using testing::Recorder;
using Hooks = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderOverAFullLife) {
  World world;
  auto log = MakeHookLog();
  GameObject& o = world.CreateObject("o");
  o.AddComponent<Recorder>(log, "r");
  EXPECT_EQ(*log, (Hooks{"r.Awake", "r.OnEnable"}));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(*log, (Hooks{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  // Emptying the log makes the last check exact: the Tick after Destroy must not add another
  // Update.
  log->clear();
  world.Destroy(&o);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(*log, (Hooks{"r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, AwakeWaitsUntilTheObjectIsActive) {
  World world;
  auto log = MakeHookLog();
  GameObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // The child is active itself, and only its parent holds Awake back.
  GameObject& child = world.CreateObject("child", &parent);
  auto& r = child.AddComponent<Recorder>(log, "c");
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(log->empty());
  parent.SetActive(true);
  // Checked before the next Tick, so both hooks must have run inside SetActive.
  EXPECT_EQ(*log, (Hooks{"c.Awake", "c.OnEnable"}));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, DeactivatingSendsOnDisableAndStopsUpdates) {
  World world;
  auto log = MakeHookLog();
  GameObject& o = world.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(log, "r");
  world.Tick(1.0f / 60.0f);
  o.SetActive(false);
  // This step must not reach the component: updates stays at 1 and OnDisable stays the last entry.
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(log->back(), "r.OnDisable");
  o.SetActive(true);
  EXPECT_EQ(log->back(), "r.OnEnable");
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(r.updates, 2);
  // Start runs once only.
  EXPECT_EQ(std::count(log->begin(), log->end(), "r.Start"), 1);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdates) {
  World world;
  auto log = MakeHookLog();
  auto& r = world.CreateObject("o").AddComponent<Recorder>(log, "r");
  r.SetEnabled(false);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(r.updates, 0);
  r.SetEnabled(true);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(r.updates, 1);
}

class Spawner : public Component {
 public:
  testing::HookLog log;
  Recorder* spawned = nullptr;

 protected:
  void Update() override {
    // The null check limits this to one child, which is made while the world is in the middle of a
    // step.
    if (!spawned) spawned = &world().CreateObject("child").AddComponent<Recorder>(log, "s");
  }
};

TEST(Lifecycle, ObjectMadeDuringUpdateStartsInTheNextStep) {
  World world;
  auto& spawner = world.CreateObject("spawner").AddComponent<Spawner>();
  // Has to be set before the first Tick, because Update hands the log to a Recorder that writes
  // through it unchecked.
  spawner.log = MakeHookLog();
  world.Tick(1.0f / 60.0f);
  ASSERT_NE(spawner.spawned, nullptr);
  EXPECT_EQ(spawner.spawned->updates, 0);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST(Lifecycle, WorldShutdownSendsOnDestroy) {
  // Made outside the inner scope so that it outlives the world, whose destruction writes the last
  // entry.
  auto log = MakeHookLog();
  {
    World world;
    world.CreateObject("o").AddComponent<Recorder>(log, "r");
  }
  EXPECT_EQ(log->back(), "r.OnDestroy");
}

}  // namespace
}  // namespace alpenglow::engine
