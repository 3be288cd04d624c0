/*
 * Checks that destruction has two stages: Destroy marks an object or component, and the end of the
 * frame removes it. In between, handles still resolve, but updates and component lookups already
 * pass the marked item by. Tests that look between the stages call RunFrame and EndFrame
 * themselves, while the others use Tick, which goes through to the removal.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "recorder.h"

namespace alpenglow::engine {
namespace {

using testing::MakeHookLog;
using testing::Recorder;

class DestroyTest : public ::testing::Test {
 protected:
  World world;
  // Members are built in the order they are declared, so the world must come first and the parent
  // before its child.
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent);
};

TEST_F(DestroyTest, HandleReadsGoneOnlyAfterTheFrame) {
  Handle<GameObject> h = child.handle();
  world.RunFrame(1.0f / 60.0f);
  world.Destroy(&parent);
  EXPECT_TRUE(h);
  EXPECT_TRUE(h->destroy_pending());
  world.EndFrame();
  EXPECT_FALSE(h);
  EXPECT_TRUE(h.IsDestroyed());
  EXPECT_EQ(world.object_count(), 0u);
}

TEST_F(DestroyTest, UnsetHandleIsNotDestroyed) {
  Handle<GameObject> h;
  EXPECT_FALSE(h);
  // An unset handle and one whose object is gone both read false; IsDestroyed tells them apart.
  EXPECT_FALSE(h.IsDestroyed());
}

TEST_F(DestroyTest, ChildrenGoWithTheirParent) {
  auto log = MakeHookLog();
  child.AddComponent<Recorder>(log, "child");
  world.Destroy(&parent);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(log->back(), "child.OnDestroy");
  EXPECT_EQ(world.Find("child", true), nullptr);
}

TEST_F(DestroyTest, DestroyPendingObjectsGetNoMoreUpdates) {
  auto log = MakeHookLog();
  auto& r = child.AddComponent<Recorder>(log, "r");
  world.Destroy(&child);
  world.RunFrame(1.0f / 60.0f);
  // The count is read before EndFrame because the reference is no longer valid after it.
  EXPECT_EQ(r.updates, 0);
  world.EndFrame();
}

TEST_F(DestroyTest, ComponentHandleGoesWithTheComponent) {
  auto log = MakeHookLog();
  auto& r = child.AddComponent<Recorder>(log, "r");
  Handle<Recorder> h = r.HandleAs<Recorder>();
  world.Destroy(&r);
  EXPECT_EQ(child.GetComponent<Recorder>(), nullptr);
  world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(h);
  EXPECT_TRUE(world.Find("child"));
  EXPECT_EQ(log->back(), "r.OnDestroy");
}

TEST_F(DestroyTest, DestroyTwiceIsHarmless) {
  auto log = MakeHookLog();
  child.AddComponent<Recorder>(log, "r");
  world.Destroy(&child);
  world.Destroy(&child);
  // Destroy takes objects as well as components, so the cast says which kind of null pointer is
  // meant.
  world.Destroy(static_cast<GameObject*>(nullptr));
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(std::count(log->begin(), log->end(), "r.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyChildrenKeepsTheParent) {
  world.CreateObject("second", &parent);
  world.DestroyChildren(&parent);
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(parent.children().empty());
  EXPECT_EQ(world.Find("parent"), &parent);
}

class ChainDestroyer : public Component {
 public:
  Handle<GameObject> other;

 protected:
  void OnDestroy() override { world().Destroy(other.Get()); }
};

TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSameFrame) {
  GameObject& other = world.CreateObject("other");
  parent.AddComponent<ChainDestroyer>().other = other.handle();
  world.Destroy(&parent);
  world.Tick(1.0f / 60.0f);
  // The other object is marked while the parent is being destroyed, and the same tick must still
  // clear all three.
  EXPECT_EQ(world.object_count(), 0u);
}

}  // namespace
}  // namespace alpenglow::engine
