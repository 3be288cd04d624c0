// The left stick: dead zone, pushed directions with their two thresholds, and the repeat of
// held directions, driven by fed axis values and given step lengths.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/gamepad_set.h"

namespace alpenglow::engine {
namespace {

constexpr int kStickPad = 3;

// The raw range is not symmetric: dividing both sides by 32768 would leave the positive end just
// short of 1, so each end needs checking.
TEST(PadAxis, RawValuesReachFullTiltAtBothEnds) {
  EXPECT_FLOAT_EQ(AxisToUnit(-32768), -1.0f);
  EXPECT_FLOAT_EQ(AxisToUnit(32767), 1.0f);
  EXPECT_FLOAT_EQ(AxisToUnit(0), 0.0f);
  EXPECT_NEAR(AxisToUnit(16384), 0.5f, 1e-4f);
}

// The zone is a circle of radius 0.25, and the rest is stretched to the full range: 0.625 gives
// (0.625 - 0.25) / 0.75 = 0.5. For (0.2, 0.1) the length is about 0.224, so it counts as rest. The
// corner (1, 1) is cut back to length 1.
struct DeadZoneCase {
  Vec2 in;
  Vec2 out;
};
std::ostream& operator<<(std::ostream& o, const DeadZoneCase& c) { return o << c.in.x << "," << c.in.y; }

class DeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

TEST_P(DeadZone, RestsInsideAndRescalesOutside) {
  Vec2 out = ApplyDeadZone(GetParam().in);
  EXPECT_NEAR(out.x, GetParam().out.x, 1e-4f);
  EXPECT_NEAR(out.y, GetParam().out.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Values, DeadZone,
                         ::testing::Values(DeadZoneCase{{0.0f, 0.0f}, {0.0f, 0.0f}},
                                           DeadZoneCase{{0.2f, 0.1f}, {0.0f, 0.0f}},   // drift
                                           DeadZoneCase{{0.0f, -0.25f}, {0.0f, 0.0f}},  // edge of the zone
                                           DeadZoneCase{{0.625f, 0.0f}, {0.5f, 0.0f}},
                                           DeadZoneCase{{1.0f, 0.0f}, {1.0f, 0.0f}},
                                           DeadZoneCase{{0.0f, -1.0f}, {0.0f, -1.0f}},
                                           DeadZoneCase{{1.0f, 1.0f}, {0.70711f, 0.70711f}}));  // past full tilt: clamped

// Which direction keys are held after the stick was moved to `at`.
struct PushCase {
  // Positive x is right and positive y is down, as the axis values come in.
  Vec2 at;
  std::vector<const char*> held;
};
std::ostream& operator<<(std::ostream& o, const PushCase& c) { return o << c.at.x << "," << c.at.y; }

class StickPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(StickPush, PushesTheDirectionsItLeansTo) {
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  pads.Stick(kStickPad, StickAxis::X, GetParam().at.x, in);
  // The axes are fed one at a time, so the first call sees the stick with y still at 0 and the
  // second completes the tilt.
  pads.Stick(kStickPad, StickAxis::Y, GetParam().at.y, in);
  int held = 0;
  for (const char* k : {"Left", "Right", "Up", "Down"}) held += in.key_held(k) ? 1 : 0;
  // Comparing the number of held keys catches a direction pressed by mistake, which the loop over
  // the expected ones would miss.
  EXPECT_EQ(held, static_cast<int>(GetParam().held.size()));
  for (const char* k : GetParam().held) {
    EXPECT_TRUE(in.key_held(k)) << k;
    EXPECT_TRUE(in.key_down(k)) << k;
  }
  for (int b = 0; b < kPadButtonCount; ++b) EXPECT_FALSE(in.pad_held(static_cast<PadButton>(b)));  // not the D-pad
}

// A direction is pushed from 0.5 on, that value included, while 0.45 from rest is not enough. Each
// axis is judged by itself, so a diagonal holds two keys.
INSTANTIATE_TEST_SUITE_P(Values, StickPush,
                         ::testing::Values(PushCase{{0.2f, 0.0f}, {}}, PushCase{{0.45f, 0.0f}, {}},
                                           PushCase{{0.5f, 0.0f}, {"Right"}}, PushCase{{-0.6f, 0.0f}, {"Left"}},
                                           PushCase{{0.0f, -0.7f}, {"Up"}}, PushCase{{0.0f, 0.9f}, {"Down"}},
                                           PushCase{{0.6f, 0.6f}, {"Right", "Down"}}, PushCase{{-0.3f, 0.8f}, {"Down"}}));

// One threshold pushes and a lower one lets go, so a stick resting near the limit does not
// flicker. The value 0.45 stands twice in the table with different answers, depending on where the
// stick came from.
TEST(StickPush, LetsGoOnlyBelowTheLowerThreshold) {
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  struct Move {
    float x;
    bool held, down, up;
  };
  const Move moves[] = {
      {0.6f, true, true, false},   // pushed
      {0.45f, true, false, false},  // between the thresholds: still pushed, no chatter
      {0.55f, true, false, false},  // back up: not a new press
      {0.3f, false, false, true},   // let go
      {0.45f, false, false, false}, // between the thresholds from below: not pushed
      {0.5f, true, true, false},
  };
  // All moves go to the same pad, so each row starts from the state left by the one before and
  // their order matters.
  for (const Move& m : moves) {
    pads.Stick(kStickPad, StickAxis::X, m.x, in);
    EXPECT_EQ(in.key_held("Right"), m.held) << m.x;
    EXPECT_EQ(in.key_down("Right"), m.down) << m.x;
    EXPECT_EQ(in.key_up("Right"), m.up) << m.x;
    // This ends the frame, so the edges checked for the next row belong to that move alone.
    in.ClearEdges();
  }
}

TEST(StickPush, ThePadThatLeavesItsDeadZoneBecomesActive) {
  InputState in;
  GamepadSet pads;
  pads.Add(1, "one", in);
  pads.Add(2, "two", in);
  pads.Button(1, PadButton::A, true, in);
  EXPECT_EQ(in.active_pad(), 1);
  // 0.1 lies inside the dead zone, so it neither takes over from pad 1 nor shows as a tilt.
  pads.Stick(2, StickAxis::X, 0.1f, in);  // drift of the other pad
  EXPECT_EQ(in.active_pad(), 1);
  EXPECT_EQ(in.pad_stick(), Vec2());
  pads.Stick(2, StickAxis::X, 1.0f, in);
  EXPECT_EQ(in.active_pad(), 2);
  EXPECT_FLOAT_EQ(in.pad_stick().x, 1.0f);
  pads.Stick(2, StickAxis::X, 0.0f, in);  // the active pad's return to rest is seen
  EXPECT_EQ(in.pad_stick(), Vec2());
}

// Steps (of `step` seconds, counted from 1 after the press) at which a held direction repeats.
std::vector<int> RepeatSteps(GamepadSet& pads, InputState& in, float step, int steps) {
  std::vector<int> at;
  // The press that started the hold has left its own edge, which would be counted as a repeat at
  // step 1.
  in.ClearEdges();
  for (int i = 1; i <= steps; ++i) {
    // Each step advances, reads the edge and clears it, so a step is listed once however many
    // repeats fell into it.
    pads.Advance(step, in);
    if (in.key_down("Right")) at.push_back(i);
    in.ClearEdges();
  }
  return at;
}

struct RepeatCase {
  const char* source;
  float step;
  int steps;
  // With steps of 0.025 s the first repeat needs 0.4 / 0.025 = 16 steps and each further one 5. At
  // 1/60 s the repeats fall due at 24, 31.5 and 39 steps, and the half step is rounded up to 32.
  // Three steps of 0.1 s stay below 0.4 s and give none.
  std::vector<int> expected;
};
std::ostream& operator<<(std::ostream& o, const RepeatCase& c) { return o << c.source << " " << c.step; }

class HeldRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(HeldRepeat, OneStepThenRepeatsAtTheRate) {
  const RepeatCase& c = GetParam();
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  // The string_view makes this compare the text; two plain char pointers would compare addresses.
  if (std::string_view(c.source) == "stick") pads.Stick(kStickPad, StickAxis::X, 1.0f, in);
  else pads.Button(kStickPad, PadButton::Right, true, in);
  EXPECT_TRUE(in.key_down("Right"));
  EXPECT_EQ(RepeatSteps(pads, in, c.step, c.steps), c.expected);
}

// 0.4 s to the first repeat, then every 0.125 s; a stall brings one repeat, not a burst.
INSTANTIATE_TEST_SUITE_P(Values, HeldRepeat,
                         ::testing::Values(RepeatCase{"stick", 0.025f, 31, {16, 21, 26, 31}},
                                           RepeatCase{"dpad", 0.025f, 31, {16, 21, 26, 31}},
                                           RepeatCase{"stick", 1.0f / 60.0f, 40, {24, 32, 39}},
                                           RepeatCase{"stick", 2.0f, 3, {1, 2, 3}},
                                           RepeatCase{"stick", 0.1f, 3, {}}));

TEST(HeldRepeat, AfterAStallTheRhythmRestartsInsteadOfCatchingUp) {
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  pads.Stick(kStickPad, StickAxis::X, 1.0f, in);
  // One second covers five due times, 0.4, 0.525, 0.65, 0.775 and 0.9 s, but only one repeat may
  // show.
  EXPECT_EQ(RepeatSteps(pads, in, 1.0f, 1), std::vector<int>{1});
  // The next repeat comes a full 0.125 s after the stall, so none of the missed ones is made up.
  EXPECT_EQ(RepeatSteps(pads, in, 0.025f, 10), (std::vector<int>{5, 10}));
}

TEST(HeldRepeat, StopsWhenLetGoAndStartsAgainWithTheNextPress) {
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  pads.Stick(kStickPad, StickAxis::X, 1.0f, in);
  // The hold stops after 0.3 s, just before the first repeat is due.
  EXPECT_EQ(RepeatSteps(pads, in, 0.1f, 3).size(), 0u);
  pads.Stick(kStickPad, StickAxis::X, 0.0f, in);
  EXPECT_EQ(RepeatSteps(pads, in, 0.1f, 10).size(), 0u);
  pads.Stick(kStickPad, StickAxis::X, 1.0f, in);
  // Had the earlier 0.3 s been kept, the repeat would come at step 1 and not at step 4.
  EXPECT_EQ(RepeatSteps(pads, in, 0.1f, 4), std::vector<int>{4});  // counted from the new press
}

TEST(HeldRepeat, DpadLetGoWhileTheStickStillHoldsKeepsRepeating) {
  InputState in;
  GamepadSet pads;
  pads.Add(kStickPad, "pad", in);
  pads.Stick(kStickPad, StickAxis::X, 1.0f, in);
  // Stick and D-pad now both hold the Right key.
  pads.Button(kStickPad, PadButton::Right, true, in);
  pads.Button(kStickPad, PadButton::Right, false, in);
  // Only one of the two holders has let go, so the key stays held and its repeat goes on by the
  // usual times.
  EXPECT_TRUE(in.key_held("Right"));
  EXPECT_EQ(RepeatSteps(pads, in, 0.1f, 4), std::vector<int>{4});
}

}  // namespace
}  // namespace alpenglow::engine
