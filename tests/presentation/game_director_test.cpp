/*
 * Drives the director with game events and compares what it asks of a recording animator and a
 * recording companion. The fixture wires the director to a small run state through callbacks, so a
 * test sets health, the climber and the random draw, then calls an event or lets frames pass. A
 * table covers the immediate reaction to events. The remaining tests cover the timed idle fidget,
 * the pinch flag, the companion lookup, the end-of-animation query and the shared instance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/card_enums.h"
#include "presentation/game_director.h"
#include "recording_animator.h"

namespace alpenglow::presentation {
namespace {

using Ev = GameDirector::EventType;
using testing::Fade;
using testing::RecordingAnimator;
using testing::RecordingCompanion;

struct RunState {
  bool companion_climber = false;
  int hp = 30;
  int mhp = 30;
  float r = 0.0f;  // every random draw
};

// The callbacks capture this and read run when they are called, so a fixture must stay where it
// was built. The director is declared last and is therefore destroyed before the recorders it
// points to.
struct Fixture {
  RunState run;
  RecordingAnimator anim;
  RecordingCompanion buddy;
  // Optional because the context is put together in the constructor body, before the director can
  // be made.
  std::optional<GameDirector> director;

  explicit Fixture(RunState r, bool with_buddy = true) : run(r) {
    GameDirector::Context c;
    c.climber_is_companion = [this] { return run.companion_climber; };
    c.hp = [this] { return run.hp; };
    c.max_hp = [this] { return run.mhp; };
    c.random01 = [this] { return run.r; };
    director.emplace(c);
    director->UpdatePlayer(&anim, with_buddy ? &buddy : nullptr);
  }
};

// Builds a card with just the fields these tests set: the type, which can set off a companion
// reaction, and the motions for getting ready and for use.
MstCardEntity CardWith(Card::Type type, std::string ready, std::string use) {
  MstCardEntity c;
  c.Type = type;
  c.ReadyMotionName = std::move(ready);
  c.UseMotionName = std::move(use);
  return c;
}

// One row of the event table. The clip length is what the fake animator reports, and the fades and
// companion calls are the complete expected output in order.
struct EventCase {
  const char* name;
  RunState run;
  Ev ev;
  std::optional<MstCardEntity> card;
  float clip_length;
  std::vector<Fade> fades;
  std::vector<std::string> buddy;
};

// Where a fade is set in seconds, it is divided by the current clip's length to get the fraction
// the animator wants. Thinking takes 0.4 s: 0.4 / 2 gives 0.2 and 0.4 / 0.8 gives 0.5. With a clip
// length of zero there is nothing to divide by, so the 0.4 is passed on as fixed time. Camp gear
// does the same with 0.15 s, giving 0.1 for a 1.5 s clip.
TEST(GameDirector, EventTable) {
  const Card::Type plain = Card::Type::Walk;
  const RunState normal{};
  const RunState pinch{false, 9, 30, 0.0f};   // 9 < 30 / 3
  const RunState edge{false, 10, 30, 0.0f};   // 10 is not below 10
  const RunState solo{true, 30, 30, 0.0f};
  const RunState soloPinch{true, 3, 30, 0.0f};
  const EventCase cases[] = {
      {"think", normal, Ev::Battle_Command_Think, std::nullopt, 2.0f, {{"IdleReady", 0.2f, false}}, {}},
      {"think in a pinch", pinch, Ev::Battle_Command_Think, std::nullopt, 2.0f, {{"IdlePinch", 0.2f, false}}, {}},
      {"think at a third", edge, Ev::Battle_Command_Think, std::nullopt, 2.0f, {{"IdleReady", 0.2f, false}}, {}},
      {"think, companion climber in a pinch", soloPinch, Ev::Battle_Command_Think, std::nullopt, 0.8f, {{"IdlePinch2", 0.5f, false}}, {}},
      {"think without a clip", normal, Ev::Battle_Command_Think, std::nullopt, 0.0f, {{"IdleReady", 0.4f, true}}, {}},
      {"decide", normal, Ev::Battle_Command_Decide, CardWith(plain, "Ready", "Walk"), 2.0f, {{"Ready", 0.0f, false}}, {}},
      {"decide without a ready motion", normal, Ev::Battle_Command_Decide, CardWith(plain, "", "Walk"), 2.0f, {}, {}},
      {"decide the friend card", normal, Ev::Battle_Command_Decide, CardWith(Card::Type::Friend, "Ready", "Walk"), 2.0f,
       {{"Ready", 0.0f, false}}, {"FriendAnime"}},
      {"friend card without a ready motion", normal, Ev::Battle_Command_Decide, CardWith(Card::Type::Friend, "", "Walk"), 2.0f, {}, {}},
      {"decide without a card", normal, Ev::Battle_Command_Decide, std::nullopt, 2.0f, {}, {}},
      {"use item", normal, Ev::Battle_Command_UseItem, CardWith(plain, "", "Eat"), 2.0f, {{"Eat", 0.0f, false}}, {}},
      {"use thanks", normal, Ev::Battle_Command_UseItem, CardWith(Card::Type::Thanks, "", "UseItem"), 2.0f,
       {{"UseItem", 0.0f, false}}, {"ThanksAnime"}},
      {"use ale", normal, Ev::Battle_Command_UseItem, CardWith(Card::Type::Ale, "", "Shout"), 2.0f, {{"Shout", 0.0f, false}}, {"AleAnime"}},
      {"item without a motion", normal, Ev::Battle_Command_UseItem, CardWith(Card::Type::Thanks, "", ""), 2.0f, {}, {}},
      {"change card", normal, Ev::Battle_Command_ChangeCard, std::nullopt, 2.0f, {{"Talk", 0.0f, false}}, {}},
      {"change card solo", solo, Ev::Battle_Command_ChangeCardSolo, std::nullopt, 2.0f, {{"Clear2", 0.075f, false}}, {}},
      {"action", normal, Ev::Battle_Action, CardWith(plain, "Ready", "RunState"), 2.0f, {{"RunState", 0.15f, false}}, {}},
      {"action without a motion", normal, Ev::Battle_Action, CardWith(plain, "Ready", ""), 2.0f, {}, {}},
      {"action without a card", normal, Ev::Battle_Action, std::nullopt, 2.0f, {}, {}},
      {"win", normal, Ev::Battle_Win, std::nullopt, 2.0f, {{"Clear", 0.075f, true}}, {"Clear"}},
      {"win solo", solo, Ev::Battle_WinSolo, std::nullopt, 2.0f, {{"Clear2", 0.15f, false}}, {}},
      {"lose", normal, Ev::Battle_Lose, std::nullopt, 2.0f, {{"GiveUp", 0.15f, false}}, {"GiveUp"}},
      {"lose as the companion", solo, Ev::Battle_Lose, std::nullopt, 2.0f, {{"GiveUp2", 0.15f, false}}, {"GiveUp"}},
      {"camp gear", normal, Ev::Camp_CreateGear, std::nullopt, 1.5f, {{"Clear", 0.1f, false}}, {"CreateGearAnime"}},
      {"camp gear without a clip", normal, Ev::Camp_CreateGear, std::nullopt, 0.0f, {{"Clear", 0.15f, true}}, {"CreateGearAnime"}},
      {"camp gear as the companion", solo, Ev::Camp_CreateGear, std::nullopt, 1.5f, {{"JoyCamp", 0.15f, false}}, {"CreateGearAnime"}},
      {"title walk", normal, Ev::Title_Walk, std::nullopt, 2.0f, {}, {}},
      {"title idle", normal, Ev::Title_Idle, std::nullopt, 2.0f, {}, {}},
      {"title start", normal, Ev::Title_GameStart, std::nullopt, 2.0f, {}, {}},
  };
  for (const EventCase& c : cases) {
    // A new fixture for every row keeps fades and calls of earlier rows out of the record.
    Fixture f(c.run);
    f.anim.clip_length = c.clip_length;
    // A row without a card passes null, which the decide and action events have to take without
    // playing anything.
    f.director->Call(c.ev, c.card ? &*c.card : nullptr);
    // The counts must agree before the loop indexes both lists.
    ASSERT_EQ(f.anim.fades.size(), c.fades.size()) << c.name;
    for (size_t i = 0; i < c.fades.size(); ++i) {
      EXPECT_EQ(f.anim.fades[i].state, c.fades[i].state) << c.name;
      EXPECT_NEAR(f.anim.fades[i].transition, c.fades[i].transition, 1e-5f) << c.name;
      EXPECT_EQ(f.anim.fades[i].fixed, c.fades[i].fixed) << c.name;
    }
    EXPECT_EQ(f.buddy.calls, c.buddy) << c.name;
    // The event is remembered even when it plays nothing, as with the title events.
    EXPECT_EQ(f.director->Event(), c.ev) << c.name;
  }
}

// Both events would reach a companion if there were one: the friend card and the win have a
// reaction in the table above. The climber's own two fades must still be played.
TEST(GameDirector, WithoutACompanionNothingIsPassedOn) {
  Fixture f(RunState{}, false);
  MstCardEntity friendCard = CardWith(Card::Type::Friend, "Ready", "Walk");
  f.director->Call(Ev::Battle_Command_Decide, &friendCard);
  f.director->Call(Ev::Battle_Win);
  EXPECT_EQ(f.anim.fades.size(), 2u);
  EXPECT_TRUE(f.buddy.calls.empty());
}

TEST(GameDirector, CompanionIsLookedUpWhenNotHandedOver) {
  RecordingAnimator anim;
  RecordingCompanion buddy;
  GameDirector::Context c;
  // UpdatePlayer gets null for the companion below, so the director has to obtain one through this
  // callback. The other callbacks stay unset.
  c.find_friend = [&buddy]() -> CompanionReactions* { return &buddy; };
  GameDirector d(c);
  d.UpdatePlayer(&anim, nullptr);
  d.Call(Ev::Battle_Lose);
  EXPECT_EQ(buddy.calls, std::vector<std::string>{"GiveUp"});
}

struct FidgetCase {
  const char* name;
  float r;             // the drawn fraction: wait = 7 + 15 r
  Ev ev;
  float wait_seconds;  // frames of 0.5 s run after the call
  int fidgets;
};

// The wait runs from 7 s at a draw of 0 to 22 s at a draw of 1. After a fidget a new wait starts,
// so 14 s with a draw of 0 gives two. Only thinking starts the clock.
TEST(GameDirector, IdleFidgetOnlyAfterThinkingLongEnough) {
  const FidgetCase cases[] = {
      {"short wait, not yet", 0.0f, Ev::Battle_Command_Think, 6.5f, 0},
      {"short wait, due", 0.0f, Ev::Battle_Command_Think, 7.0f, 1},
      {"long wait, not yet", 1.0f, Ev::Battle_Command_Think, 21.5f, 0},
      {"long wait, due", 1.0f, Ev::Battle_Command_Think, 22.0f, 1},
      {"again after a fresh wait", 0.0f, Ev::Battle_Command_Think, 14.0f, 2},
      {"not after another event", 0.0f, Ev::Battle_Action, 30.0f, 0},
      {"not after a win", 0.0f, Ev::Battle_Win, 30.0f, 0},
  };
  for (const FidgetCase& c : cases) {
    Fixture f(RunState{false, 30, 30, c.r});
    f.director->Call(c.ev);
    // The call itself may already have recorded a fade, so counting starts behind it.
    size_t before = f.anim.fades.size();
    // The small margin keeps rounding from adding a frame: a wait of 7 s runs exactly 14 updates
    // of 0.5 s.
    for (float t = 0.0f; t < c.wait_seconds - 1e-4f; t += 0.5f) f.director->Update(0.5f);
    int fidgets = 0;
    for (size_t i = before; i < f.anim.fades.size(); ++i) {
      EXPECT_EQ(f.anim.fades[i], (Fade{"IdleAction1", 0.075f, false})) << c.name;
      ++fidgets;
    }
    EXPECT_EQ(fidgets, c.fidgets) << c.name;
  }
}

TEST(GameDirector, AnotherEventCancelsTheFidgetUntilTheNextThink) {
  Fixture f(RunState{});
  f.director->Call(Ev::Battle_Command_Think);
  // Stops one second short of the shortest wait, so the timer is still pending when the next event
  // arrives.
  for (int i = 0; i < 12; ++i) f.director->Update(0.5f);  // 6 s
  MstCardEntity card = CardWith(Card::Type::Walk, "", "Walk");
  // The card has no ready motion, so this event plays nothing; the change of event alone must
  // cancel the fidget. The 30 s that follow would be ample for a surviving timer.
  f.director->Call(Ev::Battle_Command_Decide, &card);
  for (int i = 0; i < 60; ++i) f.director->Update(0.5f);
  for (const Fade& fade : f.anim.fades) EXPECT_NE(fade.state, "IdleAction1");
}

// The threshold is a third of the maximum in whole numbers, and health must be strictly below it.
// 31 / 3 is 10, so 10 of 31 is no pinch, and 2 / 3 is 0, so even 0 of 2 is none. 0 of 5 is one,
// because 5 / 3 is 1.
TEST(GameDirector, PinchFlagEveryFrame) {
  struct Case {
    int hp, mhp;
    bool pinch;
  };
  const Case cases[] = {{9, 30, true}, {10, 30, false}, {0, 2, false}, {1, 5, false}, {0, 5, true}, {10, 31, false}};
  for (const Case& c : cases) {
    Fixture f(RunState{false, c.hp, c.mhp, 0.5f});
    f.director->Update(0.1f);
    ASSERT_FALSE(f.anim.flags.empty());
    EXPECT_EQ(f.anim.flags.back(), (std::pair<std::string, bool>{"IsPinch", c.pinch})) << c.hp << "/" << c.mhp;
  }
}

// A looping state has no end to wait for, so it counts as done at any time; a one-shot is done
// from normalised time 1 on.
TEST(GameDirector, AnimeDoneWhenLoopingOrFinished) {
  struct Case {
    bool loops;
    float t;
    bool done;
  };
  const Case cases[] = {{true, 0.2f, true}, {false, 0.5f, false}, {false, 1.0f, true}, {false, 1.4f, true}};
  for (const Case& c : cases) {
    Fixture f(RunState{});
    f.anim.loops = c.loops;
    f.anim.normalized_time = c.t;
    EXPECT_EQ(f.director->IsPlayerAnimeDone(), c.done);
  }
}

// A second director does not take the place of the first. Directors from earlier tests in the same
// process must also have given up the place when they were destroyed, or the instance would not be
// a.
TEST(GameDirector, FirstDirectorIsTheInstance) {
  GameDirector a(GameDirector::Context{});
  GameDirector b(GameDirector::Context{});
  EXPECT_EQ(GameDirector::Inst(), &a);
}

}  // namespace
}  // namespace alpenglow::presentation
