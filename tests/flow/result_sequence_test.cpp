// The result screen driven headless through its windows, as the simulator drives it: the score
// saved as the best, the card statistics of the best climb, the levels and one unlock window per
// level reached in order, the top level, and the challenge level the Fuji mountain opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "engine/game_object.h"
#include "flow/challenge/views/challenge_toast.h"
#include "flow/result/game_result.h"
#include "flow/result/result_sequence.h"
#include "flow/result/ui_levelup.h"
#include "flow/result/ui_unlock.h"
#include "shell/scene_registry.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using C = Card::Type;
using State = ResultSequence::State;

// A scene with nothing but its roots, for the result screen to open in.
bool OpenEmptyResultScene(FlowGame& g) {
  engine::SceneManager& scenes = g.runner().world().scenes();
  // The scene is registered only when its name is not known yet, so the function can be called
  // again in the same world.
  if (scenes.IndexOf("FlowResultTest") < 0) {
    scenes.Register("FlowResultTest", "", [](engine::World& w, const engine::SceneInfo&) { BuildSceneRoots(w); });
  }
  Util::ChangeScene(std::string("FlowResultTest"));
  // The change of scene needs frames to take effect. False means the scene was not reached within
  // 10 of them, and the callers assert on it.
  return g.runner().RunUntilScene("FlowResultTest", 10);
}

// A started climb with known levels, height and stones, ready for the result screen. Tests may
// change the run or the save first, then open the empty scene and create the sequence.
struct ResultGame {
  explicit ResultGame(const std::string& name, const std::string& mountain = "T20") : g(name) {
    // A constructor cannot use the fatal assertions, so it stops here and each test asserts that
    // the game started before going on.
    if (!g.started()) return;
    // Levels 1 to 8, 100 experience each; each level unlocks a card, level 2 also a gear.
    FlowGame::Tables().Level.clear();
    const C cards[] = {C::Strong, C::Mind, C::Stretch, C::Staccato, C::Talk, C::Contact, C::Sing, C::Laugh};
    for (int level = 1; level <= 8; ++level) g.AddLevel(PlayerTypes::Player, level, 100, cards[level - 1]);
    // A second record for level 2 with no experience of its own, so the level still costs 100
    // while it unlocks a gear too.
    g.AddLevel(PlayerTypes::Player, 2, 0, C::None, Gear::Type::Lamp);
    // The mountain must be in the tables before the climb starts, and is added only where they
    // lack it.
    if (DB::Mountain(mountain) == nullptr) g.AddMountain(mountain, 2);
    g.StartClimb(mountain);
    g.pd().SetHeight(200);
    g.ps().Money = 25;
  }
  // Runs the screen, answering every window with its first choice; the windows seen in order.
  std::vector<std::string> RunThrough(ResultSequence* r, int maxFrames = 3000) {
    std::vector<std::string> seen;
    // Running out of frames ends the loop without a failure, so a caller that needs the screen to
    // have finished checks IsDone itself.
    for (int i = 0; i < maxFrames && r != nullptr && !r->IsDone(); ++i) {
      g.RunFrames(1);
      EXPECT_FALSE(Util::IsModal()) << "the result windows must not bind the input";
      std::string now;
      // The state alone is not enough: a window is noted only once it exists in its state.
      if (r->state() == State::Result && r->ResultWindow()) now = "result";
      if (r->state() == State::LevelUp && r->LevelUpWindow()) now = "levelup";
      if (r->state() == State::Unlock && r->UnlockWindow()) now = "unlock " + std::to_string(r->UnlockWindow()->level());
      // A window stays open for many frames but is noted once. The level is part of an unlock
      // window's name, so two of them in a row still count as two.
      if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
      // No choices means the screen is busy by itself, and the loop just runs another frame.
      const FlowChoices choices = r->Choices();
      if (!choices.empty()) {
        EXPECT_TRUE(r->Choose(choices.front().name));
      }
    }
    return seen;
  }
  FlowGame g;
};

TEST(ResultScreen, TheScoreIsSavedAsTheBestAndTheLevelsRiseWithUnlocksInOrder) {
  ResultGame t("result_levels");
  ASSERT_TRUE(t.g.started());
  t.g.ps().DicUseCards = {{C::Walk, 4}};
  t.g.ps().DicAttackCards = {{C::Walk, 40}};
  ASSERT_TRUE(OpenEmptyResultScene(t.g));
  ResultSequence* r = ResultSequence::Create();
  ASSERT_NE(r, nullptr);
  const int total = r->Score().TotalScore;
  // Height, 10 for each card and the stones. The cards are all in the deck here; five of them
  // would give 200 + 50 + 25 = 275.
  EXPECT_EQ(total, 200 + 10 * static_cast<int>(t.g.ps().Deck.size()) + 25);
  // These bounds hold up the expectations below: from 200 to 299 points reach level 2 and not
  // level 3. A starting deck of more than seven cards would break them.
  ASSERT_GE(total, 200);
  ASSERT_LT(total, 300);  // two levels of 100 each

  const std::vector<std::string> seen = t.RunThrough(r);
  EXPECT_EQ(seen, (std::vector<std::string>{"result", "levelup", "unlock 1", "unlock 2"}));
  ASSERT_TRUE(r->IsDone());
  // The climb began below level 1, yet the lower level now equals the upper one: it has moved up
  // as the unlock windows were passed.
  EXPECT_EQ(r->LevelFrom(), 2);
  EXPECT_EQ(r->LevelTo(), 2);

  SaveData& save = t.g.save();
  EXPECT_EQ(save.GetMountainScore("T20"), total);
  std::map<C, int> uses;
  save.GetMountainUseCard("T20", uses);
  EXPECT_EQ(uses[C::Walk], 4);
  const SaveData::PlayerMP* mp = save.player_levels.Find(PlayerTypes::Player);
  ASSERT_NE(mp, nullptr);
  EXPECT_EQ(mp->Level, 2);
  EXPECT_EQ(mp->Exp, total - 200);
  EXPECT_TRUE(save.IsEnableCard(C::Strong));
  EXPECT_TRUE(save.IsEnableCard(C::Mind));
  EXPECT_TRUE(save.IsEnableGear(Gear::Type::Lamp));
}

TEST(ResultScreen, OnlyABestClimbOrATieReplacesTheCardStatistics) {
  struct Case {
    const char* name;
    int stored;
    bool replaced;
  };
  // A stored score of -1 stands for "the same as this climb's", which is known only once the
  // sequence exists. 0 leaves the save without a score.
  const Case cases[] = {{"a first score is the best", 0, true},
                        {"a tie counts as the best", -1, true},
                        {"a lower score keeps the old statistics", 100000, false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultGame t("result_best_" + std::to_string(n++));
    ASSERT_TRUE(t.g.started());
    SaveData& save = t.g.save();
    // The old statistics hold only Run and the new ones only Walk, so the card found afterwards
    // tells which set was kept, and a mixture of both would fail.
    save.SetMountainUseCard("T20", std::map<C, int>{{C::Run, 9}});
    t.g.ps().DicUseCards = {{C::Walk, 3}};
    ASSERT_TRUE(OpenEmptyResultScene(t.g));
    ResultSequence* r = ResultSequence::Create();
    ASSERT_NE(r, nullptr);
    const int stored = c.stored < 0 ? r->Score().TotalScore : c.stored;
    // The stored best is written after the sequence is created, so the comparison with it must
    // happen later, while the screen runs.
    if (stored > 0) save.SetMountainScore("T20", stored);
    t.RunThrough(r);
    ASSERT_TRUE(r->IsDone());
    std::map<C, int> uses;
    save.GetMountainUseCard("T20", uses);
    EXPECT_EQ(uses.count(C::Walk) == 1, c.replaced);
    EXPECT_EQ(uses.count(C::Run) == 1, !c.replaced);
    EXPECT_EQ(save.GetMountainScore("T20"), std::max(stored, r->Score().TotalScore));
  }
}

TEST(ResultScreen, TheScoreWindowWaitsThenEndsItsAnimationThenCloses) {
  ResultGame t("result_window");
  ASSERT_TRUE(t.g.started());
  ASSERT_TRUE(OpenEmptyResultScene(t.g));
  ResultSequence* r = ResultSequence::Create();
  ASSERT_NE(r, nullptr);
  t.g.RunFrames(1);
  GameResult* w = r->ResultWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(r->Choices().empty());  // waiting by itself
  EXPECT_FALSE(r->Choose("Next"));
  EXPECT_FALSE(w->ClearLineShown);
  EXPECT_FALSE(w->ChallengeLineShown);
  EXPECT_GE(w->MessageIndex(), 0);
  EXPECT_LT(w->MessageIndex(), 28);
  EXPECT_EQ(w->GameOverInfo[0], "200");
  EXPECT_EQ(w->GameOverInfo[6], std::to_string(r->Score().TotalScore));
  // The window first waits without any choice, then offers Skip while the score counts up, and
  // Next once the count has ended.
  ASSERT_TRUE(t.g.RunUntil([&] { return !r->Choices().empty(); }, 120));
  EXPECT_EQ(r->Choices().front().name, "Skip");
  EXPECT_TRUE(r->Choose("Skip"));
  // Skipping takes effect at once: the choice has changed with no frame run in between.
  EXPECT_EQ(r->Choices().front().name, "Next");
  EXPECT_TRUE(r->Choose("Next"));
  EXPECT_TRUE(w->IsDone);
}

TEST(ResultScreen, AtTheTopLevelTheExperienceKeepsAccumulating) {
  ResultGame t("result_top");
  ASSERT_TRUE(t.g.started());
  // Level 7 with 50 held: any score of 50 or more reaches level 8, the last in the table. What
  // remains after its need of 100 is kept.
  t.g.save().player_levels[PlayerTypes::Player] = {7, 50};
  ASSERT_TRUE(OpenEmptyResultScene(t.g));
  ResultSequence* r = ResultSequence::Create();
  ASSERT_NE(r, nullptr);
  const int total = r->Score().TotalScore;
  // Through the score window to the experience window.
  ASSERT_TRUE(t.g.RunUntil([&] {
    // The condition also acts: it presses through the score window, but leaves the level window
    // untouched so that its first state can be checked.
    if (r->state() == State::Result && !r->Choices().empty()) r->Choose(r->Choices().front().name);
    return r->state() == State::LevelUp && r->LevelUpWindow() != nullptr;
  }));
  UILevelUp* l = r->LevelUpWindow();
  EXPECT_EQ(l->FromLevel, 7);
  EXPECT_EQ(l->ToLevel, 8);
  EXPECT_TRUE(l->Max.empty());
  l->Next();  // to the end of the filling
  EXPECT_FLOAT_EQ(l->Progress(), 1.0f);
  EXPECT_EQ(l->Max, DB::Text("Memory_Max"));
  EXPECT_FLOAT_EQ(l->BarFill, 1.0f);
  // With a score of 275 this is 50 + 275 - 100 = 225.
  EXPECT_EQ(l->ValueSeparate, std::to_string(50 + total - 100));
  // The save already holds the new level and rest while the level window is still open.
  const SaveData::PlayerMP* mp = t.g.save().player_levels.Find(PlayerTypes::Player);
  EXPECT_EQ(mp->Level, 8);
  EXPECT_EQ(mp->Exp, 50 + total - 100);
  const std::vector<std::string> seen = t.RunThrough(r);
  // The list starts at the level window because the score window was closed before the run
  // through.
  EXPECT_EQ(seen, (std::vector<std::string>{"levelup", "unlock 8"}));
}

TEST(ResultScreen, ClearingTheFujiMountainOnTheHighestLevelOpensTheNextOne) {
  struct Case {
    const char* name;
    ChallengeLevels current, max;
    bool cleared;
    // The number of the challenge level that opens, or 0 for none.
    int opened;
  };
  const Case cases[] = {
      {"on the highest level", ChallengeLevels::NormalRouteLong, ChallengeLevels::NormalRouteLong, true, 2},
      {"below the highest level", ChallengeLevels::NormalRouteLong, ChallengeLevels::HighPriceGear, true, 0},
      {"a loss", ChallengeLevels::HighPriceGear, ChallengeLevels::HighPriceGear, false, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultGame t("result_fuji_" + std::to_string(n++), "A10");
    ASSERT_TRUE(t.g.started());
    // Current and highest level go into the save before the sequence is made. Only a clear with
    // both equal opens the next one, here from 1 to 2.
    t.g.save().player_difficulty[PlayerTypes::Player] = {c.current, c.max};
    t.g.pd().IsAllCleared = c.cleared;
    ASSERT_TRUE(OpenEmptyResultScene(t.g));
    ResultSequence* r = ResultSequence::Create();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Score().ClearScore, c.cleared ? 400 : 0);
    ASSERT_TRUE(t.g.RunUntil([&] { return r->ResultWindow() != nullptr && !r->Choices().empty(); }, 120));
    GameResult* w = r->ResultWindow();
    EXPECT_EQ(w->OpenedChallenge(), c.opened);
    EXPECT_EQ(w->ClearLineShown, c.cleared);
    EXPECT_EQ(t.g.save().player_difficulty.Find(PlayerTypes::Player)->Max,
              c.opened > 0 ? static_cast<ChallengeLevels>(c.opened) : c.max);
    UIChallengeToast* toast = UIChallengeToast::Inst();
    if (c.opened > 0) {
      ASSERT_NE(toast, nullptr);
      EXPECT_TRUE(toast->showing());
      EXPECT_EQ(toast->value(), c.opened);
      // Above the result's windows.
      ASSERT_NE(Util::GetModalRoot(), nullptr);
      EXPECT_GT(toast->object().draw_order(), Util::GetModalRoot()->draw_order());
    } else {
      // Where nothing opens, the toast may be absent or merely hidden; both are accepted.
      EXPECT_TRUE(toast == nullptr || !toast->showing());
    }
  }
}

}  // namespace
}  // namespace alpenglow
