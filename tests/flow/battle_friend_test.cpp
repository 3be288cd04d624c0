// The companion: the call through its portrait (double tap, once until it disarms), the calls
// that are refused, what the call does to the hand, and the companion's own moves (skip, talk,
// give-up). Also the tutorial page, which both the page and the battle may destroy.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/card_enums.h"
#include "data/save_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/companion/friend_companion.h"
#include "flow/battle/search_dialog.h"
#include "ui/binder.h"

namespace alpenglow {
namespace {

using testing::BattleTest;
using testing::CountOf;
using C = Card::Type;

class BattleFriend : public BattleTest {};

// ---- Refused calls ------------------------------------------------------------------------

enum class Situation { Allowed, Introduction, NoCallLeft, ItemInProgress, DialogOpen, TutorialOpen, CardDecided, Action };

struct CallCase {
  const char* name;
  Situation situation;
  // What the second tap must return. The test ties the expected count, hand and director cue to
  // that same result.
  bool calls;
};

class BattleFriendCall : public BattleTest, public ::testing::WithParamInterface<CallCase> {};

// Brings the battle into the case's situation and then taps the portrait twice. A refused call has
// to be free of side effects: the count and the hand stay as they were and no cue is played. The
// Introduction case returns early and checks the count alone.
TEST_P(BattleFriendCall, TheCallHappensOnlyWhileTheCommandPhaseWaitsWithACallLeft) {
  MstCardEntity& grope = CardRec(C::Grope);
  grope.Category = Card::Category::Item;
  // Makes deciding Grope open the search dialog that the DialogOpen case needs.
  grope.SearchDeck = 1;
  Round(0, 50);
  Text("Tutorial_0_0", "t");
  MstTutorialEntity page;
  page.Label = "Tutorial_0_0";
  page.Text = "Tutorial_0_0";
  // The record exists in every case, but the page opens just where the save's flags are cleared
  // below. With the flags left in place the other cases reach the command phase without a page in
  // the way.
  data->Tutorial.push_back(page);
  const Situation s = GetParam().situation;
  // The first three cards become the opening hand, so Walk, Food and Grope have to stay in front:
  // the cases below look them up there by type.
  StartBattleOrdered({C::Walk, C::Food, C::Grope, C::Breath, C::Breath, C::Breath, C::ZigZag});
  // Has to finish here, because the shared steps below run on to the command phase, where the same
  // two taps would call.
  if (s == Situation::Introduction) {
    b().TapFriendPortrait();
    EXPECT_FALSE(b().TapFriendPortrait());
    EXPECT_EQ(ps().RestHandChange, 1);
    return;
  }
  // Comes before the run, since the page must already be open when the command phase is reached.
  if (s == Situation::TutorialOpen) save().game_flags.clear();
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Command; }));
  switch (s) {
    case Situation::NoCallLeft: ps().RestHandChange = 0; break;
    case Situation::ItemInProgress:
      ASSERT_TRUE(b().DecideHandCard(Slot(C::Food)));
      // A decided card takes effect in the next step. The CardDecided case leaves this step out on
      // purpose, so that it taps while the decision is still pending.
      b().Step(0.01f);
      ASSERT_TRUE(b().ItemInProgress());
      break;
    case Situation::DialogOpen:
      ASSERT_TRUE(b().DecideHandCard(Slot(C::Grope)));
      b().Step(0.01f);
      ASSERT_NE(b().Dialog(), nullptr);
      break;
    case Situation::TutorialOpen: ASSERT_NE(b().Tutorial(), nullptr); break;
    case Situation::CardDecided: ASSERT_TRUE(b().DecideHandCard(Slot(C::Walk))); break;
    case Situation::Action:
      ASSERT_TRUE(b().DecideHandCard(Slot(C::Walk)));
      b().Step(0.01f);
      ASSERT_EQ(b().Mode(), Mode::Action);
      break;
    default: break;
  }
  // Read after the switch, because the set-up itself may change both; NoCallLeft, for one, has
  // just set the count to 0.
  const std::vector<Card::Type> hand = ps().CardHand;
  const int rest = ps().RestHandChange;
  // The first tap can do no more than arm the portrait, so its result is dropped; the second is
  // the one that may call.
  b().TapFriendPortrait();
  const bool called = b().TapFriendPortrait();
  EXPECT_EQ(called, GetParam().calls);
  // With no call left the count has to stay at 0 and not fall to -1.
  EXPECT_EQ(ps().RestHandChange, called ? rest - 1 : rest);
  if (!called) {
    EXPECT_EQ(ps().CardHand, hand);
  }
  EXPECT_EQ(rec.Count("director:Battle_Command_ChangeCard"), called ? 1 : 0);
}

// The lambda appends the case's name to the test's name, so the names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BattleFriendCall,
                         ::testing::Values(CallCase{"allowed", Situation::Allowed, true},
                                           CallCase{"introduction", Situation::Introduction, false},
                                           CallCase{"noCallLeft", Situation::NoCallLeft, false},
                                           CallCase{"itemInProgress", Situation::ItemInProgress, false},
                                           CallCase{"dialogOpen", Situation::DialogOpen, false},
                                           CallCase{"tutorialOpen", Situation::TutorialOpen, false},
                                           CallCase{"cardDecided", Situation::CardDecided, false},
                                           CallCase{"action", Situation::Action, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- The portrait -------------------------------------------------------------------------

TEST_F(BattleFriend, ThePortraitCallsOnTheSecondTapAndNotAgainUntilItHasDisarmed) {
  // Nine cards cover the opening hand of three and the two hands of three that the calls deal.
  StartBattleOrdered({C::Walk, C::Breath, C::ZigZag, C::Walk, C::Breath, C::ZigZag, C::Walk, C::Walk, C::Walk});
  // Allows two calls, so that the refusals in between come from the portrait's state and not from
  // an empty count.
  ps().RestHandChange = 2;
  ASSERT_TRUE(ToCommand());
  EXPECT_FALSE(b().TapFriendPortrait());  // arms
  EXPECT_TRUE(b().Portrait().Armed());
  EXPECT_TRUE(b().TapFriendPortrait());   // calls
  EXPECT_EQ(ps().RestHandChange, 1);
  EXPECT_FALSE(b().TapFriendPortrait());  // no second call before it disarmed
  Frames(2 * 60);
  EXPECT_FALSE(b().TapFriendPortrait());  // each tap keeps it from disarming
  // The tap above restarted the wait. These 240 frames without a tap are enough to disarm, while
  // the 120 before it were not.
  Frames(4 * 60);
  EXPECT_EQ(b().Portrait().state(), FriendPortrait::State::Idle);
  EXPECT_FALSE(b().TapFriendPortrait());
  EXPECT_TRUE(b().TapFriendPortrait());
  EXPECT_EQ(ps().RestHandChange, 0);
  // Two balloons, never the same line twice in a row.
  const std::vector<std::string> balloons = rec.With("stage:Balloon ChangeCard_");
  // Six taps made two calls, so two balloons also show that the four other taps said nothing.
  ASSERT_EQ(balloons.size(), 2u);
  EXPECT_NE(balloons[0], balloons[1]);
}

TEST_F(BattleFriend, TheCallDealsAFullHandAndSendsEtherealCardsToTheTrash) {
  CardRec(C::ZigZag).Ether = true;
  // The hand takes the deck's two cards; the used pile is empty, so the call reshuffles the old
  // hand back and deals a full hand from it.
  StartBattleOrdered({C::Walk, C::ZigZag, C::Breath, C::Walk, C::Walk});
  ASSERT_TRUE(ToCommand());
  ps().CardUsed.clear();
  ASSERT_EQ(ps().CardHand, (std::vector<Card::Type>{C::Walk, C::ZigZag, C::Breath}));
  b().TapFriendPortrait();
  ASSERT_TRUE(b().TapFriendPortrait());
  // Five cards: three were in hand and two are left in the deck. The call deals those two, then
  // one more from the reshuffled Walk and Breath, which makes three again. ZigZag must be out of
  // that reshuffle, as it went to the trash.
  EXPECT_EQ(ps().CardHand.size(), 3u);
  EXPECT_EQ(CountOf(ps().CardTrash, C::ZigZag), 1);
  // A call does not use up the turn: the player still chooses a card afterwards.
  EXPECT_EQ(b().Mode(), Mode::Command);
  EXPECT_EQ(rec.Count("effect:Info"), 1);
  EXPECT_EQ(rec.Count("stage:Companion Talk"), 1);
  ASSERT_NE(b().Friend(), nullptr);
  EXPECT_TRUE(b().Friend()->talking());
}

TEST_F(BattleFriend, AUsedItemsSlotIsNotPutAwayASecondTime) {
  // Six cards on purpose: after the first hand the deck holds three, exactly the next hand. The
  // call therefore needs no reshuffle, and the used pile can be counted below.
  StartBattleOrdered({C::Food, C::Walk, C::Breath, C::ZigZag, C::Walk, C::Walk});
  ASSERT_TRUE(ToCommand());
  UseItem(Slot(C::Food));
  ASSERT_EQ(CountOf(ps().CardUsed, C::Food), 1);
  b().TapFriendPortrait();
  ASSERT_TRUE(b().TapFriendPortrait());
  // The item went to the used pile when it was used, but its slot is still part of the hand.
  // Putting that slot away again would make this 2 and duplicate the card.
  EXPECT_EQ(CountOf(ps().CardUsed, C::Food), 1);
  EXPECT_EQ(CountOf(ps().CardUsed, C::Walk) + CountOf(ps().CardUsed, C::Breath), 2);
}

TEST_F(BattleFriend, TheCompanionClimberCallsWithoutATalk) {
  // Set before the battle starts, so that the battle is built without a companion object.
  save().PlayerType = PlayerTypes::Friend;
  for (C c : {C::FWalk, C::FZigZag, C::FFood, C::FRelease, C::FWalker}) CardRec(c, 2, 1);
  StartBattleOrdered({C::FWalk, C::FWalk, C::FZigZag, C::FWalk});
  ASSERT_TRUE(ToCommand());
  EXPECT_EQ(b().Friend(), nullptr);
  b().TapFriendPortrait();
  ASSERT_TRUE(b().TapFriendPortrait());
  // With nobody to talk, the call plays its own solo cue and no balloon.
  EXPECT_EQ(rec.Count("director:Battle_Command_ChangeCardSolo"), 1);
  EXPECT_EQ(rec.With("stage:Balloon").size(), 0u);
}

// ---- The tutorial page --------------------------------------------------------------------

struct TutorialCase {
  const char* name;
  bool pageGoesFirst;  // the page destroys itself in a frame the battle skips
};

class BattleTutorial : public BattleTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(BattleTutorial, APageDestroyedByItselfOrByTheBattleIsNeverUsedAfterwards) {
  Text("Tutorial_0_0", "first");
  MstTutorialEntity page;
  page.Label = "Tutorial_0_0";
  page.Text = "Tutorial_0_0";
  data->Tutorial.push_back(page);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk, C::Walk});
  // Cleared after the start and before the command phase, so that the page opens there.
  save().game_flags.clear();
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Command; }));
  BattleTutorialPage* p = b().Tutorial();
  ASSERT_NE(p, nullptr);
  // The page's label is the record's label without its last part: Tutorial_0_0 becomes Tutorial_0.
  EXPECT_EQ(p->label(), "Tutorial_0");
  EXPECT_TRUE(save().GetFlag(SaveFlags::TutorialAttack));  // set when it opens
  Frames(10);
  // The mode is already Command, yet an open page holds back the wait for a card and refuses a
  // decision.
  EXPECT_FALSE(b().WaitingForCommand());
  EXPECT_FALSE(b().DecideHandCard(0));
  engine::GameObject* binder = nullptr;
  if (GetParam().pageGoesFirst) {
    // A binder under the modal root stops the battle's steps while the page's own keep running, so
    // the page is gone before the battle looks at it again.
    binder = &world->world().CreateObject("Dialog", Util::GetModalRoot());
    binder->AddComponent<Binder>();
  }
  ASSERT_TRUE(p->Choose("Next"));
  // Last use of p: the frames that follow may destroy the page, so later checks ask the battle and
  // the world instead.
  EXPECT_TRUE(p->IsDone);
  Frames(3);
  if (binder != nullptr) {
    // The battle has not stepped since, so its reference must turn null by the page's destruction
    // alone.
    EXPECT_EQ(b().Tutorial(), nullptr);  // gone by itself while the battle waited
    world->world().Destroy(binder);
    Frame();
  }
  ASSERT_TRUE(RunUntil([&] { return b().WaitingForCommand(); }, 10));
  EXPECT_EQ(b().Tutorial(), nullptr);
  EXPECT_EQ(world->world().FindObjectOfType<BattleTutorialPage>(true), nullptr);
  EXPECT_TRUE(b().DecideHandCard(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleTutorial,
                         ::testing::Values(TutorialCase{"battleFirst", false}, TutorialCase{"pageFirst", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- The companion's moves ----------------------------------------------------------------

class CompanionMoves : public ::testing::Test {
 protected:
  CompanionMoves() : o(w.CreateObject("Friend")), f(o.AddComponent<CFriend>()) {}
  void Run(float seconds) {
    // The small tolerance keeps rounding in the summed steps from adding one more: Run(1.0f) is 20
    // steps of 0.05.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) f.Step(0.05f);
  }
  // Steps until the move type is `m` (at most `seconds`); whether it got there.
  bool RunUntil(CFriend::MoveType m, float seconds) {
    // The type is tested before stepping, so a move that is already running returns true at once.
    for (float t = 0.0f; t < seconds && f.moveType() != m; t += 0.05f) f.Step(0.05f);
    return f.moveType() == m;
  }
  // The order of these three matters: members are initialized as declared, o is created in w and f
  // is added to o.
  engine::World w;
  engine::GameObject& o;
  CFriend& f;
};

TEST_F(CompanionMoves, WhileSkippingARunIsASkipAndAfterTheSkipTimeItMayRunAgain) {
  // Puts the companion at 2.5, since it stands 2.5 ahead of the given position; the climber then
  // comes to 1.0.
  f.ForceMove(0.0f, true);
  f.SetClimber({f.x() - 1.5f, 1.0f, false});  // within the run distance
  f.NeedSkip();
  EXPECT_TRUE(RunUntil(CFriend::MoveType::Skip, 0.5f));
  EXPECT_FALSE(RunUntil(CFriend::MoveType::Run, 2.0f));
  Run(0.6f);
  EXPECT_FALSE(f.needSkip());
  // Placed again relative to the companion, whose own position may have changed while skipping.
  f.SetClimber({f.x() - 1.5f, 1.0f, false});
  EXPECT_TRUE(RunUntil(CFriend::MoveType::Run, 0.5f));
}

TEST_F(CompanionMoves, ALastWinStretchesARunningSkipOnly) {
  // With no skip running this must not start one.
  f.LastWin();
  EXPECT_FALSE(f.needSkip());
  f.NeedSkip();
  f.LastWin();
  EXPECT_FLOAT_EQ(f.skipTime(), CFriend::kLastWinSkipTime);
}

TEST_F(CompanionMoves, DuringATalkItNeitherMovesNorLooksElsewhere) {
  f.ForceMove(0.0f, true);
  const float x = f.x();
  f.Talk();
  // The same distance makes it run or skip in the test above; here the talk has to win.
  f.SetClimber({x - 1.5f, 1.0f, false});
  Run(1.9f);
  EXPECT_FLOAT_EQ(f.x(), x);
  EXPECT_EQ(f.moveType(), CFriend::MoveType::Talk);
  // The talk thus ends between 1.9 and 2.4 seconds after it began.
  Run(0.5f);
  EXPECT_NE(f.moveType(), CFriend::MoveType::Talk);
}

TEST_F(CompanionMoves, TheGiveUpAnimationWaitsAtLeastItsTimeAndPlaysOnce) {
  f.ForceMove(0.0f, true);
  f.GiveUp();
  Run(1.0f);
  EXPECT_FALSE(f.giveUpPlayed());
  Run(1.0f);
  EXPECT_TRUE(f.giveUpPlayed());
  // Taken once the animation has played. Two more seconds must add nothing, which a check of the
  // name alone would not show.
  const int count = f.animCount();
  Run(2.0f);
  EXPECT_EQ(f.animCount(), count);
  EXPECT_EQ(f.anim(), "GiveUp");
}

TEST_F(CompanionMoves, ItStandsAheadOfTheClimberAndGoesBackWhenTold) {
  f.ForceMove(10.0f, true);
  EXPECT_FLOAT_EQ(f.x(), 12.5f);
  f.Move(CFriend::MoveType::BackRun, false);
  EXPECT_EQ(f.moveType(), CFriend::MoveType::BackRun);
  Run(1.0f);
  // Going back means a falling x, shown with the walking animation although the move is a run.
  EXPECT_LT(f.x(), 12.5f);
  EXPECT_EQ(f.anim(), "WalkLoop");
}

}  // namespace
}  // namespace alpenglow
