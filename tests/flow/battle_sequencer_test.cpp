// The battle's mode machine: the timings of its modes at any frame length, the action's
// timeline (the card is resolved exactly once), what follows an action (loss first, win, branch,
// next turn), the double music start and the frames the driver skips while a window binds input.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/card_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_action_timeline.h"
#include "flow/battle/search_dialog.h"
#include "flow/result/result_sequence.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "ui/binder.h"
#include "ui/config/config_place.h"

namespace alpenglow {
namespace {

using testing::BattleTest;
using testing::CountOf;
using Ev = ActionTimeline::Event;
using C = Card::Type;

// ---- The timeline alone -------------------------------------------------------------------

struct TimelineCase {
  const char* name;
  // Their sum has to reach the decision, or the last events are missing. The shortest lists used
  // here last 3.0 seconds.
  std::vector<float> frames;  // frame lengths
};

class ActionTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

// Feeds the frames to one timeline and notes each event with the time at which it was handed out.
// Comparing the whole list covers order, omissions and repeats at once.
TEST_P(ActionTimelineTest, EveryEventFiresOnceInOrderWhateverTheFrames) {
  ActionTimeline t;
  std::vector<Ev> fired;
  std::vector<float> at;
  float e = 0.0f;
  for (float dt : GetParam().frames) {
    // Advance takes the time since the action began, not the length of the frame, so the lengths
    // are summed here.
    e += dt;
    const ActionTimeline::Due due = t.Advance(e);
    // One call may hand out several events: a single frame of 3.5 seconds returns all five, still
    // in order.
    for (int i = 0; i < due.count; ++i) {
      fired.push_back(due.events[static_cast<size_t>(i)]);
      at.push_back(e);
    }
  }
  ASSERT_EQ(fired, (std::vector<Ev>{Ev::AttackAnim, Ev::ClimberMotion, Ev::Resolve, Ev::WinCamera, Ev::Decide}));
  // Thresholds are never fired early.
  EXPECT_GE(at[1], ActionTimeline::kMotionAt);
  // The resolution, at[2], is left out because it has no time of its own: it follows the motion by
  // a frame, or comes with the camera if that is reached first.
  EXPECT_GE(at[3], ActionTimeline::kWinCameraAt);
  EXPECT_GE(at[4], ActionTimeline::kDecideAt);
  EXPECT_EQ(t.FiredCount(), 5);
  // Negative means that nothing is left to fire; 0 would mean that the next event is due in the
  // next frame.
  EXPECT_LT(t.SecondsToNext(e), 0.0f);
}

// Gives n equal frames: 200 of 1/60 second last about 3.33 seconds, 31 of 0.1 last 3.1.
std::vector<float> Repeat(float dt, int n) { return std::vector<float>(static_cast<size_t>(n), dt); }

INSTANTIATE_TEST_SUITE_P(
    Frames, ActionTimelineTest,
    ::testing::Values(TimelineCase{"steady60", Repeat(1.0f / 60.0f, 200)}, TimelineCase{"steps01", Repeat(0.1f, 31)},
                      TimelineCase{"oneLongFrame", {3.5f}}, TimelineCase{"motionLate", {0.1f, 2.4f, 0.6f}},
                      TimelineCase{"pastCamera", {1.3f, 1.0f, 1.0f}}, TimelineCase{"exactThresholds", {1.25f, 1.0f, 0.75f}},
                      TimelineCase{"firstFrameAtDecide", {3.0f}}, TimelineCase{"twoHalves", {1.5f, 1.5f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ActionTimeline, TheResolutionWaitsOneFrameAfterTheMotionUnlessTheFrameReachesTheCamera) {
  ActionTimeline t;
  // Takes the attack animation out of the way, so that the next call returns the motion alone.
  t.Advance(0.01f);
  ActionTimeline::Due d = t.Advance(1.3f);
  ASSERT_EQ(d.count, 1);
  EXPECT_EQ(d.events[0], Ev::ClimberMotion);
  // The resolution waits for a frame and not for a time, hence 0 although it has not fired.
  EXPECT_EQ(t.SecondsToNext(1.3f), 0.0f);
  d = t.Advance(1.31f);
  ASSERT_EQ(d.count, 1);
  EXPECT_EQ(d.events[0], Ev::Resolve);
  EXPECT_FLOAT_EQ(t.SecondsToNext(1.31f), ActionTimeline::kWinCameraAt - 1.31f);
}

// ---- Mode timings -------------------------------------------------------------------------

class BattleModes : public BattleTest {};

struct TimingCase {
  const char* name;
  float dt;
};

class BattleTimings : public BattleTest, public ::testing::WithParamInterface<TimingCase> {};

// A mode ends with the first step that reaches its time, so it may run over by less than one
// frame. With steps of 0.5 the measured time lies between the constant and the constant plus 0.5.
TEST_P(BattleTimings, IntroductionAndTurnStartLastTheirTimeAtAnyFrameLength) {
  StartBattle();
  const float dt = GetParam().dt;
  float t = 0.0f;
  // The limit of 10 seconds turns a mode that does not end into a failed check instead of an
  // endless loop.
  while (b().Mode() == Mode::Introduction && t < 10.0f) {
    b().Step(dt);
    t += dt;
  }
  EXPECT_EQ(b().Mode(), Mode::TurnStart);
  EXPECT_GE(t + 1e-4f, BattleSequencer::kIntroductionTime);
  EXPECT_LT(t, BattleSequencer::kIntroductionTime + dt + 1e-4f);
  // Counted from zero again: the part of the last step that went beyond the introduction must not
  // shorten the turn start.
  t = 0.0f;
  while (b().Mode() == Mode::TurnStart && t < 10.0f) {
    b().Step(dt);
    t += dt;
  }
  EXPECT_EQ(b().Mode(), Mode::Command);
  EXPECT_GE(t + 1e-4f, BattleSequencer::kTurnStartTime);
  EXPECT_LT(t, BattleSequencer::kTurnStartTime + dt + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Frames, BattleTimings,
                         ::testing::Values(TimingCase{"f60", 1.0f / 60.0f}, TimingCase{"f10", 0.1f},
                                           TimingCase{"half", 0.5f}, TimingCase{"long", 2.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The attack card of a turn is resolved exactly once, whatever the action's frames.
class BattleActionFrames : public BattleTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(BattleActionFrames, TheCardIsResolvedExactlyOnce) {
  // Leaves the enemy alive after Walk's 3 damage, so the action leads to the next turn and not to
  // a win.
  Round(0, 50);
  StartBattleOrdered({C::Walk, C::Walk, C::Walk, C::Breath, C::ZigZag, C::Food});
  ASSERT_TRUE(ToCommand());
  const int slot = Slot(C::Walk);
  ASSERT_GE(slot, 0);
  ASSERT_TRUE(b().DecideHandCard(slot));
  // Carries the decided card into the action. The step is kept tiny so that the case's own frames
  // still decide how the timeline is cut up.
  b().Step(0.01f);
  ASSERT_EQ(b().Mode(), Mode::Action);
  const int hp = b().GetEnemy()->HP;
  // Cleared after the action has begun, so the counts below cover the case's frames alone.
  rec.Clear();
  // The frames have to end after the decision but before the turn start is over, since the mode is
  // checked right after them.
  for (float dt : GetParam().frames) b().Step(dt);
  EXPECT_EQ(b().Mode(), Mode::TurnStart);
  EXPECT_EQ(ps().DicUseCards[C::Walk], 1);
  // Walk takes 3 off the enemy; a second resolution would show here as 6.
  EXPECT_EQ(b().GetEnemy()->HP, hp - 3);
  EXPECT_EQ(rec.Count("director:Battle_Action Walk"), 1);
  EXPECT_EQ(rec.Count("stage:ClimberMove Walk"), 1);
  // Turns count from 0, so one finished action gives 1.
  EXPECT_EQ(b().Turn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, BattleActionFrames,
                         ::testing::Values(TimelineCase{"steady60", Repeat(1.0f / 60.0f, 200)},
                                           TimelineCase{"oneLongFrame", {3.5f}},
                                           TimelineCase{"motionLate", {0.1f, 2.4f, 0.6f}},
                                           TimelineCase{"firstFrameAtDecide", {3.0f}}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- After the action ---------------------------------------------------------------------

TEST_F(BattleModes, AnActionThatEmptiesBothLivesIsALoss) {
  Round(0, 3, 0, 60);  // a hazard of 60 against 50 life
  // All cards are Walk, so the hand holds one however the deck is ordered. Its 3 damage matches
  // the enemy's life, which empties both lives in the same action.
  StartBattle({C::Walk, C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(ToCommand());
  ASSERT_TRUE(b().DecideHandCard(Slot(C::Walk)));
  // Stops at whatever mode follows the action, so a wrong outcome fails the check for Lose below
  // and not this wait.
  ASSERT_TRUE(RunUntil([&] { return b().Mode() != Mode::Command && b().Mode() != Mode::Action; }));
  EXPECT_LE(ps().HP, 0);
  EXPECT_LE(b().GetEnemy()->HP, 1);  // revived to 1 by the loss
  EXPECT_EQ(b().Mode(), Mode::Lose);
  EXPECT_FALSE(b().IsLastWin());
  EXPECT_TRUE(HasLog("プレイヤー死亡"));
}

// The settings window's give-up: the round ends as a loss that the result screen scores, and
// the world map follows; once the round is decided it changes nothing.
TEST_F(BattleModes, GivingUpFromTheSettingsIsALossScoredBeforeTheWorldMap) {
  Round(0, 3);
  StartBattle({C::Walk, C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(ToCommand());
  ASSERT_TRUE(ConfigHooks::Get().give_up);
  ConfigHooks::Get().give_up();
  EXPECT_EQ(b().Mode(), Mode::Lose);
  EXPECT_NE(b().ResultScreen(), nullptr);
  EXPECT_EQ(rec.Count("stage:Settings hide"), 1);
  // The mode would read Lose either way; the sequence number shows whether the mode was entered a
  // second time.
  const int sequence = b().ModeSequence();
  ConfigHooks::Get().give_up();  // already lost: nothing more
  EXPECT_EQ(b().ModeSequence(), sequence);
  // Answer the result screen's windows as a player would.
  const bool left = RunUntil(
      [&] {
        // There may be no result screen yet, or none any more. One enabled choice is made per
        // poll, and the loop is left at once because the answer may change the list it walks.
        if (ResultSequence* r = ResultSequence::Current()) {
          for (const FlowChoice& c : r->Choices()) {
            if (c.enabled) {
              r->Choose(c.name);
              break;
            }
          }
        }
        return world->Scene() == "WorldMap";
      },
      60 * 60);
  ASSERT_TRUE(left) << "stuck in " << world->Scene();
  EXPECT_FALSE(ConfigHooks::Get().give_up) << "the hook left with the battle";
}

TEST_F(BattleModes, AWonRoundOffersTheRewardAndTheNextRoundFollowsInTheSameScene) {
  Round(0, 3);
  StartBattle({C::Walk, C::Walk, C::Walk, C::Walk});
  // Kept to show later that the next round runs on the same sequencer and not on a new scene's.
  BattleSequencer* first = &b();
  ASSERT_TRUE(ToCommand());
  ASSERT_TRUE(b().DecideHandCard(Slot(C::Walk)));
  ASSERT_TRUE(RunUntil([&] { return b().RewardWindow() != nullptr; }));
  EXPECT_EQ(b().Mode(), Mode::Win);
  EXPECT_TRUE(HasLog("敵死亡"));
  EXPECT_EQ(rec.Count("director:Battle_Win"), 1);
  // This button declines the reward, which is why the money below is exactly the stones paid for
  // declining.
  ASSERT_TRUE(b().RewardWindow()->Choose("Button"));
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::Introduction; }));
  EXPECT_EQ(&b(), first);
  EXPECT_EQ(pd().Round(), 1);
  // The turn count starts over with the round, while the round itself went from 0 to 1.
  EXPECT_EQ(b().Turn(), 0);
  EXPECT_EQ(ps().Money, BattleSequencer::kDeclineStones + 0);
}

TEST_F(BattleModes, TheSceneStartsTheRoundMusicTwiceSoTheSecondCueOfTheSetPlays) {
  // Has to be set before the battle starts, as both music starts happen during the start.
  data->BgmSet.front().B = "CueB";
  StartBattle();
  // Comparing the whole list also rules out a third start and a repeated first cue.
  EXPECT_EQ(rec.With("sound:bgm"), (std::vector<std::string>{"sound:bgm CueA", "sound:bgm CueB"}));
  EXPECT_TRUE(save().IsPlayedBgm("CueA"));
  EXPECT_TRUE(save().IsPlayedBgm("CueB"));
}

// ---- Windows that bind input pause the driver; the others do not ---------------------------

enum class Window { SearchDialog, BinderUnderModalRoot, BinderElsewhere, RewardWindow, BranchWindow };

struct PauseCase {
  const char* name;
  Window window;
  // Expected of both the modal check and the battle's clock, so the two cannot drift apart.
  bool pauses;
};

class BattlePause : public BattleTest, public ::testing::WithParamInterface<PauseCase> {};

// Opens one window, compares the battle's clock before and after ten frames, then destroys the
// window and checks that the clock runs on. That last part holds for every case, so a window
// cannot leave a pause behind.
TEST_P(BattlePause, OnlyWindowsThatBindInputUnderTheModalRootStopTheClock) {
  StartBattle();
  Frame();
  engine::World& w = world->world();
  engine::GameObject* opened = nullptr;
  switch (GetParam().window) {
    case Window::SearchDialog:
      // No binder is added here: the dialog has to bind the input by itself.
      opened = &SearchDialog::CreateDialog(w, SearchDialog::Type::SearchDeck, ps(), 1, {}, {})->object();
      break;
    case Window::BinderUnderModalRoot:
      opened = &w.CreateObject("Dialog", Util::GetModalRoot());
      opened->AddComponent<Binder>();
      break;
    case Window::BinderElsewhere:
      // Differs from the case above in the parent alone, which shows that a binder counts by where
      // it hangs.
      opened = &w.CreateObject("Dialog", Util::GetUIRoot());
      opened->AddComponent<Binder>();
      break;
    case Window::RewardWindow:
      opened = &UIWin::Create(w)->object();
      opened->GetComponent<UIWin>()->SetupWin({C::Walk}, {});
      break;
    case Window::BranchWindow:
      opened = &UIBranch::Create(w)->object();
      break;
  }
  EXPECT_EQ(Util::IsModal(), GetParam().pauses);
  const float before = b().Elapsed();
  Frames(10);
  if (GetParam().pauses) {
    EXPECT_FLOAT_EQ(b().Elapsed(), before);
    // The idle time must stand still as well, not just the elapsed time.
    EXPECT_EQ(b().IdleSeconds(), 0.0f);
  } else {
    EXPECT_GT(b().Elapsed(), before);
  }
  w.Destroy(opened);
  // Gives the destroyed window a frame to go before the modal state is read.
  Frame();
  EXPECT_FALSE(Util::IsModal());
  const float after = b().Elapsed();
  Frame();
  EXPECT_GT(b().Elapsed(), after);
}

INSTANTIATE_TEST_SUITE_P(Windows, BattlePause,
                         ::testing::Values(PauseCase{"searchDialog", Window::SearchDialog, true},
                                           PauseCase{"binderUnderModalRoot", Window::BinderUnderModalRoot, true},
                                           PauseCase{"binderElsewhere", Window::BinderElsewhere, false},
                                           PauseCase{"rewardWindow", Window::RewardWindow, false},
                                           PauseCase{"branchWindow", Window::BranchWindow, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace alpenglow
