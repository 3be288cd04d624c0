// The summit's ending scene: the music by mountain, the result screen after the mountain's time
// or at once when the player holds the pointer, and where the game goes after the white fade.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "engine/app.h"
#include "engine/reference_screen.h"
#include "flow/ending/ending_sequence.h"
#include "flow/result/result_sequence.h"
#include "sound/sound_manager.h"

namespace alpenglow {
namespace {

using testing::FlowGame;

// A request that starts with `entry` ("bgm:Clear" matches "bgm:Clear once").
bool Heard(const std::string& entry) {
  const auto& h = SoundManager::Inst().History();
  // Searching backward from position 0 can match just at the start of the string, which makes this
  // a prefix test.
  return std::any_of(h.begin(), h.end(), [&](const std::string& e) { return e.rfind(entry, 0) == 0; });
}

// Climbs the given mountain, marks the climb as cleared and opens the ending. As opened stays
// false on any failure, tests check it before they use EndingSequence::inst().
struct EndingGame {
  explicit EndingGame(const std::string& name, const std::string& mountain) : g(name) {
    if (!g.started()) return;
    g.StartClimb(mountain);
    // Set before the scene opens, so that the ending starts from a finished climb.
    g.pd().IsAllCleared = true;
    opened = g.Open(Util::Scenes::Ending00);
    g.RunFrames(1);
    opened = opened && EndingSequence::inst() != nullptr;
  }
  FlowGame g;
  bool opened = false;
};

TEST(EndingSequence, MusicAndResultTimeFollowTheMountain) {
  struct Case {
    const char* mountain;
    const char* music;
    float resultTime;
  };
  const Case cases[] = {
      {"A00", "bgm:Clear once", EndingSequence::kResultTime},
      {"A10", "bgm:Peak once", EndingSequence::kResultTimeFuji},
      {"A14", "bgm:EndingF once", EndingSequence::kResultTimeStella},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mountain);
    EndingGame e(std::string("ending_time_") + c.mountain, c.mountain);
    ASSERT_TRUE(e.opened);
    EndingSequence* end = EndingSequence::inst();
    EXPECT_FLOAT_EQ(end->ResultTime(), c.resultTime);
    e.g.RunFrames(2);
    EXPECT_TRUE(Heard(c.music));
    EXPECT_TRUE(Heard("env:EnvWind"));
    // Not a moment early, and surely once the time has passed.
    ASSERT_TRUE(e.g.RunUntil([&] { return end->ResultStarted() || end->Elapsed() >= c.resultTime - 0.1f; }, 2000));
    EXPECT_FALSE(end->ResultStarted());
    ASSERT_TRUE(e.g.RunUntil([&] { return end->ResultStarted(); }, 60));
    EXPECT_NE(end->Result(), nullptr);
  }
}

// The result must open within 30 frames, while the hold of one second is still going on. The same
// pointer after 40 more frames shows that the hold did not open another screen.
TEST(EndingSequence, HoldingThePointerOpensTheResultAtOnceAndOnlyOnce) {
  EndingGame e("ending_skip", "A00");
  ASSERT_TRUE(e.opened);
  EndingSequence* end = EndingSequence::inst();
  e.g.runner().game().app().script().Hold(engine::kReferenceCentre, 1.0f);
  ASSERT_TRUE(e.g.RunUntil([&] { return end->ResultStarted(); }, 30));
  EXPECT_LT(end->Elapsed(), 1.0f);
  ResultSequence* first = end->Result();
  e.g.RunFrames(40);  // still held: no second screen
  EXPECT_EQ(end->Result(), first);
}

TEST(EndingSequence, TheDoneResultFadesToWhiteAndLeadsOn) {
  EndingGame e("ending_done", "A00");
  ASSERT_TRUE(e.opened);
  EndingSequence* end = EndingSequence::inst();
  // No input is given here, so the result comes by the clock; 1200 frames are 20 s.
  ASSERT_TRUE(e.g.RunUntil([&] { return end->ResultStarted(); }, 1200));
  // Answer the result's windows as a player would, until the ending leaves.
  const bool left = e.g.RunUntil(
      [&] {
        // The condition also does the playing: each check answers at most one window with its
        // first enabled choice. It asks for the current result every time, since there may be none
        // before or after the windows.
        if (ResultSequence* r = ResultSequence::Current()) {
          for (const FlowChoice& c : r->Choices()) {
            if (c.enabled) {
              r->Choose(c.name);
              // Leaves the loop at once, because choosing may change the list being walked.
              break;
            }
          }
        }
        return e.g.scene() == "WorldMap";
      },
      6000);
  EXPECT_TRUE(left) << "stuck in " << e.g.scene();
}

// Calls EndOfEnding directly, without playing the scene, to cover the choice of the next scene:
// the staff roll for the main summit without a challenge, the all-clear screen once, and otherwise
// the world map.
TEST(EndingSequence, WhereTheEndingLeads) {
  struct Case {
    const char* name;
    const char* mountain;
    ChallengeLevels challenge;
    bool allClearedFlag;
    bool everyMountainCleared;
    const char* scene;
  };
  const Case cases[] = {
      {"main summit at level 0", "A10", ChallengeLevels::None, false, false, "GameStaffRoll"},
      {"main summit at a challenge level", "A10", ChallengeLevels::EarlyBranch, false, false, "WorldMap"},
      {"another mountain", "A03", ChallengeLevels::None, false, false, "WorldMap"},
      {"every mountain, first time", "A14", ChallengeLevels::None, false, true, "AllCleared"},
      {"every mountain, shown before", "A14", ChallengeLevels::None, true, true, "WorldMap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name carries the mountain, the flags and the challenge number, so cases on the same
    // mountain do not share a save: the two on A14 differ by "_f", the two on A10 by the number.
    FlowGame g(std::string("ending_leads_") + c.mountain + (c.allClearedFlag ? "_f" : "") +
               (c.everyMountainCleared ? "_all" : "") + std::to_string(static_cast<int>(c.challenge)));
    ASSERT_TRUE(g.started());
    g.StartClimb(c.mountain);
    SaveData& save = g.save();
    save.player_difficulty[PlayerTypes::Player].Current = c.challenge;
    if (c.allClearedFlag) save.SetFlag(SaveFlags::AllCleared_A);
    // Starts from an empty list, so that the case alone decides what counts as cleared.
    save.mountain_cleared.clear();
    if (c.everyMountainCleared) {
      for (const MstMountainEntity& m : DB::Data()->Mountain) {
        // Labels starting with A are enough for the check below; the companion's mountains stay
        // uncleared.
        if (m.Label[0] == 'A') save.mountain_cleared.push_back(m.Label);
      }
    }
    EXPECT_EQ(EndingSequence::IsAllCleared(save, 0), c.everyMountainCleared);
    EndingSequence::EndOfEnding(g.pd());
    // Ten frames suffice because the white fade belongs to the scene, which is not played here.
    EXPECT_TRUE(g.runner().RunUntilScene(c.scene, 10)) << "went to " << g.scene();
    // The flag ends up set if it was set before or if this ending completed the list. That is what
    // sends the next such ending to the world map instead of the all-clear screen.
    EXPECT_TRUE(save.GetFlag(SaveFlags::AllCleared_A) == (c.allClearedFlag || c.everyMountainCleared));
  }
}

}  // namespace
}  // namespace alpenglow
