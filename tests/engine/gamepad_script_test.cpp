// The script step "pad BUTTON": a press through the pad bindings, released the next frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/gamepad_bindings.h"
#include "engine/script_player.h"
#include "engine/world.h"
#include "log_capture.h"
#include "pad_edge_counter.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

class PadScript : public ::testing::TestWithParam<PadButton> {
 protected:
  // The script goes first so that the tick of the same frame sees its input; in the other order
  // each press would arrive a frame late.
  void Frame() {
    script.Advance(kStep, world.input());
    world.Tick(kStep);
  }
  World world;
  ScriptPlayer script;
  testing::PadEdgeCounter& counter = world.CreateObject("counter").AddComponent<testing::PadEdgeCounter>();
};

TEST_P(PadScript, TapsTheButtonAndItsKey) {
  PadButton b = GetParam();
  counter.watched = b;
  ASSERT_TRUE(script.Load("pad " + std::string(PadButtonName(b)) + "\n"));
  // The first frame is taken apart here, so the held button can be looked at between the script
  // and the tick.
  script.Advance(kStep, world.input());
  EXPECT_TRUE(world.input().pad_held(b));
  EXPECT_EQ(world.input().active_pad(), kScriptPad);
  world.Tick(kStep);
  // The release comes in the first of these frames; the other two show that nothing is pressed
  // again.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(world.input().pad_held(b));
  EXPECT_EQ(counter.pad_downs, 1);
  EXPECT_EQ(counter.pad_ups, 1);
  Key key = PadButtonKey(b);
  EXPECT_EQ(counter.all_key_downs(), key == Key::Unknown ? 0 : 1);
  if (key != Key::Unknown) {
    EXPECT_EQ(counter.downs(KeyName(key)), 1);
    EXPECT_EQ(counter.ups(KeyName(key)), 1);
  }
}

// The buttons are listed by hand, so one added to the enum must be added here as well to be
// covered.
INSTANTIATE_TEST_SUITE_P(EveryButton, PadScript,
                         ::testing::Values(PadButton::A, PadButton::B, PadButton::X, PadButton::Y, PadButton::Back,
                                           PadButton::Start, PadButton::LeftShoulder, PadButton::RightShoulder,
                                           PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right),
                         [](const auto& p) { return std::string(PadButtonName(p.param)); });

TEST(PadScriptLines, BadLinesAreRefusedWithTheButtonNames) {
  // No button, an unknown name, two names, and a name in the wrong case.
  for (const char* bad : {"pad\n", "pad z\n", "pad a b\n", "pad A\n"}) {
    alpenglow::testing::LogCapture log;
    ScriptPlayer script;
    EXPECT_FALSE(script.Load(std::string("key Return\n") + bad)) << bad;
    EXPECT_TRUE(script.finished()) << "nothing of a refused script is kept: " << bad;
    EXPECT_TRUE(log.Has("line 2")) << bad;
    // Finding one button name in the log is taken as proof that the message lists the names.
    EXPECT_TRUE(log.Has("lshoulder")) << bad;
  }
}

}  // namespace
}  // namespace alpenglow::engine
