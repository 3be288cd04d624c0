// The simulator's parts: climbs played through the drivers give the same result for the same
// seed whatever ran before and whether or not idle time is skipped, a climb past its frame
// budget is reported stuck, results survive the hand-back from a child process, and jobs in
// child processes report every climb in order (or say which were lost).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/data_asset.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "flow/flow_presentation.h"
#include "sample_cards.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "sim/sim_jobs.h"
#include "sim/sim_report.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

// ---- The hand-back line and the printed lines ----------------------------------------------

SimClimbRecord Record(bool cleared, bool stuck) {
  SimClimbRecord r;
  r.index = 12;
  r.challenge = 3;
  // The largest 64-bit unsigned value: a hand-back through a signed number or a double would
  // change it.
  r.result.seed = 18446744073709551615ull;
  r.result.mountain = "A07";
  r.result.climber = PlayerTypes::Friend;
  r.result.cleared = cleared;
  r.result.stuck = stuck;
  if (stuck) {
    r.result.stuckMode = "Command";
    r.result.openWindows = {"UIWin:Win", "Modal"};
  }
  r.result.round = 6;
  r.result.height = 321;
  r.result.score = 999;
  r.result.turns = 40;
  r.result.frames = 1234;
  // Only a cleared record has plays and items, so where a summary takes two records the counts
  // come from the cleared one alone.
  if (cleared) r.result.played = {{sample_card::Walk, 12}, {sample_card::Run, 3}};
  if (cleared) r.result.items = {{sample_card::Food, 5}};
  // An uncleared record lists Run with a count of 0. Such an entry is not a deck that holds the
  // card, which the card statistics below rely on.
  r.result.deck = {{sample_card::Walk, 3}, {sample_card::Run, cleared ? 1 : 0}, {sample_card::Food, 1}};
  return r;
}

// cleared and stuck shape the record, json picks the printed form. With neither flag set the climb
// counts as lost.
struct LineCase {
  const char* name;
  bool cleared, stuck, json;
  const char* expected;
};

class SimLines : public ::testing::TestWithParam<LineCase> {};

// Sends a record through encoding and decoding, then prints it. The fields are compared one by one
// because the printed line leaves some out, such as the frames, the deck and the cards played.
TEST_P(SimLines, ARecordReadsTheSameAfterTheHandBackAndPrintsAsExpected) {
  const SimClimbRecord r = Record(GetParam().cleared, GetParam().stuck);
  SimClimbRecord back;
  ASSERT_TRUE(DecodeClimbRecord(EncodeClimbRecord(r), back));
  EXPECT_EQ(back.index, r.index);
  EXPECT_EQ(back.result.seed, r.result.seed);
  EXPECT_EQ(back.result.openWindows, r.result.openWindows);
  EXPECT_EQ(back.result.played, r.result.played);
  EXPECT_EQ(back.result.deck, r.result.deck);
  EXPECT_EQ(back.result.items, r.result.items);
  EXPECT_EQ(back.result.frames, r.result.frames);
  EXPECT_EQ(SimClimbLine(back, GetParam().json), GetParam().expected);
  // The decoded record must also print like the one that never left, not only like the fixed text.
  EXPECT_EQ(SimClimbLine(back, GetParam().json), SimClimbLine(r, GetParam().json));
}

// The text form joins the open windows with a comma and leaves the challenge out; the JSON form
// has the challenge in each case, but mode and windows only for a stuck climb.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimLines,
    ::testing::Values(
        LineCase{"clearedText", true, false, false,
                 "climb 12 seed 18446744073709551615 A07 friend cleared round 6 height 321 score 999 turns 40"},
        LineCase{"stuckText", false, true, false,
                 "climb 12 seed 18446744073709551615 A07 friend stuck mode Command windows UIWin:Win,Modal round 6 "
                 "height 321 score 999 turns 40"},
        LineCase{"lostJson", false, false, true,
                 "{\"climb\":12,\"seed\":18446744073709551615,\"mountain\":\"A07\",\"climber\":\"friend\","
                 "\"challenge\":3,\"result\":\"lost\",\"cleared\":false,\"round\":6,\"height\":321,\"score\":999,"
                 "\"turns\":40,\"stuck\":false}"},
        LineCase{"stuckJson", false, true, true,
                 "{\"climb\":12,\"seed\":18446744073709551615,\"mountain\":\"A07\",\"climber\":\"friend\","
                 "\"challenge\":3,\"result\":\"stuck\",\"cleared\":false,\"round\":6,\"height\":321,\"score\":999,"
                 "\"turns\":40,\"stuck\":true,\"mode\":\"Command\",\"windows\":[\"UIWin:Win\",\"Modal\"]}"}),
    [](const auto& p) { return std::string(p.param.name); });

// The empty line matters most: it is what RunSimJobs leaves in the place of a climb whose job
// died, so it must not decode into a record.
TEST(SimLines, BrokenHandBackLinesAreRefused) {
  SimClimbRecord r;
  for (const char* line : {"", "1\t2\t3", "not a record at all"}) EXPECT_FALSE(DecodeClimbRecord(line, r)) << line;
}

TEST(SimLines, TheSummaryCountsClearsStuckClimbsAndTheMostPlayedCards) {
  const SimClimbRecord a = Record(true, false);
  const SimClimbRecord b = Record(false, true);
  // One clear in two climbs gives 0.500. Both records have height 321 and score 999, so the means
  // equal the single values.
  EXPECT_EQ(SimSummaryLine("A07", {&a, &b}, false),
            "mountain A07 climbs 2 clear_rate 0.500 mean_height 321.0 mean_score 999.0 stuck 1 most_played Walk:12 "
            "Run:3");
  EXPECT_EQ(SimSummaryLine("A07", {&a, &b}, true),
            "{\"mountain\":\"A07\",\"climbs\":2,\"clear_rate\":0.500,\"mean_height\":321.0,\"mean_score\":999.0,"
            "\"stuck\":1,\"most_played\":[{\"card\":\"Walk\",\"count\":12},{\"card\":\"Run\",\"count\":3}]}");
}

// Plays of attack cards and items alike, as a share of all plays; the cleared share of the
// climbs whose deck held the card.
TEST(SimLines, TheCardStatsCountPlaysDecksAndClears) {
  const SimClimbRecord a = Record(true, false);
  const SimClimbRecord b = Record(false, false);
  // Plays are 12 Walk + 3 Run + 5 Food = 20, so the shares are 12/20, 5/20 and 3/20, listed from
  // the most played down. Walk and Food are in both decks and Run in one, as its count in b is 0;
  // each was in one cleared deck.
  EXPECT_EQ(SimCardStatsLine("A07", {&a, &b}, false),
            "cards A07 turns 80 plays 20 card:played/share/decks/won Walk:12/0.6000/2/1 Food:5/0.2500/2/1 "
            "Run:3/0.1500/1/1");
  // With a alone, each card has one deck and one win, so clear_rate_with is 1/1.
  EXPECT_EQ(SimCardStatsLine("A07", {&a}, true),
            "{\"mountain\":\"A07\",\"turns\":40,\"plays\":20,\"cards\":[{\"card\":\"Walk\",\"played\":12,"
            "\"played_share\":0.6000,\"decks\":1,\"won\":1,\"clear_rate_with\":1.000},{\"card\":\"Food\",\"played\":5,"
            "\"played_share\":0.2500,\"decks\":1,\"won\":1,\"clear_rate_with\":1.000},{\"card\":\"Run\",\"played\":3,"
            "\"played_share\":0.1500,\"decks\":1,\"won\":1,\"clear_rate_with\":1.000}]}");
}

// ---- Jobs in child processes --------------------------------------------------------------

struct JobsCase {
  const char* name;
  int count, jobs;
};

class SimJobs : public ::testing::TestWithParam<JobsCase> {};

// Each line carries its climb's number and its square, so a line put in another climb's place
// shows at once. The tab must come through as part of the text.
TEST_P(SimJobs, EveryClimbReportsInItsPlaceWhateverTheJobs) {
  const SimJobsOutcome out =
      RunSimJobs(GetParam().count, GetParam().jobs, [](int i) { return std::to_string(i) + "\tline " + std::to_string(i * i); });
  // Stops here on a short list, which the loop would index past its end.
  ASSERT_EQ(static_cast<int>(out.lines.size()), GetParam().count);
  for (int i = 0; i < GetParam().count; ++i) {
    EXPECT_EQ(out.lines[static_cast<size_t>(i)], std::to_string(i) + "\tline " + std::to_string(i * i));
  }
  EXPECT_TRUE(out.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SimJobs,
                         ::testing::Values(JobsCase{"one", 5, 1}, JobsCase{"three", 10, 3},
                                           JobsCase{"moreJobsThanClimbs", 2, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SimJobs, AJobThatDiesLeavesItsClimbsUnreportedAndIsNamed) {
  const SimJobsOutcome out = RunSimJobs(6, 2, [](int i) {
    // Ends the child process that plays climb 3; the test's own process goes on and collects the
    // rest.
    if (i == 3) std::abort();
    return std::to_string(i);
  });
  // Lost climbs keep their places as empty lines, so the list stays as long as the count asked
  // for.
  ASSERT_EQ(out.lines.size(), 6u);
  EXPECT_EQ(out.lines[0], "0");
  EXPECT_EQ(out.lines[2], "2");
  EXPECT_EQ(out.lines[3], "");
  EXPECT_EQ(out.lines[5], "");  // the same job's later climb
  EXPECT_EQ(out.lines[4], "4");
  // Problems are counted by job, not by climb: climbs 3 and 5 are both missing, yet there is one
  // entry.
  ASSERT_EQ(out.problems.size(), 1u);
  EXPECT_NE(out.problems[0].find("crashed"), std::string::npos);
}

// ---- Climbs through the drivers, on the shipped mountains -----------------------------------

class SimClimbs : public ::testing::Test {
 protected:
  // The tables go in before the presentation and TearDown takes them out in the reverse order. A
  // failed load ends the set-up, and the test body is then not run.
  void SetUp() override {
    MasterBuildResult data = LoadDataAsset(TestBinaryDir() + "/data/master.bin");
    ASSERT_TRUE(data.ok());
    DB::Install(data.data);
    presentation = FlowPresentation::Install(silent.Set());
    folder = TestBinaryDir() + "/flow-tests/sim";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    presentation.Reset();
    DB::Install(nullptr);
  }
  // Plays one climb with a newly made bot, so no bot state passes from one call to the next. The
  // data folder is shared by the calls and is not emptied here.
  SimClimbResult Climb(const std::string& mountain, uint64_t seed, const char* bot = "greedy", bool skip = true,
                       long long budget = 400000, std::optional<SaveData> save = std::nullopt) {
    SimClimbOptions o;
    o.save = std::move(save);
    o.mountain = mountain;
    o.seed = seed;
    o.dataFolder = folder;
    o.skipIdle = skip;
    o.frameBudget = budget;
    // Needed by the test of skipped idle time, which compares the exchanges card by card.
    o.recordExchanges = true;
    std::unique_ptr<SimBot> b = MakeSimBot(bot);
    return RunSimClimb(o, *b);
  }
  // The printed text has no frame count, so it is added here: two equal lines then also mean
  // equally long climbs.
  static std::string Line(const SimClimbResult& r) {
    SimClimbRecord rec;
    rec.result = r;
    return SimClimbLine(rec, false) + " frames " + std::to_string(r.frames);
  }
  SilentPresentation silent;
  PresentationToken presentation;  // after the set it installs: it goes first
  std::string folder;
};

TEST_F(SimClimbs, TheSameSeedGivesTheSameClimbWhateverRanBefore) {
  // The climbs in between use other mountains, seeds and a different bot, so that anything they
  // leave behind in shared state would show in the repeat.
  const SimClimbResult first = Climb("A03", 77);
  Climb("A05", 78, "random");
  Climb("A12", 79);
  const SimClimbResult again = Climb("A03", 77);
  EXPECT_EQ(Line(first), Line(again));
  EXPECT_EQ(first.played, again.played);
  // Two climbs stuck at the same place would also compare equal; this and the turn count rule that
  // out.
  EXPECT_FALSE(first.stuck);
  EXPECT_GT(first.turns, 0);
}

// The starting deck's items are used and counted apart from the attack cards.
TEST_F(SimClimbs, TheItemsUsedAreCountedApartFromTheAttackCards) {
  const SimClimbResult r = Climb("A03", 77);
  // The count is asked first because at() throws when the card is missing; a missing Breath then
  // fails as 0 > 0.
  EXPECT_GT(r.items.count(sample_card::Breath) ? r.items.at(sample_card::Breath) : 0, 0);
  EXPECT_EQ(r.played.count(sample_card::Breath), 0u);
  EXPECT_GT(r.played.count(sample_card::Walk), 0u);
}

// Plays the same seed with and without skipping. The random bot is included because a choice drawn
// on an idle frame would shift its later ones.
TEST_F(SimClimbs, SkippingIdleTimeChangesNothingButTheFrames) {
  for (const char* bot : {"greedy", "random"}) {
    const SimClimbResult skipped = Climb("A04", 5, bot, true);
    const SimClimbResult everyFrame = Climb("A04", 5, bot, false);
    EXPECT_EQ(skipped.cleared, everyFrame.cleared) << bot;
    EXPECT_EQ(skipped.round, everyFrame.round) << bot;
    EXPECT_EQ(skipped.height, everyFrame.height) << bot;
    EXPECT_EQ(skipped.score, everyFrame.score) << bot;
    EXPECT_EQ(skipped.played, everyFrame.played) << bot;
    // Every exchange alike: life, battery, hand and deck before each card.
    EXPECT_EQ(skipped.exchanges, everyFrame.exchanges) << bot;
    // Strictly fewer frames, or the comparison would pass with nothing skipped at all.
    EXPECT_LT(skipped.frames, everyFrame.frames) << bot;
  }
}

TEST_F(SimClimbs, AClimbPastItsFrameBudgetIsReportedStuckWithWhereItWas) {
  const SimClimbResult r = Climb("A02", 9, "greedy", true, 40);
  EXPECT_TRUE(r.stuck);
  // The climb stops exactly at its budget of 40 frames, not one later.
  EXPECT_EQ(r.frames, 40);
  EXPECT_FALSE(r.stuckMode.empty());
}

TEST_F(SimClimbs, TheFirstTryOfTheFirstMountainGoesStraightToTheBattleAndEndsOnTheMap) {
  const SimClimbResult r = Climb("A00", 3);
  EXPECT_FALSE(r.stuck);
  // Winning and losing both pass, but a climb that was not cleared must at least have scored.
  EXPECT_TRUE(r.cleared || r.score > 0);
  EXPECT_GE(r.height, 0);
}

TEST_F(SimClimbs, AGivenSaveWithoutTheDefaultCardsPlaysAsAFreshOne) {
  SaveData bare;
  bare.enabled_cards.clear();
  bare.enabled_gears.clear();
  // The save is the last parameter, so the defaults before it are spelled out; they must match
  // those of the fresh climb below.
  const SimClimbResult fromSave = Climb("A06", 21, "greedy", true, 400000, bare);
  const SimClimbResult fresh = Climb("A06", 21);
  EXPECT_EQ(Line(fromSave), Line(fresh));
}

// An unknown label comes back as a stuck result with a mode of its own, so a caller that checks
// stuck needs no separate error path.
TEST_F(SimClimbs, AnUnknownMountainIsReportedNotPlayed) {
  const SimClimbResult r = Climb("Z99", 1);
  EXPECT_TRUE(r.stuck);
  EXPECT_EQ(r.stuckMode, "NoMountain");
}

}  // namespace
}  // namespace alpenglow
