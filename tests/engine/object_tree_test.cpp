/*
 * Checks the object tree of a World on a fixture of three nested objects, UIRoot, Panel and Title.
 * Title sits two levels down, so state set on the upper objects has to pass through Panel to reach
 * it. The tests cover active state, lookups, reparenting, alpha, layers and hit testing.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "log_capture.h"

namespace alpenglow::engine {
namespace {

class Marker : public Component {};
class OtherMarker : public Component {};

class ObjectTree : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the world must come first and each parent
  // before its child.
  World world;
  GameObject& root = world.CreateObject("UIRoot");
  GameObject& panel = world.CreateObject("Panel", &root);
  GameObject& title = world.CreateObject("Title", &panel);
};

TEST_F(ObjectTree, ActiveInHierarchyFollowsAncestors) {
  EXPECT_TRUE(title.active_in_hierarchy());
  panel.SetActive(false);
  EXPECT_TRUE(title.active_self());
  EXPECT_FALSE(title.active_in_hierarchy());
  panel.SetActive(true);
  EXPECT_TRUE(title.active_in_hierarchy());
}

TEST_F(ObjectTree, FindsByTagNamePathAndType) {
  root.SetTag("UIRoot");
  title.AddComponent<Marker>();
  EXPECT_EQ(world.FindWithTag("UIRoot"), &root);
  EXPECT_EQ(world.FindWithTag("ModalRoot"), nullptr);
  EXPECT_EQ(world.Find("Title"), &title);
  EXPECT_EQ(world.Find("UIRoot/Panel/Title"), &title);
  EXPECT_EQ(world.Find("UIRoot/Nope"), nullptr);
  EXPECT_EQ(root.FindChild("Panel/Title"), &title);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), title.GetComponent<Marker>());
  EXPECT_EQ(world.FindObjectOfType<OtherMarker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), title.GetComponent<Marker>());
  // The search upwards starts at the object itself, so Title finds its own component.
  EXPECT_EQ(title.GetComponentInParent<Marker>(), title.GetComponent<Marker>());
}

TEST_F(ObjectTree, InactiveObjectsAreSkippedUnlessAsked) {
  title.SetTag("Player");
  title.AddComponent<Marker>();
  // Title stays active itself. Its inactive parent is enough to hide it from lookups that do not
  // pass true.
  panel.SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
  EXPECT_EQ(world.FindWithTag("Player", true), &title);
  EXPECT_EQ(world.Find("Title"), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 0u);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 1u);
}

TEST_F(ObjectTree, ReparentingUnderOwnChildIsRefused) {
  alpenglow::testing::LogCapture log;
  // Title is below root, so accepting this would close a loop. The call has to leave both parent
  // links as they were and log one error.
  root.SetParent(&title);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(title.parent(), &panel);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ObjectTree, KeepWorldPlacementWhenReparenting) {
  root.SetLocalPosition({100, 100});
  panel.SetLocalScale(2.0f);
  title.SetLocalPosition({10, 0});
  Vec2 before = title.WorldPosition();
  // The panel's scale doubles the title's offset: 100 + 10 * 2 = 120.
  EXPECT_FLOAT_EQ(before.x, 120.0f);
  // Passing true keeps the place in the world, so the local values must change. The scale of 2
  // that came from the panel moves into the title's own local scale.
  title.SetParent(nullptr, true);
  EXPECT_NEAR(title.WorldPosition().x, before.x, 1e-4f);
  EXPECT_NEAR(title.local_scale().x, 2.0f, 1e-4f);
  EXPECT_EQ(title.scene_id(), root.scene_id());
}

TEST_F(ObjectTree, WorldAlphaMultipliesDownTheTree) {
  root.SetAlpha(0.5f);
  panel.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(title.WorldAlpha(), 0.25f);
}

TEST_F(ObjectTree, LayersByNameAndForChildren) {
  int ground = world.LayerIndex("Ground");
  EXPECT_EQ(world.LayerIndex("Ground"), ground);
  EXPECT_EQ(world.LayerIndex("Default"), 0);
  EXPECT_EQ(world.LayerName(ground), "Ground");
  // With true the layer goes to the whole subtree, not just to direct children.
  root.SetLayer(ground, true);
  EXPECT_EQ(title.layer(), ground);
}

TEST_F(ObjectTree, HitTestFindsTheTopmostTarget) {
  // Positions are centres here: Back covers 0 to 200 on both axes and Front 75 to 125, so (20, 20)
  // lies in Back alone.
  GameObject& back = world.CreateObject("Back");
  back.SetSize({200, 200});
  back.SetLocalPosition({100, 100});
  back.SetHitTarget(true);
  GameObject& front = world.CreateObject("Front");
  front.SetSize({50, 50});
  front.SetLocalPosition({100, 100});
  front.SetHitTarget(true);
  EXPECT_EQ(world.HitTest({100, 100}), &front);
  EXPECT_EQ(world.HitTest({20, 20}), &back);
  EXPECT_EQ(world.HitTest({500, 500}), nullptr);
  // A higher draw order outranks the later creation that put Front on top.
  back.SetDrawOrder(10);
  EXPECT_EQ(world.HitTest({100, 100}), &back);
}

}  // namespace
}  // namespace alpenglow::engine
