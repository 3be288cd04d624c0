// The battle scene inside the whole game: the scene list opens it for GameMain, it runs on the
// run state's climb, and the game's own loss path takes it to the world map.
#include <gtest/gtest.h>

#include "battle/player_status.h"
#include "data/card_classes.h"
#include "data/condition_enums.h"
#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/result/result_sequence.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using Mode = BattleSequencer::ModeType;

// A usable attack card of the hand.
int AttackSlot(const BattleSequencer& b, const PlayerStatus& ps) {
  for (int i = 0; i < static_cast<int>(ps.CardHand.size()); ++i) {
    const MstCardEntity* c = ps.CardRecord(ps.CardHand[static_cast<size_t>(i)]);
    if (b.CanUse(i) && c != nullptr && c->Category == Card::Category::Attack) return i;
  }
  return -1;
}

TEST(BattleScene, TheGameOpensTheBattleForGameMainOnTheRunStatesClimb) {
  FlowGame g("battle_scene");
  ASSERT_TRUE(g.started());
  g.StartClimb("A00");
  ASSERT_TRUE(g.Open(Util::Scenes::GameMain));
  BattleSequencer* b = nullptr;
  ASSERT_TRUE(g.RunUntil([&] { return (b = BattleSequencer::Inst()) != nullptr; }, 5));
  EXPECT_EQ(b->Mode(), Mode::Introduction);
  EXPECT_EQ(b->GetEnemy()->mLabel, "A00_0");
  EXPECT_TRUE(g.pd().Climb().InBattle);
  // The first battle of a fresh save opens the first tutorial page; the player reads it.
  ASSERT_TRUE(g.RunUntil([&] { return b->Tutorial() != nullptr || b->WaitingForCommand(); }));
  if (BattleTutorialPage* t = b->Tutorial()) {
    while (!t->IsDone) t->Choose("Next");
  }
  ASSERT_TRUE(g.RunUntil([&] { return b->WaitingForCommand(); }));
  ASSERT_TRUE(b->DecideHandCard(AttackSlot(*b, g.ps())));
  ASSERT_TRUE(g.RunUntil([&] { return b->Mode() == Mode::Action; }));
  ASSERT_TRUE(g.RunUntil([&] { return b->Mode() != Mode::Action; }));
  EXPECT_GT(g.pd().Height(), 0);
}

TEST(BattleScene, ALossEndsOnTheWorldMapAfterTheResultScreen) {
  FlowGame g("battle_scene_loss");
  ASSERT_TRUE(g.started());
  for (SaveFlags f : {SaveFlags::TutorialAttack, SaveFlags::TutorialGuard}) g.save().SetFlag(f);
  g.StartClimb("A00");
  ASSERT_TRUE(g.Open(Util::Scenes::GameMain));
  ASSERT_TRUE(g.RunUntil([&] { return BattleSequencer::Inst() != nullptr && BattleSequencer::Inst()->WaitingForCommand(); }));
  g.ps().HP = 1;
  BattleSequencer* b = BattleSequencer::Inst();
  b->GetEnemy()->AddCondition(Condition::Type::EnemyAtkUp, 100);
  ASSERT_TRUE(b->DecideHandCard(AttackSlot(*b, g.ps())));
  ASSERT_TRUE(g.RunUntil([&] { return b->Mode() == Mode::Lose; }));
  EXPECT_NE(b->ResultScreen(), nullptr);
  ASSERT_TRUE(g.RunUntil([&] {
    if (ResultSequence* r = ResultSequence::Current()) {
      for (const FlowChoice& c : r->Choices()) {
        if (c.enabled) {
          r->Choose(c.name);
          break;
        }
      }
    }
    return g.scene() == "WorldMap";
  }, 5000));
}

}  // namespace
}  // namespace alpenglow
