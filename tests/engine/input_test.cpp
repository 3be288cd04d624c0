/*
 * Checks how InputState turns press and release calls into edges that last one step and held state
 * that lasts until release. The tests call ClearEdges by hand to stand for the end of a step. The
 * last one leaves the clearing to World, inside a Tick that covers several steps.
 */
#include "engine/input_state.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace alpenglow::engine {
namespace {

TEST(KeyNames, RoundTrip) {
  for (const char* name : {"Space", "Return", "A", "F1", "Left", "Escape"}) {
    Key k = KeyFromName(name);
    EXPECT_NE(k, Key::Unknown) << name;
    EXPECT_EQ(KeyName(k), name);
  }
  EXPECT_EQ(KeyFromName("NoSuchKey"), Key::Unknown);
  EXPECT_EQ(KeyName(Key::Unknown), "");
}

TEST(InputState, PointerEdgesAndHold) {
  InputState in;
  in.MovePointer({960, 540});
  in.PressPointer();
  EXPECT_TRUE(in.pointer_down());
  EXPECT_TRUE(in.pointer_held());
  in.ClearEdges();
  EXPECT_FALSE(in.pointer_down());
  EXPECT_TRUE(in.pointer_held());
  in.PressPointer();  // already held: not a new press
  EXPECT_FALSE(in.pointer_down());
  in.ReleasePointer();
  EXPECT_TRUE(in.pointer_up());
  EXPECT_FALSE(in.pointer_held());
  EXPECT_EQ(in.pointer_position(), Vec2(960, 540));
}

TEST(InputState, TapInsideOneFrameShowsBothEdges) {
  InputState in;
  // There is no ClearEdges between the two calls, so the release must leave the press edge
  // readable. Otherwise a quick tap would be lost to code that looks once per step.
  in.PressPointer();
  in.ReleasePointer();
  EXPECT_TRUE(in.pointer_down());
  EXPECT_TRUE(in.pointer_up());
  EXPECT_FALSE(in.pointer_held());
}

// Requests that come without a key or pointer edge still last one step only: a screen-mode
// request seen twice would switch full screen back, a wheel turn would scroll on forever.
TEST(InputState, ScreenModeRequestsAndWheelTurnsLastOneStep) {
  InputState in;
  in.RequestScreenModeToggle();
  in.TurnWheel(2.0f);
  EXPECT_TRUE(in.screen_mode_toggle());
  EXPECT_FLOAT_EQ(in.wheel(), 2.0f);
  in.ClearEdges();
  EXPECT_FALSE(in.screen_mode_toggle());
  EXPECT_FLOAT_EQ(in.wheel(), 0.0f);
}

TEST(InputState, KeysByNameAndRepeat) {
  InputState in;
  in.PressKey(KeyFromName("Space"));
  EXPECT_TRUE(in.key_down("Space"));
  EXPECT_TRUE(in.any_key_down());
  in.ClearEdges();
  // The key is still held from the first press, so this adds no new down edge.
  in.PressKey(KeyFromName("Space"));  // key repeat
  EXPECT_FALSE(in.key_down("Space"));
  EXPECT_TRUE(in.key_held("Space"));
  in.ReleaseKey(KeyFromName("Space"));
  EXPECT_TRUE(in.key_up("Space"));
  EXPECT_FALSE(in.key_held("Space"));
}

TEST(InputState, ReleaseAllDropsEverythingHeld) {
  InputState in;
  in.PressPointer();
  in.PressKey(KeyFromName("A"));
  // Drops the press edges first, leaving only the held state, so the up edges below can come only
  // from ReleaseAll.
  in.ClearEdges();
  in.ReleaseAll();
  EXPECT_TRUE(in.pointer_up());
  EXPECT_TRUE(in.key_up("A"));
}

class DownCounter : public Component {
 public:
  int downs = 0;

 protected:
  // Adds one for each step that sees the edge, so an edge left standing would be counted again.
  void Update() override { downs += input().pointer_down() ? 1 : 0; }
};

TEST(InputState, PressesBelongToTheFirstStepOfALongFrame) {
  World world;
  auto& counter = world.CreateObject("c").AddComponent<DownCounter>();
  world.input().PressPointer();
  // A press seen in all four updates would give 4. The expected 1 shows that the edge is cleared
  // between the steps and not just once per Tick.
  world.Tick(0.35f);  // four steps
  EXPECT_EQ(counter.downs, 1);
}

}  // namespace
}  // namespace alpenglow::engine
