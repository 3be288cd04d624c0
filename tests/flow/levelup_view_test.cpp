// The level window as its view reads it: the level shown rises to the level reached once the
// filling ends, and the window's buttons hide while the deck list is open and come back after.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/msg.h"
#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "engine/game_object.h"
#include "flow/result/ui_levelup.h"
#include "sample_cards.h"
#include "shell/scene_registry.h"

namespace alpenglow {
namespace {

using testing::FlowGame;

bool OpenEmptyScene(FlowGame& g) {
  engine::SceneManager& scenes = g.runner().world().scenes();
  if (scenes.IndexOf("LevelUpViewTest") < 0) {
    scenes.Register("LevelUpViewTest", "", [](engine::World& w, const engine::SceneInfo&) { BuildSceneRoots(w); });
  }
  Util::ChangeScene(std::string("LevelUpViewTest"));
  return g.runner().RunUntilScene("LevelUpViewTest", 10);
}

TEST(LevelUpView, TheShownLevelEndsOnTheLevelReached) {
  struct Case {
    int exp;
    int from;
    int to;
  };
  // 100 experience per level in this test's table.
  const Case cases[] = {{0, 1, 1}, {99, 1, 1}, {100, 1, 2}, {250, 1, 3}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(n);
    FlowGame g("levelup_view_" + std::to_string(n++));
    ASSERT_TRUE(g.started());
    FlowGame::Tables().Level.clear();
    for (int level = 1; level <= 8; ++level) g.AddLevel(PlayerTypes::Player, level, 100, sample_card::Strong);
    g.save().PlayerType = PlayerTypes::Player;
    g.save().player_levels[PlayerTypes::Player] = SaveData::PlayerMP{1, 0};
    ASSERT_TRUE(OpenEmptyScene(g));
    UILevelUp* l = UILevelUp::Create(k.exp);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ShownLevel, k.from);  // nothing added yet
    EXPECT_EQ(l->ToLevel, k.to);
    l->Next();  // to the end of the filling
    EXPECT_EQ(l->ShownLevel, k.to);
    EXPECT_FALSE(l->IsDone);
    l->Next();
    EXPECT_TRUE(l->IsDone);
  }
}

// Once the bar has filled, the memo pad slides in and notes what the climb did for the level:
// new finds after a rise, the experience still needed otherwise, and at the top level that the
// memories keep adding up.
TEST(LevelUpView, TheMemoPadNotesWhatTheLevelMeans) {
  struct Case {
    int held_level, held_exp, gain;
    const char* key;
    int still;
  };
  const Case cases[] = {
      {1, 0, 40, "LevelUp_MemoNext", 60}, {1, 50, 80, "LevelUp_MemoRise", 70}, {8, 0, 30, "LevelUp_MemoMax", 0}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    FlowGame g("levelup_memo_" + std::to_string(n++));
    ASSERT_TRUE(g.started());
    FlowGame::Tables().Level.clear();
    for (int level = 1; level <= 8; ++level) g.AddLevel(PlayerTypes::Player, level, 100, sample_card::Strong);
    g.save().PlayerType = PlayerTypes::Player;
    g.save().player_levels[PlayerTypes::Player] = SaveData::PlayerMP{k.held_level, k.held_exp};
    ASSERT_TRUE(OpenEmptyScene(g));
    UILevelUp* l = UILevelUp::Create(k.gain);
    ASSERT_NE(l, nullptr);
    g.runner().RunFrames(2);
    EXPECT_FALSE(l->MemoPadMoved());
    EXPECT_EQ(l->MemoPadText(), "") << "nothing noted while the bar fills";
    l->Next();
    g.runner().RunFrames(3);
    ASSERT_TRUE(l->MemoPadMoved());
    EXPECT_GT(l->MemoPadElapsed(), 0.0f);
    EXPECT_EQ(l->ExpToNext(), k.still);
    Msg::Set(0, k.still);
    const std::string want = Msg::Get(DB::Text(k.key));
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(l->MemoPadText(), want);
  }
}

TEST(LevelUpView, TheButtonsHideWhileTheDeckListIsOpen) {
  FlowGame g("levelup_view_deck");
  ASSERT_TRUE(g.started());
  ASSERT_TRUE(OpenEmptyScene(g));
  UILevelUp* l = UILevelUp::Create(10);
  ASSERT_NE(l, nullptr);
  engine::GameObject* ok = g.runner().world().Find("LevelUpOk");
  engine::GameObject* deck = g.runner().world().Find("LevelUpDeck");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(deck, nullptr);
  EXPECT_TRUE(ok->active_self());
  EXPECT_TRUE(l->Choose("Deck"));
  EXPECT_FALSE(ok->active_self());
  EXPECT_FALSE(deck->active_self());
  EXPECT_FALSE(l->Choose("Next"));  // the list first
  EXPECT_TRUE(l->Choose("DeckClosed"));
  EXPECT_TRUE(ok->active_self());
  EXPECT_TRUE(deck->active_self());
}

}  // namespace
}  // namespace alpenglow
