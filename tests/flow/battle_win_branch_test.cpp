// Between rounds and at the ends of a climb: the card reward (how many cards, picking,
// declining, decisions that are not part of the offer), the stones, the next round or the camp,
// the repeated last round of the double boss, the ending, the route branch (twice-tap choice,
// hard route, once per scene) and the loss with its result screen.
#include <gtest/gtest.h>

#include <set>

#include "battle_fixture.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "flow/result/result_sequence.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {
namespace {

using testing::BattleTest;
using testing::CountOf;
using C = Card::Type;

// Fixture for tests that play whole rounds. They set up records first, start the battle, and then
// let the game run by polling, playing a Walk whenever a command is awaited.
class BattleRounds : public BattleTest {
 protected:
  // Plays Walk until the reward window is open.
  bool WinRound() {
    // The condition also does the playing: each poll either finds the window or plays at most one
    // Walk. With no Walk in hand it only waits and does not end the turn, so the decks here
    // consist of Walks. Callers must assert the result, since the wait is bounded.
    return RunUntil([&] {
      if (b().RewardWindow() != nullptr) return true;
      if (b().WaitingForCommand()) {
        const int slot = Slot(C::Walk);
        if (slot >= 0) b().DecideHandCard(slot);
      }
      return false;
    }, 5000);
  }
  // A card needs both a record and its unlock in the save to enter the lottery. The reward test
  // calls this before the battle starts.
  void UnlockCards(std::initializer_list<Card::Type> cards) {
    for (Card::Type c : cards) {
      CardRec(c, 1, 1);
      save().EnableCard(c);
    }
  }
};

// ---- The reward ---------------------------------------------------------------------------

struct RewardCase {
  // Used as the suffix of the generated test name, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  bool unlockMore;    // six cards in the lottery, else only the fallback three
  bool winCardPlus;   // a gear with WinCardPlus
  int addChoice;      // the mountain's AddChoice
  int offered;
};

class BattleReward : public BattleRounds, public ::testing::WithParamInterface<RewardCase> {};

// The offer starts from three cards. The gear adds one, making 4, and AddChoice adds its own
// value, so 2 makes 5. With only the fallback cards, the gear asks for 4 but just 3 different ones
// exist, and the offer stays at 3 instead of repeating a card.
TEST_P(BattleReward, TheOfferHoldsDifferentCardsAsManyAsWantedOrAvailable) {
  const RewardCase& c = GetParam();
  if (c.unlockMore) UnlockCards({C::Stride, C::Stay, C::Heavily, C::Check, C::Skip, C::Whistle});
  Mountain().AddChoice = c.addChoice;
  Round(0, 3);
  if (c.winCardPlus) Gear(Gear::Type::Bell, Gear::SpecialType::WinCardPlus);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk});
  // The gear's record exists before the battle, but the player receives the gear only after the
  // start. Owning it by the time the round is won is enough for the extra card.
  if (c.winCardPlus) ps().Gears.push_back(Gear::Type::Bell);
  ASSERT_TRUE(WinRound());
  const std::vector<UIWin::Item>& items = b().RewardWindow()->Items();
  EXPECT_EQ(static_cast<int>(items.size()), c.offered);
  // A set drops duplicates, so equal sizes prove that all offered types differ.
  std::set<int> distinct;
  for (const UIWin::Item& it : items) distinct.insert(it.Type);
  EXPECT_EQ(distinct.size(), items.size());
  EXPECT_EQ(b().RewardWindow()->title(), "PickOne");
  EXPECT_EQ(b().RewardWindow()->button_text(), "NoPick");
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleReward,
                         ::testing::Values(RewardCase{"plain", true, false, 0, 3},
                                           RewardCase{"winCardPlus", true, true, 0, 4},
                                           RewardCase{"addChoice", true, false, 2, 5},
                                           // Fewer different cards than wanted: the offer is what there is.
                                           RewardCase{"fallbackOnly", false, true, 0, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleRounds, APickedCardJoinsTheDeckAndTheStonesArePaidOut) {
  CardRec(C::Walk).StoneRate = 1.0f;
  Round(0, 3);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(WinRound());
  UIWin* w = b().RewardWindow();
  // Read before the taps, because the window is gone by the time the deck is checked.
  const Card::Type offered = static_cast<Card::Type>(w->Items()[1].Type);
  w->Tap(1);
  EXPECT_EQ(pd().DecidedCard.CardType, C::None);  // the first tap only looks
  w->Tap(1);
  EXPECT_EQ(pd().DecidedCard.CardType, offered);
  // The second tap only records the decision. The deck and the money are checked after the battle
  // has carried it out and reached the next round's introduction.
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  // The offer may contain Walk itself. The deck started with three of them, so picking one gives
  // 4, while any other card is there once.
  EXPECT_EQ(CountOf(ps().Deck, offered), offered == C::Walk ? 4 : 1);
  EXPECT_EQ(ps().Deck_Picked.back(), offered);
  EXPECT_EQ(ps().Money, 3);  // three stones of the Walk that climbed 3
  EXPECT_EQ(b().StonePool(), 0);
  EXPECT_EQ(b().RewardWindow(), nullptr);
}

// The total of 13 is the 3 stones thrown by the winning Walk plus 10 for declining. The deck must
// keep its size.
TEST_F(BattleRounds, DecliningGivesTenStonesWithTheRoundsOtherStones) {
  CardRec(C::Walk).StoneRate = 1.0f;
  Round(0, 3);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(WinRound());
  const size_t deck = ps().Deck.size();
  ASSERT_TRUE(b().RewardWindow()->Choose("Button"));
  EXPECT_FALSE(b().RewardWindow()->Choose("Button"));  // once
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  EXPECT_EQ(ps().Money, 13);
  EXPECT_EQ(ps().Deck.size(), deck);
  EXPECT_EQ(rec.Count("effect:Pop"), 1);
}

TEST_F(BattleRounds, ADecisionThatIsNotPartOfTheOfferIsDropped) {
  Round(0, 3);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(WinRound());
  // The decision is written straight into the player data, past the window. After a few frames the
  // battle must still be in Win with the window open, so that a valid choice remains possible.
  pd().DecideCard(0, C::Kill);
  Frames(5);
  EXPECT_EQ(b().Mode(), Mode::Win);
  EXPECT_NE(b().RewardWindow(), nullptr);
  EXPECT_EQ(CountOf(ps().Deck, C::Kill), 0);
}

// ---- The next round, the camp, the repeated last round and the ending ---------------------

TEST_F(BattleRounds, WinningACampRoundStoresTheMusicPositionAndOpensTheCamp) {
  // The camp follows round index 1, so winning round 0 must lead to the next round and only the
  // second win to the camp.
  Mountain().CampRound0 = 1;
  Round(0, 3);
  Round(1, 3);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(WinRound());
  b().RewardWindow()->Choose("Button");
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  EXPECT_EQ(rec.Count("sound:stopenv 1"), 0);  // round 0 leads to no camp
  ASSERT_TRUE(WinRound());
  // Drops the first win's sounds, so the counts below belong to the way into the camp alone.
  rec.Clear();
  b().RewardWindow()->Choose("Button");
  ASSERT_TRUE(RunUntil([&] { return world->Scene() == "GameCamp"; }));
  EXPECT_EQ(pd().Round(), 2);
  EXPECT_EQ(rec.Count("sound:stopbgm 1"), 2);
  EXPECT_EQ(rec.Count("sound:stopenv 1"), 1);
  EXPECT_TRUE(ps().AutoGears.empty());
}

TEST_F(BattleRounds, TheDoubleBossRepeatsTheLastRoundOnceThenTheEndingOpens) {
  save().player_difficulty[PlayerTypes::Player].Current = ChallengeLevels::DoubleBoss;
  Round(9, 3);
  // The scene is loaded by hand because the climb has to begin at round 9. SetRound comes after
  // MountainReset so that the reset cannot undo it.
  pd().SetMountainLabel("A00");
  pd().MountainReset();
  pd().SetRound(9);
  ps().Deck = {C::Walk, C::Walk, C::Walk};
  ASSERT_TRUE(world->LoadNow("GameMain"));
  Frame();
  ASSERT_TRUE(WinRound());
  // The first win at round 9 does not count as the last one while the repeat is still to come.
  EXPECT_FALSE(b().IsLastWin());
  b().RewardWindow()->Choose("Button");
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  // The round number stays at 9 during the repeat; DoubleBossPhase going to 1 is what tells the
  // two fights apart.
  EXPECT_EQ(pd().Round(), 9);
  EXPECT_EQ(pd().DoubleBossPhase, 1);
  EXPECT_EQ(rec.With("stage:Caption").back(), "stage:Caption ～ Test Hill\u3000MountainTrail ～");
  // WinRound would wait for a reward window, so this loop watches the mode instead. It answers no
  // window, which means that the final win has to reach the ending without a pick.
  ASSERT_TRUE(RunUntil([&] {
    if (b().Mode() == Mode::ToEnding) return true;
    if (b().WaitingForCommand() && Slot(C::Walk) >= 0) b().DecideHandCard(Slot(C::Walk));
    return false;
  }, 5000));
  EXPECT_TRUE(pd().IsAllCleared);
  ASSERT_TRUE(RunUntil([&] { return world->Scene() == "Ending00"; }));
  EXPECT_TRUE(save().IsClearedMountain("A00"));
}

TEST_F(BattleRounds, TheFirstRoundIsNamedLikeTheOthers) {
  StartBattle();
  // Comparing the whole list also fails on a second caption, not just on a wrong text.
  EXPECT_EQ(rec.With("stage:Caption"), std::vector<std::string>{"stage:Caption ～ Test Hill\u3000MountainStart ～"});
}

// ---- The route branch ---------------------------------------------------------------------

class BattleBranch : public BattleRounds {
 protected:
  // The third argument of Round is the branch height; a zero there means no branch. The hard route
  // draws its hazards from a separate deck, labelled like the round's own deck with "B" appended,
  // and that deck is filled here with three equal entries.
  void SetUpHardRound(int round) {
    Round(round, 10, 7);
    Hazard(MstEnemyDeckEntity::GetDeckLabel("T00", round) + "B", K::Slope, 2);
    Hazard(MstEnemyDeckEntity::GetDeckLabel("T00", round) + "B", K::Slope, 2);
    Hazard(MstEnemyDeckEntity::GetDeckLabel("T00", round) + "B", K::Slope, 2);
  }
  // Works like WinRound but stops at the branch window. It does not answer a reward window, so a
  // round won without branching runs into the limit and returns false.
  bool ToBranch() {
    return RunUntil([&] {
      if (b().BranchWindow() != nullptr) return true;
      if (b().WaitingForCommand() && Slot(C::Walk) >= 0) b().DecideHandCard(Slot(C::Walk));
      return false;
    }, 5000);
  }
};

TEST_F(BattleBranch, ARouteIsDecidedByTwoTapsOnItsButton) {
  SetUpHardRound(0);
  Gear(Gear::Type::AtkByCardUse, Gear::SpecialType::AtkPlus, 1);  // the fallback of an empty lottery
  StartBattleOrdered(std::vector<Card::Type>(6, C::Walk));
  ASSERT_TRUE(ToBranch());
  EXPECT_EQ(b().Mode(), Mode::Branch);
  UIBranch* w = b().BranchWindow();
  w->DecideNormal();
  // A tap on the other button moves the selection and does not confirm it: after Normal and then
  // Hard, Hard is selected but still undecided. Only a second tap on the same button decides.
  w->DecideHard();
  Frames(3);
  EXPECT_FALSE(w->IsDone());
  EXPECT_EQ(w->SelectedRoute(), RouteDifficulty::Hard);
  w->DecideHard();
  EXPECT_TRUE(w->IsDone());
  // Choosing a route continues the current round with a new turn, so the mode to wait for is
  // TurnStart and not Introduction.
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  EXPECT_EQ(b().BranchWindow(), nullptr);
  EXPECT_EQ(pd().RouteDifficulty(), RouteDifficulty::Hard);
  EXPECT_EQ(b().GetEnemy()->Difficulty, RouteDifficulty::Hard);
  EXPECT_EQ(rec.Count("sound:bgm Encounter"), 1);
  EXPECT_EQ(rec.Count("panel:EnemySetBranchHP 1"), 1);
  // The promised gear comes with the hard route's top.
  const Gear::Type promised = b().BranchGear();
  ASSERT_NE(promised, Gear::Type::None);
  ASSERT_TRUE(WinRound());
  EXPECT_NE(std::find(ps().Gears.begin(), ps().Gears.end(), promised), ps().Gears.end());
}

TEST_F(BattleBranch, ThePromisedGearAlreadyCountsOnTheStrokeThatReachesTheTop) {
  // A promised stone gear: the stroke that clears the hard route throws its stones at the
  // raised rate (Walk climbs 3: 3 stones at rate 1, 6 with the gear's +1).
  SetUpHardRound(0);
  Gear(Gear::Type::AtkByCardUse, Gear::SpecialType::StoneUpRate).SPValueF = 1.0f;
  CardRec(C::Walk).StoneRate = 1.0f;
  StartBattleOrdered(std::vector<Card::Type>(6, C::Walk));
  ASSERT_TRUE(ToBranch());
  ASSERT_EQ(b().BranchGear(), Gear::Type::AtkByCardUse);
  // Choose decides in one call, unlike DecideHard, which needs two.
  ASSERT_TRUE(b().BranchWindow()->Choose("Hard"));
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  // Forgets the stones thrown on the way to the branch, so that an empty list below would mean
  // that the hard route threw none.
  rec.Clear();
  ASSERT_TRUE(WinRound());
  const std::vector<std::string> thrown = rec.With("stage:Stones");
  ASSERT_FALSE(thrown.empty());
  // Only the last throw is compared, since it belongs to the stroke that reaches the top.
  EXPECT_EQ(thrown.back(), "stage:Stones 6");
}

TEST_F(BattleBranch, TheBranchIsOfferedOncePerSceneEvenWhenALaterRoundHasOne) {
  SetUpHardRound(0);
  // Round 1 gets a complete branch of its own, so a missing branch there can only come from the
  // one already offered in round 0.
  SetUpHardRound(1);
  StartBattleOrdered(std::vector<Card::Type>(6, C::Walk));
  ASSERT_TRUE(ToBranch());
  ASSERT_TRUE(b().BranchWindow()->Choose("Normal"));
  ASSERT_TRUE(WinRound());
  EXPECT_EQ(pd().RouteDifficulty(), RouteDifficulty::Normal);
  b().RewardWindow()->Choose("Button");
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  ASSERT_EQ(pd().Round(), 1);
  bool branched = false;
  ASSERT_TRUE(RunUntil([&] {
    // The flag latches: once any poll has seen Branch mode it stays set, even if the mode has
    // changed by the time the reward opens.
    branched = branched || b().Mode() == Mode::Branch;
    if (b().RewardWindow() != nullptr) return true;
    if (b().WaitingForCommand() && Slot(C::Walk) >= 0) b().DecideHandCard(Slot(C::Walk));
    return false;
  }, 5000));
  EXPECT_FALSE(branched);
  // Still true from the choice in round 0; moving on to the next round does not reset it.
  EXPECT_TRUE(b().RootBranched());
}

// The counterpart to the test above: with a branch height of 0 the round runs through to its
// reward, and RootBranched stays false because no branch was ever offered.
TEST_F(BattleBranch, ARoundWithoutBranchHeightNeverBranches) {
  Round(0, 10, 0);
  StartBattleOrdered(std::vector<Card::Type>(6, C::Walk));
  bool branched = false;
  ASSERT_TRUE(RunUntil([&] {
    branched = branched || b().Mode() == Mode::Branch;
    if (b().RewardWindow() != nullptr) return true;
    if (b().WaitingForCommand() && Slot(C::Walk) >= 0) b().DecideHandCard(Slot(C::Walk));
    return false;
  }, 5000));
  EXPECT_FALSE(branched);
  EXPECT_FALSE(b().RootBranched());
}

// ---- The loss -----------------------------------------------------------------------------

TEST_F(BattleRounds, ALossScoresWithoutTheRoundsStonesAndTheWorldMapFollowsTheResultScreen) {
  CardRec(C::Walk).StoneRate = 1.0f;
  // A height of 100 is far beyond what a single Walk climbs, so the one attack below cannot win
  // the round.
  Round(0, 100, 0, 60);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk, C::Walk});
  // Set after the start, this is the money held before the round's stones. The Walk played below
  // has a stone rate of 1, but the score must still show 7, because stones of a lost round are not
  // paid out.
  ps().Money = 7;
  ASSERT_TRUE(ToCommand());
  PlayAttack(C::Walk);
  ASSERT_EQ(b().Mode(), Mode::Lose);
  ResultSequence* r = b().ResultScreen();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Score().StoneScore, 7);
  EXPECT_EQ(r->Score().CardScore, 40);
  EXPECT_EQ(rec.Count("sound:bgm GiveUp once"), 1);
  EXPECT_EQ(rec.Count("director:Battle_Lose"), 1);
  // The result screen runs by itself beside the loss animation.
  Frames(8 * 60);
  EXPECT_EQ(world->Scene(), "GameMain");
  EXPECT_EQ(rec.Count("stage:ClimberMove Back"), 1);
  EXPECT_EQ(rec.Count("stage:ClimberMove BackRun"), 1);
  EXPECT_EQ(rec.Count("stage:Companion BackRun"), 1);
  // Once the player has answered it, the world map opens.
  ASSERT_TRUE(RunUntil([&] {
    if (world->Scene() == "WorldMap") return true;
    // The sequence is fetched anew on each poll and may be null, in which case the poll does
    // nothing and waits.
    if (ResultSequence* s = ResultSequence::Current()) {
      FlowChoices choices = s->Choices();
      for (const FlowChoice& c : choices) {
        if (c.enabled) {
          s->Choose(c.name);
          // At most one choice is made per poll. Choosing may move the sequence on, so the
          // remaining entries are not used and the next poll asks for a new list.
          break;
        }
      }
    }
    return false;
  }, 20000));
  // The records were not cleared in this test, so the count covers it from the battle's start: the
  // music is stopped once in all.
  EXPECT_EQ(rec.Count("sound:stopbgm 1"), 1);
}

}  // namespace
}  // namespace alpenglow
