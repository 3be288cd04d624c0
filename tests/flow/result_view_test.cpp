// The score window's lines and their count-up: which lines show, in what order, that every count
// climbs without passing its value and lands on the rules' score when the animation ends, and
// how a press reaches the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal_camp_fixture.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "flow/result/game_result.h"
#include "flow/result/views/result_view.h"
#include "shell/scene_registry.h"

namespace alpenglow {
namespace {

CScoreCalculater Score() {
  CScoreCalculater s;
  s.Height = 200;
  s.CardScore = 100;
  s.GearScore = 80;
  s.StoneScore = 25;
  s.ClearScore = 400;
  s.ChallengeScore = 80;
  s.TotalScore = 885;
  return s;
}

TEST(ResultView, TheLinesFollowTheClimbAndTheChallenge) {
  struct Case {
    bool clear, challenge;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {false, false, {"Result_Height", "Result_Card", "Result_Gear", "Result_Stone", "Result_Total"}},
      {true, false, {"Result_Height", "Result_Card", "Result_Gear", "Result_Stone", "Result_Clear", "Result_Total"}},
      {false, true, {"Result_Height", "Result_Card", "Result_Gear", "Result_Stone", "Result_Challenge", "Result_Total"}},
      {true, true,
       {"Result_Height", "Result_Card", "Result_Gear", "Result_Stone", "Result_Clear", "Result_Challenge", "Result_Total"}},
  };
  for (const Case& c : cases) {
    const std::vector<ResultLine> lines = ResultLines(Score(), c.clear, c.challenge);
    std::vector<std::string> keys;
    for (const ResultLine& l : lines) keys.push_back(l.LabelKey);
    EXPECT_EQ(keys, c.keys) << c.clear << c.challenge;
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().IsTotal);
    EXPECT_EQ(lines.back().Value, 885);
    EXPECT_EQ(lines.front().Value, 200);
  }
}

TEST(ResultView, EveryCountClimbsToItsValueAndEndsOnIt) {
  struct Case {
    int value;
    int lines;
    float length;
  };
  const Case cases[] = {{885, 7, 2.0f}, {405, 5, 2.0f}, {0, 5, 2.0f}, {7, 6, 1.0f}, {123456, 7, 2.0f}, {52, 1, 0.5f}};
  for (const Case& c : cases) {
    for (int line = 0; line < c.lines; ++line) {
      SCOPED_TRACE(std::to_string(c.value) + " line " + std::to_string(line));
      EXPECT_EQ(ResultCountedValue(c.value, line, c.lines, 0.0f, c.length), 0);
      int last = 0;
      for (int frame = 0; frame <= 200; ++frame) {
        const float t = c.length * static_cast<float>(frame) / 200.0f;
        const int v = ResultCountedValue(c.value, line, c.lines, t, c.length);
        EXPECT_GE(v, last);
        EXPECT_LE(v, c.value);
        last = v;
      }
      EXPECT_EQ(ResultCountedValue(c.value, line, c.lines, c.length, c.length), c.value);
      // A skip jumps past the end: the exact value, fully shown.
      EXPECT_EQ(ResultCountedValue(c.value, line, c.lines, c.length + 5.0f, c.length), c.value);
      EXPECT_FLOAT_EQ(ResultLineAlpha(line, c.lines, c.length, c.length), 1.0f);
    }
    // The lines start one after another and the last one lands as the animation ends.
    for (int line = 1; line < c.lines; ++line) {
      EXPECT_GT(ResultLineStart(line, c.lines, c.length), ResultLineStart(line - 1, c.lines, c.length));
    }
    EXPECT_LE(ResultLineStart(c.lines - 1, c.lines, c.length) + ResultLineCount(c.length), c.length + 1e-4f);
  }
}

}  // namespace
}  // namespace alpenglow

// The score window's press as the player gives it: a held pointer presses once (it ends the count
// and no more), the next press closes the window; Enter and Space press too.
namespace alpenglow {
namespace {

bool OpenScoreScene(testing::FlowGame& g) {
  engine::SceneManager& scenes = g.runner().world().scenes();
  if (scenes.IndexOf("ResultViewTest") < 0) {
    scenes.Register("ResultViewTest", "", [](engine::World& w, const engine::SceneInfo&) { BuildSceneRoots(w); });
  }
  Util::ChangeScene(std::string("ResultViewTest"));
  return g.runner().RunUntilScene("ResultViewTest", 10);
}

TEST(ResultView, AHeldPointerPressesOnceAndKeysPressToo) {
  struct Case {
    const char* how;  // "pointer", "Return", "Space"
  };
  const Case cases[] = {{"pointer"}, {"Return"}, {"Space"}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    testing::FlowGame g("result_view_press_" + std::to_string(n++));
    ASSERT_TRUE(g.started());
    ASSERT_TRUE(OpenScoreScene(g));
    GameResult* r = GameResult::Create(Score());
    ASSERT_NE(r, nullptr);
    g.RunUntil([&] { return !r->Waiting(); }, 120);
    engine::InputState& in = g.runner().world().input();
    const std::string how = k.how;
    auto press = [&] {
      if (how == "pointer") {
        in.MovePointer(engine::kReferenceCentre);
        in.PressPointer();
      } else {
        in.PressKey(engine::KeyFromName(how));
      }
    };
    auto release = [&] {
      if (how == "pointer") {
        in.ReleasePointer();
      } else {
        in.ReleaseKey(engine::KeyFromName(how));
      }
    };
    press();
    g.RunFrames(20);  // held all along
    EXPECT_TRUE(r->AnimationEnded());
    EXPECT_FALSE(r->IsDone);
    EXPECT_EQ(ResultCountedValue(885, 6, 7, r->AnimTime(), r->ResultAnimLength), 885);
    release();
    g.RunFrames(1);
    EXPECT_FALSE(r->IsDone);
    press();
    g.RunFrames(1);
    EXPECT_TRUE(r->IsDone);
    release();
  }
}

}  // namespace
}  // namespace alpenglow
