// Pads coming and going: what the set remembers, and that nothing stays held by a pad that left.
#include "engine/gamepad_set.h"

#include <gtest/gtest.h>

namespace alpenglow::engine {
namespace {

// The set remembers what each pad holds and passes only changes on to the input state given with
// each call. Tests therefore check both sides.
class PadsTest : public ::testing::Test {
 protected:
  InputState in;
  GamepadSet pads;
};

TEST_F(PadsTest, AddAndRemoveKeepTheCountAndRefuseRepeats) {
  EXPECT_TRUE(pads.Add(4, "first", in));
  EXPECT_FALSE(pads.Add(4, "again", in));  // the same pad reported twice
  EXPECT_TRUE(pads.Add(9, "second", in));
  EXPECT_EQ(pads.size(), 2);
  EXPECT_EQ(in.pads_connected(), 2);
  EXPECT_EQ(pads.name(4), "first");
  EXPECT_EQ(pads.ids(), (std::vector<int>{4, 9}));
  EXPECT_TRUE(pads.Remove(4, in));
  EXPECT_FALSE(pads.Remove(4, in));
  EXPECT_FALSE(pads.Has(4));
  // An unknown id gives an empty name and no failure.
  EXPECT_EQ(pads.name(4), "");
  EXPECT_EQ(in.pads_connected(), 1);
}

TEST_F(PadsTest, UnknownPadsAndRepeatedStatesAreIgnored) {
  pads.Add(1, "pad", in);
  pads.Button(2, PadButton::A, true, in);  // never added
  pads.Stick(2, StickAxis::X, 1.0f, in);
  EXPECT_FALSE(in.pad_held(PadButton::A));
  EXPECT_FALSE(in.key_held("Right"));
  EXPECT_EQ(in.active_pad(), kNoPad);
  pads.Button(1, PadButton::A, true, in);
  // Without this the edge of the first press would still be set, and the checks below could not
  // tell it from a new one.
  in.ClearEdges();
  pads.Button(1, PadButton::A, true, in);  // a second "down" for a held button
  EXPECT_FALSE(in.pad_down(PadButton::A));
  EXPECT_FALSE(in.key_down("Return"));
  pads.Button(1, PadButton::A, false, in);
  pads.Button(1, PadButton::A, false, in);
  EXPECT_FALSE(in.pad_held(PadButton::A));
}

TEST_F(PadsTest, RemovingAPadLetsGoOfWhatItHeld) {
  pads.Add(1, "pad", in);
  pads.Button(1, PadButton::A, true, in);
  pads.Button(1, PadButton::Left, true, in);
  // Positive Y is down, so the pad now holds three keys: Return by A, Left by the D-pad and Down
  // by the stick.
  pads.Stick(1, StickAxis::Y, 1.0f, in);
  in.ClearEdges();
  pads.Remove(1, in);
  EXPECT_TRUE(in.pad_up(PadButton::A));
  EXPECT_TRUE(in.key_up("Return"));
  EXPECT_TRUE(in.key_up("Left"));
  EXPECT_TRUE(in.key_up("Down"));
  for (const char* k : {"Return", "Left", "Down"}) EXPECT_FALSE(in.key_held(k)) << k;
  EXPECT_EQ(in.pad_stick(), Vec2());
  in.ClearEdges();
  // Five seconds is far beyond the 0.4 s to a first repeat.
  pads.Advance(5.0f, in);  // no repeat from a pad that left
  EXPECT_FALSE(in.key_down("Down"));
}

TEST_F(PadsTest, TwoPadsHoldingOneButtonLetGoWhenBothHave) {
  pads.Add(1, "one", in);
  pads.Add(2, "two", in);
  pads.Button(1, PadButton::B, true, in);
  pads.Button(2, PadButton::B, true, in);
  // The pad that pressed last is the active one, even for a button already held by another.
  EXPECT_EQ(in.active_pad(), 2);
  pads.Remove(2, in);
  EXPECT_TRUE(in.pad_held(PadButton::B));
  EXPECT_TRUE(in.key_held("Escape"));
  pads.Button(1, PadButton::B, false, in);
  EXPECT_FALSE(in.key_held("Escape"));
}

TEST_F(PadsTest, LostFocusLetsGoButKeepsThePadsSoTheNextPressCounts) {
  pads.Add(1, "pad", in);
  pads.Button(1, PadButton::A, true, in);
  pads.Stick(1, StickAxis::X, -1.0f, in);
  in.ClearEdges();
  // Both calls are needed. The input state lets go of the keys, while the set has to forget what
  // its pads held; otherwise the press further down would look like a repeated "down" and be
  // ignored.
  pads.ReleaseAll(in);
  in.ReleaseAll();
  EXPECT_TRUE(in.key_up("Return"));
  EXPECT_TRUE(in.key_up("Left"));
  EXPECT_EQ(pads.size(), 1);
  in.ClearEdges();
  pads.Button(1, PadButton::A, true, in);  // its release was never seen
  EXPECT_TRUE(in.key_down("Return"));
  // The same tilt as before counts as a new push, because the set forgot the stick's direction
  // too.
  pads.Stick(1, StickAxis::X, -1.0f, in);
  EXPECT_TRUE(in.key_down("Left"));
}

}  // namespace
}  // namespace alpenglow::engine
