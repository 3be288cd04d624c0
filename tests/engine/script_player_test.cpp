/*
 * Feeds scripted input to a World and checks what a button-like component makes of it. A script is
 * queued by method calls or loaded from text; Advance then writes the input for one step, and the
 * world's Tick lets components read it. Advance therefore has to come before Tick in every step.
 * Bad text must be refused as a whole, and a custom verb must receive its arguments.
 */
#include "engine/script_player.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/world.h"
#include "log_capture.h"
#include "frame_step.h"

namespace alpenglow::engine {
namespace {

using testing::kStep;

// Counts taps the way the game's buttons see them: a press inside and a release inside.
class TapCounter : public Component {
 public:
  // Covers x from 900 to 1020 and y from 500 to 580, so 960,540 is its centre, 950,520 is inside
  // and 10,10 is outside.
  Rect area{900, 500, 120, 80};
  int taps = 0;
  int held_steps = 0;

 protected:
  void Update() override {
    const InputState& in = input();
    if (in.pointer_down() && area.Contains(in.pointer_position())) armed_ = true;
    if (in.pointer_held()) ++held_steps;
    if (in.pointer_up()) {
      if (armed_ && area.Contains(in.pointer_position())) ++taps;
      // Any release disarms, inside or out, so one press can count for at most one tap.
      armed_ = false;
    }
  }

 private:
  bool armed_ = false;
};

class ScriptTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      script.Advance(kStep, world.input());
      world.Tick(kStep);
    }
  }
  World world;
  ScriptPlayer script;
  // Refers to a component owned by world, so it must be declared after it.
  TapCounter& counter = world.CreateObject("button").AddComponent<TapCounter>();
};

TEST_F(ScriptTest, TapPressesThenReleasesTheNextFrame) {
  script.Tap({960, 540});
  script.Advance(kStep, world.input());
  EXPECT_TRUE(world.input().pointer_down());
  EXPECT_FALSE(world.input().pointer_up());
  // The tick between the two Advance calls lets the counter see the press and arm itself; without
  // it the release would find nothing armed.
  world.Tick(kStep);
  script.Advance(kStep, world.input());
  EXPECT_TRUE(world.input().pointer_up());
  world.Tick(kStep);
  EXPECT_EQ(counter.taps, 1);
}

TEST_F(ScriptTest, TapsOutsideDoNotCount) {
  script.Tap({10, 10}).Tap({960, 540}).Tap({960, 540});
  Frames(10);
  EXPECT_EQ(counter.taps, 2);
  EXPECT_TRUE(script.finished());
}

TEST_F(ScriptTest, HoldKeepsThePointerDown) {
  script.Hold({960, 540}, 0.5f);
  Frames(40);
  EXPECT_EQ(counter.taps, 1);
  // Half a second is thirty steps. The range leaves room for float rounding and for whether the
  // first and last steps count as held.
  EXPECT_GE(counter.held_steps, 29);
  EXPECT_LE(counter.held_steps, 32);
}

TEST_F(ScriptTest, WaitsDelayLaterCommands) {
  script.Wait(0.5f).Tap({960, 540});
  // Twenty-five steps fall short of the thirty in the wait. Ten more cover the rest of it and the
  // two steps of the tap.
  Frames(25);
  EXPECT_EQ(counter.taps, 0);
  Frames(10);
  EXPECT_EQ(counter.taps, 1);
}

TEST_F(ScriptTest, TextScriptDrivesTheSameCommands) {
  ASSERT_TRUE(script.Load("# title screen\n"
                          "tap 960 540\n"
                          "wait 0.1\n"
                          "\n"
                          "hold 950 520 0.2   # long press\n"
                          "key Space\n"
                          "frames 2\n"
                          "quit\n"));
  bool saw_space = false;
  // The limit of 60 steps keeps a script that never finishes from hanging the test.
  for (int i = 0; i < 60 && !script.finished(); ++i) {
    script.Advance(kStep, world.input());
    // Read after Advance and before Tick, and remembered, because the key need not still be
    // reported down when the loop ends.
    saw_space = saw_space || world.input().key_down("Space");
    world.Tick(kStep);
  }
  EXPECT_TRUE(script.finished());
  // The hold counts as well, since it too presses and releases inside the button.
  EXPECT_EQ(counter.taps, 2);
  EXPECT_TRUE(saw_space);
  EXPECT_TRUE(world.input().quit_requested());
}

struct BadLine {
  const char* text;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class BadScripts : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScripts, AreRefusedWhole) {
  alpenglow::testing::LogCapture log;
  ScriptPlayer script;
  EXPECT_FALSE(script.Load(std::string("tap 1 2\n") + GetParam().text + "\n"));
  EXPECT_TRUE(script.finished());  // nothing of the text was queued
  EXPECT_TRUE(log.Has("line 2"));
}

// The lines cover missing, extra and non-numeric arguments, a negative wait, a fractional frame
// count, and unknown keys and verbs. The value 1e999 is well formed but exceeds the range of a
// double.
INSTANTIATE_TEST_SUITE_P(Lines, BadScripts,
                         ::testing::Values(BadLine{"tap 1"}, BadLine{"tap x y"}, BadLine{"wait -1"},
                                           BadLine{"wait soon"}, BadLine{"frames 1.5"}, BadLine{"key NoSuchKey"},
                                           BadLine{"hold 1 2"}, BadLine{"jump 3"}, BadLine{"release now"},
                                           BadLine{"tap 1e999 0"}));

TEST(ScriptVerbs, CustomVerbsGetTheirArguments) {
  ScriptPlayer script;
  std::vector<std::string> got;
  // Set before Load, which refuses verbs it does not know, as the jump case above shows.
  script.SetVerb("screenshot", [&](const std::vector<std::string>& args) { got = args; });
  ASSERT_TRUE(script.Load("screenshot title.png"));
  InputState in;
  script.Advance(kStep, in);
  EXPECT_EQ(got, (std::vector<std::string>{"title.png"}));
}

}  // namespace
}  // namespace alpenglow::engine
