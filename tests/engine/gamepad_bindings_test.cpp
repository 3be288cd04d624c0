// What each pad button presses, seen the way screens see it: through the update steps.
#include "engine/gamepad_bindings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/gamepad_set.h"
#include "engine/world.h"
#include "pad_edge_counter.h"

namespace alpenglow::engine {
namespace {

using testing::PadEdgeCounter;

constexpr int kPad = 7;
// A long frame: the world splits it into several update steps.
constexpr float kLongFrame = 0.25f;

// The expected bindings are written out here apart from PadBindings(), so a change to that table
// shows up as a failure.
struct BindingCase {
  const char* name;
  const char* key;  // "" for raw-only buttons
  bool repeats;
};
std::ostream& operator<<(std::ostream& o, const BindingCase& c) { return o << c.name; }

// B and Start share Escape. The shoulders press the same keys as left and right on the D-pad, but
// without repeat, so repeating belongs to the button and not to the key.
const BindingCase kCases[] = {
    {"a", "Return", false},      {"b", "Escape", false},      {"x", "Space", false},
    {"y", "", false},            {"back", "", false},         {"start", "Escape", false},
    {"lshoulder", "Left", false}, {"rshoulder", "Right", false}, {"up", "Up", true},
    {"down", "Down", true},      {"left", "Left", true},      {"right", "Right", true},
};

TEST(PadBindingTable, CoversEveryButtonInOrderWithNamesThatRoundTrip) {
  for (int i = 0; i < kPadButtonCount; ++i) {
    auto b = static_cast<PadButton>(i);
    // The table is indexed by the enum value, so its rows must stay in enum order.
    EXPECT_EQ(PadBindings()[static_cast<size_t>(i)].button, b);
    EXPECT_EQ(PadButtonFromName(PadButtonName(b)), b) << i;
    const PadBinding& binding = PadBindings()[static_cast<size_t>(i)];
    // An empty key name and Key::Unknown must go together; a misspelt name would give Unknown with
    // the name filled in.
    EXPECT_EQ(binding.key.empty(), PadButtonKey(b) == Key::Unknown) << "key name not known: " << binding.key;
  }
  // Names are case sensitive: "a" is a button and "A" is not.
  for (const char* bad : {"", "A", "z", "guide", "l1"}) EXPECT_FALSE(PadButtonFromName(bad)) << bad;
}

class EachPadButton : public ::testing::TestWithParam<BindingCase> {
 protected:
  void SetUp() override {
    pads.Add(kPad, "test pad", world.input());
    button = *PadButtonFromName(GetParam().name);
    counter.watched = button;
  }
  World world;
  GamepadSet pads;
  // The world owns the counter, so it has to be declared, and thus built, before this reference.
  PadEdgeCounter& counter = world.CreateObject("counter").AddComponent<PadEdgeCounter>();
  PadButton button = PadButton::A;
};

TEST_P(EachPadButton, OnePressIsOneKeyEdgeSeenByTheFirstStepOnly) {
  const BindingCase& c = GetParam();
  EXPECT_EQ(PadButtonRepeats(button), c.repeats);
  pads.Button(kPad, button, true, world.input());
  // 0.25 s is split into steps of 0.1, 0.1 and 0.05 s, and the press may show as an edge only in
  // the first.
  world.Tick(kLongFrame);
  EXPECT_TRUE(world.input().pad_held(button));
  EXPECT_EQ(world.input().active_pad(), kPad);
  if (*c.key) {
    EXPECT_TRUE(world.input().key_held(c.key));
  }
  for (int i = 0; i < 3; ++i) world.Tick(kLongFrame);  // held, no repeat time given
  pads.Button(kPad, button, false, world.input());
  world.Tick(kLongFrame);

  // One and not three, although three steps ran in the frame of the press.
  EXPECT_EQ(counter.pad_downs, 1);
  EXPECT_EQ(counter.pad_ups, 1);
  EXPECT_EQ(counter.any_downs, 1);  // every button counts as "any key", raw-only ones too
  if (*c.key) {
    EXPECT_EQ(counter.downs(c.key), 1);
    EXPECT_EQ(counter.ups(c.key), 1);
    // The total over all keys is also one, so the button pressed no second key beside its own.
    EXPECT_EQ(counter.all_key_downs(), 1);
    EXPECT_FALSE(world.input().key_held(c.key));
  } else {
    EXPECT_EQ(counter.all_key_downs(), 0);
  }
  EXPECT_FALSE(world.input().pad_held(button));
}

TEST_P(EachPadButton, HeldButtonRepeatsOnlyWhenBoundToRepeat) {
  const BindingCase& c = GetParam();
  pads.Button(kPad, button, true, world.input());
  for (int i = 0; i < 60; ++i) {  // one second of 1/60 s frames
    world.Tick(1.0f / 60.0f);
    // Advance is what gives the pads time to repeat. One second is well past the first repeat at
    // 0.4 s.
    pads.Advance(1.0f / 60.0f, world.input());
  }
  if (*c.key) {
    EXPECT_EQ(counter.downs(c.key) > 1, c.repeats);
  }
  EXPECT_EQ(counter.pad_downs, 1);  // repeats press the key, not the raw button
  EXPECT_EQ(counter.any_downs, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, EachPadButton, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A pad and the keyboard (or two pads) holding the same key: it goes up once when all let go.
TEST(PadKeySharing, KeyGoesUpWhenTheLastHolderLetsGo) {
  InputState in;
  in.PressKey(KeyFromName("Return"));
  // Clearing the edges stands for the end of a frame, so what is read next comes from later calls
  // alone.
  in.ClearEdges();
  in.PressPadButton(PadButton::A, kPad);
  EXPECT_TRUE(in.key_down("Return"));  // a pad press is a press even while the key is held
  in.ClearEdges();
  in.ReleaseKey(KeyFromName("Return"));
  // The pad still holds Return, so letting go on the keyboard gives no edge and the key stays
  // held.
  EXPECT_FALSE(in.key_up("Return"));
  EXPECT_TRUE(in.key_held("Return"));
  in.ReleasePadButton(PadButton::A);
  EXPECT_TRUE(in.key_up("Return"));
  EXPECT_FALSE(in.key_held("Return"));

  in.ClearEdges();
  in.PressPadButton(PadButton::Left, kPad);
  // Both buttons are bound to the Left key, which makes two holders on a single pad.
  in.PressPadButton(PadButton::LeftShoulder, kPad);
  in.ReleasePadButton(PadButton::Left);
  EXPECT_TRUE(in.key_held("Left"));
  EXPECT_FALSE(in.key_up("Left"));
  in.ReleasePadButton(PadButton::LeftShoulder);
  EXPECT_TRUE(in.key_up("Left"));
  in.ReleasePadButton(PadButton::LeftShoulder);  // one release too many changes nothing
  EXPECT_FALSE(in.pad_held(PadButton::LeftShoulder));
}

TEST(PadKeySharing, ButtonsOutsideTheListAreIgnored) {
  InputState in;
  // One below the list, one just past its end and one far outside; none may press, count as any
  // key or make the pad active.
  for (int b : {-1, kPadButtonCount, 1000}) {
    in.PressPadButton(static_cast<PadButton>(b), kPad);
    EXPECT_FALSE(in.pad_held(static_cast<PadButton>(b)));
    EXPECT_FALSE(in.pad_down(static_cast<PadButton>(b)));
    in.ReleasePadButton(static_cast<PadButton>(b));
  }
  EXPECT_FALSE(in.any_key_down());
  EXPECT_EQ(in.active_pad(), kNoPad);
}

TEST(PadKeySharing, ReleaseAllLetsGoOfPadsToo) {
  InputState in;
  in.PressPadButton(PadButton::A, kPad);
  // This key is held with no button behind it, so ReleaseAll has to let go of keys and buttons
  // alike.
  in.PressKeyFromPad(KeyFromName("Up"), kPad);
  in.SetPadStick(kPad, {0.0f, -1.0f});
  // The press edges are dropped first, leaving only what ReleaseAll itself causes.
  in.ClearEdges();
  in.ReleaseAll();
  EXPECT_TRUE(in.pad_up(PadButton::A));
  EXPECT_TRUE(in.key_up("Return"));
  EXPECT_TRUE(in.key_up("Up"));
  EXPECT_FALSE(in.key_held("Up"));
  EXPECT_EQ(in.pad_stick(), Vec2());
}

}  // namespace
}  // namespace alpenglow::engine
