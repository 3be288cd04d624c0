// After the summit: the credits' mountain entries and card ranking, the staff roll's rounds and
// its skip, and the all-clear, grand ending and companion screens with the flags they save.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "deal_camp_fixture.h"
#include "engine/reference_screen.h"
#include "flow/ending/all_clear_sequence.h"
#include "flow/ending/friend_entry_sequence.h"
#include "flow/ending/grand_ending_sequence.h"
#include "flow/ending/staff_roll_sequence.h"
#include "flow/ending/ui_end_scroll.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"
#include "progress/save_system.h"
#include "sample_cards.h"
#include "shell/util.h"
#include "ui/ui_button.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using Credit = StaffRollSequence::Credit;

// The save file of a FlowGame named so.
std::string SaveFile(const std::string& name) {
  // For the name "friend_entry" this gives shell-tests/flow_friend_entry/save.bytes under the
  // binary directory. A test that reads its save back must pass the same name it gave its
  // FlowGame.
  return TestBinaryDir() + "/shell-tests/flow_" + name + "/save.bytes";
}

// Calls FindMountain once per credit entry with a shared cursor, as the credits do when they fill
// their rows, and compares the whole series of labels.
TEST(EndScroll, EachEntryTakesTheClimbersNextMountainAndNeverTheOthers) {
  const std::vector<std::string> cleared = {"A00", "B00", "A01", "B01", "B02", "A02"};
  struct Case {
    const char* search;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"A", {"A00", "A01", "A02", "A00", "A00"}},
      // The companion's list ends on a mountain of the main climber: it is passed over, and the
      // entries left show the companion's own first mountain.
      {"B", {"B00", "B01", "B02", "B00", "B00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    // The cursor is carried from call to call and moved by FindMountain. For "A" it goes 0, 1, 3,
    // 6: the third call steps over B01 and B02 to reach A02, and the last two calls find nothing
    // left and fall back to A00.
    int index = 0;
    std::vector<std::string> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) shown.push_back(UIEndScroll::FindMountain(cleared, index, c.search));
    EXPECT_EQ(shown, c.shown);
    // The cursor stops at the list's size, 6, although two more calls were made after the last
    // match, so further calls stay in range.
    EXPECT_EQ(index, static_cast<int>(cleared.size()));
  }
  int index = 0;
  // With nothing cleared the fallback is the searched letter followed by "00", so an entry still
  // has a mountain to show.
  EXPECT_EQ(UIEndScroll::FindMountain({}, index, "A"), "A00");
  index = 99;  // past the list: clamped, nothing left
  EXPECT_EQ(UIEndScroll::FindMountain(cleared, index, "A"), "A00");
}

// A card's value is its uses on the mountain plus its attack total divided by 35, rounded down.
// The totals 80, 70 and 34 sit on both sides of a step and exactly on one, so a change in the
// rounding shows up here.
TEST(EndScroll, CardsRankByUsesPlusOneForEach35OfAttackEqualsInStoredOrder) {
  SaveData s;
  s.mountain_use_cards[{"A03", sample_card::Walk}] = 3;  // + 80 attack: 3 + 2 = 5
  s.mountain_use_cards[{"A03", sample_card::Stride}] = 5;  // no attack total: 5
  // Nine uses would put Run at the top if the ranking did not keep to the mountain asked for.
  s.mountain_use_cards[{"A04", sample_card::Run}] = 9;     // another mountain
  s.mountain_use_cards[{"A03", sample_card::Run}] = 1;     // + 70 attack: 1 + 2 = 3
  s.mountain_use_cards[{"A03", sample_card::TrailRun}] = 2;     // + 34 attack: 2 + 0 = 2
  s.mountain_attack_cards[{"A03", sample_card::Walk}] = 80;
  s.mountain_attack_cards[{"A03", sample_card::Run}] = 70;
  s.mountain_attack_cards[{"A03", sample_card::TrailRun}] = 34;
  std::vector<std::pair<Card::Type, int>> got;
  // Flattened to pairs so that one comparison covers cards, values and order, including the tie at
  // 5 where Walk stays ahead of Stride.
  for (const UIEndScroll::RankedCard& r : UIEndScroll::RankCards(s, "A03")) got.emplace_back(r.card, r.value);
  const std::vector<std::pair<Card::Type, int>> want = {
      {sample_card::Walk, 5}, {sample_card::Stride, 5}, {sample_card::Run, 3}, {sample_card::TrailRun, 2}};
  EXPECT_EQ(got, want);

  s.mountain_cleared = {"A03"};
  s.SetMountainScore("A03", 1234);
  UIEndScroll entry;
  // The 1 matches where the mountain search stands after taking the single cleared mountain, A03.
  EXPECT_EQ(entry.Setup(s, 0, 0, "A"), 1);
  EXPECT_EQ(entry.Mountain(), "A03");
  EXPECT_EQ(entry.MemoryNumText(), "1234");
  EXPECT_EQ(entry.Cards().front(), sample_card::Walk);
}

// Starts a climb on the climber's own summit and opens the staff roll on it. Tests must check
// opened before they use StaffRollSequence::inst(), because it stays false when the game does not
// start, the scene does not open or no sequence exists after the first frame.
struct RollGame {
  explicit RollGame(const std::string& name, PlayerTypes climber = PlayerTypes::Player) : g(name) {
    if (!g.started()) return;
    g.save().PlayerType = climber;
    // Two mountains of the main climber with one of the companion's between them, so the credits
    // have to skip an entry and then run out.
    g.save().mountain_cleared = {"A00", "B00", "A01"};
    g.StartClimb(climber == PlayerTypes::Friend ? "B10" : "A10");
    opened = g.Open(Util::Scenes::GameStaffRoll);
    g.RunFrames(1);
    opened = opened && StaffRollSequence::inst() != nullptr;
  }
  FlowGame g;
  bool opened = false;
};

// Checks the list as it is built, before it scrolls: the kinds by position, the mountains filled
// in and the heights.
TEST(StaffRoll, CreditsRunLogoElevenMountainsThenTheStaffDownward) {
  RollGame r("roll_credits");
  ASSERT_TRUE(r.opened);
  StaffRollSequence* roll = StaffRollSequence::inst();
  const std::vector<Credit>& credits = roll->Credits();
  // One logo, eleven mountains, one title and three staff entries make 16, which puts the title at
  // index 12 and the last staff entry at 15.
  ASSERT_EQ(credits.size(), 1u + 11u + 1u + 3u);
  EXPECT_EQ(credits[0].kind, Credit::Kind::Logo);
  EXPECT_FLOAT_EQ(credits[0].y, StaffRollSequence::kStartOffsetY);
  std::vector<std::string> mountains;
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(credits[i].kind, Credit::Kind::Mountain);
    // Orders count from 0 while the logo takes index 0 of the list, hence the i - 1.
    EXPECT_EQ(credits[i].mountain.Order(), i - 1);
    mountains.push_back(credits[i].mountain.Mountain());
  }
  EXPECT_EQ(mountains[0], "A00");
  EXPECT_EQ(mountains[1], "A01");
  // The save holds A00, B00 and A01. B00 is passed over, so the third entry has no mountain left
  // and falls back to A00.
  EXPECT_EQ(mountains[2], "A00");
  EXPECT_EQ(credits[12].staff.work_key, "EndStaff_Title");
  EXPECT_EQ(credits[12].staff.Name(), "");
  EXPECT_EQ(credits[15].staff.name_key, "EndStaff2_Name");
  // Heights must fall strictly, or two entries would overlap or come up out of order as the list
  // scrolls.
  for (size_t i = 1; i < credits.size(); ++i) EXPECT_LT(credits[i].y, credits[i - 1].y) << i;
  // The climb was started as A10, and the label has gained its E by the time the roll is up.
  EXPECT_EQ(r.g.pd().MountainLabel(), "A10E");
}

// Lets the roll play without input and records it from inside the wait condition, since the
// sequence cannot be asked about its past once the next scene is up.
TEST(StaffRoll, WalksRoundsNineToZeroWithHazardsJoiningThenTheGrandEnding) {
  RollGame r("roll_rounds");
  ASSERT_TRUE(r.opened);
  StaffRollSequence* roll = StaffRollSequence::inst();
  // Seeded with the opening round, so the condition below has a last value to compare with and
  // adds an entry just when the round changes.
  std::vector<int> rounds = {roll->Round()};
  std::vector<size_t> walkers = {roll->Walkers().size()};
  // Where the last staff entry stands on screen (its top, from the top) when the last fade starts.
  float last_credit_at = -1.0f;
  // Read before the run, because the credits belong to the sequence and the run ends in another
  // scene.
  const float last_credit_y = roll->Credits().back().y;
  const bool reached = r.g.RunUntil(
      [&] {
        // Looked up afresh on every check and tested for null, since the roll may already be gone
        // while the wait goes on.
        StaffRollSequence* s = StaffRollSequence::inst();
        if (s != nullptr && s->Round() != rounds.back()) {
          rounds.push_back(s->Round());
          walkers.push_back(s->Walkers().size());
        }
        // The negative start value means not yet recorded, so the position is taken at the first
        // sight of the fade and later frames leave it alone.
        if (s != nullptr && last_credit_at < 0.0f && s->mode() == StaffRollSequence::Mode::FadeOut) {
          // Heights grow upward and the scroll lifts the entries, so taking both from the screen
          // height gives the distance from the top.
          last_credit_at = engine::kReferenceHeight - last_credit_y - s->Scroll();
        }
        return r.g.scene() == "GrandEnding";
      },
      60 * 60);
  ASSERT_TRUE(reached) << "stuck in " << r.g.scene();
  EXPECT_EQ(rounds, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // One count per round, from nine down: hazards join at rounds 7, 5 and 3, and the three then
  // stay to the end.
  EXPECT_EQ(walkers, (std::vector<size_t>{0, 0, 1, 1, 2, 2, 3, 3, 3, 3}));
  // 3 s a round, a second of wipes between rounds, the last fade: about 40 s.
  EXPECT_NEAR(r.g.runner().frames() / 60.0, 40.0, 1.5);
  // Every credit has come up on screen before the fade, the last one to the middle.
  EXPECT_GT(last_credit_at, 300.0f);
  EXPECT_LT(last_credit_at, 700.0f);
}

// Machines are checked at the start and hazards at round 3, the first round in which all three
// walk.
TEST(StaffRoll, EachClimberWalksWithHerOwnSummitsHazardsAndOnlyTheCompanionWithMachines) {
  struct Case {
    const char* name;
    PlayerTypes climber;
    const char* summit;
    std::vector<AutoGearType> gears;
  };
  const Case cases[] = {
      {"player", PlayerTypes::Player, "A10", {}},
      {"friend", PlayerTypes::Friend, "B10", {AutoGearType::Walker, AutoGearType::Roader, AutoGearType::Floater}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RollGame r(std::string("roll_walkers_") + c.name, c.climber);
    ASSERT_TRUE(r.opened);
    StaffRollSequence* roll = StaffRollSequence::inst();
    // Maps who climbs to the summit whose hazards are used: A10 for the main climber, B10 for the
    // companion.
    EXPECT_EQ(StaffRollSequence::WalkersMountain(roll->FriendClimbs()), c.summit);
    std::vector<AutoGearType> gears;
    std::vector<float> offsets;
    for (const StaffRollSequence::GearWalker& g : roll->Gears()) {
      gears.push_back(g.type);
      offsets.push_back(g.offsetX);
      EXPECT_FLOAT_EQ(g.z, 0.75f);
    }
    EXPECT_EQ(gears, c.gears);
    if (!offsets.empty()) {
      // Machines stand one unit apart, starting at -0.75. The main climber has none, so her case
      // skips this check.
      EXPECT_EQ(offsets, (std::vector<float>{-0.75f, 0.25f, 1.25f}));
    }
    ASSERT_TRUE(r.g.RunUntil([&] { return roll->Round() == 3; }, 60 * 40));
    const std::set<EnemyAttack::Type> own = Util::GetMountainAttackTypes(c.summit);
    // The set holds each kind once in enum order. Copying it to a vector allows the lookup by
    // index below.
    const std::vector<EnemyAttack::Type> order(own.begin(), own.end());
    // An empty list would make the remainder below divide by zero.
    ASSERT_FALSE(order.empty());
    ASSERT_EQ(roll->Walkers().size(), 3u);
    // Kinds are dealt out in turn and start over when they run out: with two kinds the third
    // walker is again the first kind.
    for (size_t i = 0; i < roll->Walkers().size(); ++i) EXPECT_EQ(roll->Walkers()[i].kind, order[i % order.size()]) << i;
  }
}

TEST(StaffRoll, SkipInRoundSixFadesOutWithinASecondAndTheCompanionDoesNotRun) {
  RollGame r("roll_skip", PlayerTypes::Friend);
  ASSERT_TRUE(r.opened);
  StaffRollSequence* roll = StaffRollSequence::inst();
  EXPECT_TRUE(roll->FriendClimbs());
  // The round alone is not enough: the skip has to start from plain walking, not from a wipe
  // between rounds.
  ASSERT_TRUE(r.g.RunUntil([&] { return roll->Round() == 6 && roll->mode() == StaffRollSequence::Mode::Walking; }, 60 * 30));
  // Holding the pointer shows the skip button; it skips.
  r.g.runner().game().app().script().Hold(engine::kReferenceCentre, 0.2f);
  ASSERT_TRUE(r.g.RunUntil([&] { return roll->SkipShown(); }, 30));
  // Called directly instead of through the button, so the mode must change at once, before another
  // frame runs.
  roll->Skip();
  EXPECT_EQ(roll->mode(), StaffRollSequence::Mode::FadeOut);
  EXPECT_FALSE(roll->RunAway());
  const int before = r.g.runner().frames();
  ASSERT_TRUE(r.g.runner().RunUntilScene("GrandEnding", 90));
  // The wait above allows 90 frames so that a slow fade fails here with its real length; 70 frames
  // is a second plus a small margin.
  EXPECT_LE(r.g.runner().frames() - before, 70);
}

// The counterpart of the skip test: left alone, the companion's roll reaches the fade by itself,
// with the run started, the camera move over and the hazards' life at 0.
TEST(StaffRoll, TheFriendsRollEndsWithTheRunWhenNotSkipped) {
  RollGame r("roll_friend_run", PlayerTypes::Friend);
  ASSERT_TRUE(r.opened);
  StaffRollSequence* roll = StaffRollSequence::inst();
  ASSERT_TRUE(r.g.RunUntil([&] { return roll->mode() == StaffRollSequence::Mode::FadeOut; }, 60 * 45));
  EXPECT_TRUE(roll->RunAway());
  EXPECT_TRUE(roll->CameraEnded());
  for (const StaffRollSequence::Walker& w : roll->Walkers()) EXPECT_EQ(w.life, 0);
}

// Holds the decide key for a few frames (a press), then lets go.
void Press(FlowGame& g) {
  g.runner().game().app().script().Hold(engine::kReferenceCentre, 0.1f);
  // A hold of 0.1 s is about 6 frames, so 12 frames take in both the press and the release, and a
  // second call counts as a new press.
  g.RunFrames(12);
}

// The flag depends on the climber, while the scene that follows depends on the challenge level: a
// main climber with a level set still gets FujiCleared_A but goes to the world map instead of the
// title.
TEST(GrandEnding, APressFadesOutSetsTheSummitFlagSavesAndLeadsOn) {
  struct Case {
    const char* name;
    PlayerTypes climber;
    ChallengeLevels level;
    SaveFlags flag;
    const char* scene;
  };
  const Case cases[] = {
      {"main", PlayerTypes::Player, ChallengeLevels::None, SaveFlags::FujiCleared_A, "Title"},
      {"friend", PlayerTypes::Friend, ChallengeLevels::None, SaveFlags::FujiCleared_B, "Title"},
      {"challenge", PlayerTypes::Player, ChallengeLevels::EarlyBranch, SaveFlags::FujiCleared_A, "WorldMap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowGame g(std::string("grand_") + c.name);
    ASSERT_TRUE(g.started());
    g.save().PlayerType = c.climber;
    // Climber and level are set before the scene opens, so the ending finds them from its first
    // frame.
    g.save().player_difficulty[c.climber].Current = c.level;
    ASSERT_TRUE(g.Open(Util::Scenes::GrandEnding));
    g.RunFrames(1);
    GrandEndingSequence* ge = GrandEndingSequence::inst();
    ASSERT_NE(ge, nullptr);
    EXPECT_EQ(ge->PlayerSetShown(), c.climber == PlayerTypes::Player);
    ASSERT_TRUE(g.RunUntil([&] { return ge->mode() == GrandEndingSequence::Mode::KeyWait; }, 60 * 4));
    g.RunFrames(30);
    EXPECT_EQ(ge->mode(), GrandEndingSequence::Mode::KeyWait);  // waits for the player
    Press(g);
    EXPECT_FALSE(g.save().GetFlag(c.flag));  // set at the end of the fade
    ASSERT_TRUE(g.runner().RunUntilScene(c.scene, 60 * 4)) << "went to " << g.scene();
    EXPECT_TRUE(g.save().GetFlag(c.flag));
    // Read back from disk, because the flag in memory would not show that the game was saved.
    SaveDecodeResult file = SaveSystem::ReadFile(SaveFile(std::string("grand_") + c.name));
    ASSERT_TRUE(file.data) << file.reason;
    EXPECT_TRUE(file.data->GetFlag(c.flag));
  }
}

// Runs the screen twice, left alone and pressed through, and compares the time each takes to reach
// the world map.
TEST(AllClear, FadesInWaitsAndLeadsToTheWorldMapEarlierOnPresses) {
  for (bool press : {false, true}) {
    SCOPED_TRACE(press ? "pressed" : "waited");
    FlowGame g(std::string("all_clear_") + (press ? "press" : "wait"));
    ASSERT_TRUE(g.started());
    ASSERT_TRUE(g.Open(Util::Scenes::AllCleared));
    g.RunFrames(1);
    AllClearSequence* ac = AllClearSequence::inst();
    ASSERT_NE(ac, nullptr);
    EXPECT_TRUE(ac->ShowsA());
    const int start = g.runner().frames();
    if (press) {
      Press(g);  // ends the fade-in
      EXPECT_EQ(ac->state(), AllClearSequence::State::Wait);
      Press(g);  // starts the fade-out
      EXPECT_EQ(ac->state(), AllClearSequence::State::FadeOut);
    }
    ASSERT_TRUE(g.runner().RunUntilScene("WorldMap", 60 * 15));
    const float seconds = static_cast<float>(g.runner().frames() - start) / 60.0f;
    // The two presses use 24 frames, 0.4 s, so the fade plus one second leaves room for them but
    // not for the normal wait.
    if (press) EXPECT_LT(seconds, AllClearSequence::kFadeTime + 1.0f);
    // The clock runs from the start, through the fade-in.
    else EXPECT_NEAR(seconds, AllClearSequence::kWaitTime + AllClearSequence::kFadeTime, 0.2f);
  }
}

// The press must start the fade within its own 12 frames. The flag is then checked both in memory
// and in the file.
TEST(FriendEntry, APressWipesToTheWorldMapAndTheArrivalIsSaved) {
  FlowGame g("friend_entry");
  ASSERT_TRUE(g.started());
  ASSERT_TRUE(g.Open(Util::Scenes::FriendEntry));
  g.RunFrames(1);
  FriendEntrySequence* fe = FriendEntrySequence::inst();
  ASSERT_NE(fe, nullptr);
  ASSERT_TRUE(g.RunUntil([&] { return fe->mode() == FriendEntrySequence::Mode::KeyWait; }, 60 * 4));
  Press(g);
  EXPECT_EQ(fe->mode(), FriendEntrySequence::Mode::FadeOut);
  ASSERT_TRUE(g.runner().RunUntilScene("WorldMap", 60 * 4));
  EXPECT_TRUE(g.save().GetFlag(SaveFlags::FriendShowed));
  SaveDecodeResult file = SaveSystem::ReadFile(SaveFile("friend_entry"));
  ASSERT_TRUE(file.data) << file.reason;
  EXPECT_TRUE(file.data->GetFlag(SaveFlags::FriendShowed));
}

}  // namespace
}  // namespace alpenglow
