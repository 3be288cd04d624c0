// The climb history: its file keeps every member, a damaged file is kept aside whole and a new
// history begins, and the per-card statistics over three climbs (cleared, lost, given up).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "progress/history/card_stats.h"
#include "progress/history/climb_history.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

// Checks the climb history as text, as a file and as per-card statistics, all from the same three
// records. They are written to text and read back, edited into bad records, appended to a folder
// whose file is then cut in half, and counted card by card. The values set here also matter as
// text: the bad-record test searches for some of them, such as the height of 120, so a change here
// must be made there too.
ClimbRecord Climb(ClimbOutcome result, std::vector<std::string> deck, std::vector<std::string> taken,
                  std::vector<std::string> skipped, std::map<std::string, int> played) {
  ClimbRecord r;
  r.date = "2026-12-25 10:00";
  r.climber = "Player";
  r.mountain = "A01";
  r.result = result;
  r.height = 120;
  r.score = 500;
  r.rounds = 4;
  r.deck = std::move(deck);
  r.gears = {"Rope"};
  r.taken = std::move(taken);
  r.skipped = std::move(skipped);
  r.played = std::move(played);
  r.replay = "climb-20261225-100000-A01-1.replay";
  return r;
}

// Three climbs: Kick is taken in two and played in one; Guard is held in all three and played
// only in the lost one; Dash is offered twice and never taken.
ClimbHistory ThreeClimbs() {
  ClimbHistory h;
  h.climbs.push_back(Climb(ClimbOutcome::Cleared, {"Guard", "Kick", "Kick"}, {"Kick"}, {"Dash"}, {{"Kick", 5}}));
  // A count of 0 for Kick is recorded but is not a play: Kick counts as held unplayed in this
  // climb.
  h.climbs.push_back(Climb(ClimbOutcome::Lost, {"Guard", "Kick"}, {"Kick"}, {"Dash", "Guard"}, {{"Guard", 2}, {"Kick", 0}}));
  h.climbs.push_back(Climb(ClimbOutcome::GaveUp, {"Guard"}, {}, {}, {}));
  return h;
}

TEST(ClimbHistory, TheFileKeepsEveryMember) {
  const ClimbHistory h = ThreeClimbs();
  std::string error;
  std::optional<ClimbHistory> back = ClimbHistoryFromText(ClimbHistoryToText(h), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->climbs, h.climbs);
}

TEST(ClimbHistory, ADamagedFileIsKeptAsideAndANewHistoryBegins) {
  const std::string folder = TestBinaryDir() + "/history-tests/damaged";
  // A file left by an earlier run would add its records to the counts below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string error;
  ASSERT_TRUE(AppendClimbRecord(folder, ThreeClimbs().climbs[0], error)) << error;
  ASSERT_TRUE(AppendClimbRecord(folder, ThreeClimbs().climbs[1], error)) << error;
  EXPECT_EQ(LoadClimbHistory(folder).history.climbs.size(), 2u);

  const std::string path = ClimbHistoryPathOf(folder);
  std::string text;
  {
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Half of the text leaves the JSON unfinished. The temporary stream closes at the end of the
  // statement, so the cut is on disk before the load.
  std::ofstream(path, std::ios::trunc) << text.substr(0, text.size() / 2);
  const ClimbHistoryLoad load = LoadClimbHistory(folder);
  EXPECT_TRUE(load.history.climbs.empty());
  EXPECT_NE(load.problem.find("not JSON"), std::string::npos) << load.problem;
  ASSERT_FALSE(load.keptAside.empty());
  std::ifstream aside(load.keptAside);
  const std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, text.substr(0, text.size() / 2)) << "the damaged file is kept as it was";
  ASSERT_TRUE(AppendClimbRecord(folder, ThreeClimbs().climbs[2], error)) << error;
  // One record and not three: the two from the damaged file stay out of the new history.
  EXPECT_EQ(LoadClimbHistory(folder).history.climbs.size(), 1u);
}

TEST(ClimbHistory, BadRecordsAreRefusedWithAReason) {
  const std::string good = ClimbHistoryToText(ThreeClimbs());
  struct Case {
    std::string from, to, reason;
  };
  const Case cases[] = {
      {"\"history\": 1", "\"history\": 2", "format"},
      {"\"result\": \"lost\"", "\"result\": \"won\"", "unknown result"},
      {"\"height\": 120", "\"height\": -5", "out of range"},
      {"\"replay\": \"climb-20261225-100000-A01-1.replay\"", "\"replay\": \"../../save.bytes\"", "not a file name"},
      {"\"Kick\": 5", "\"Kick\": \"many\"", "counts"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    const size_t at = text.find(c.from);
    // The search relies on the exact spacing of the written text. If that changes, the test stops
    // here instead of trying an unedited history.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::string error;
    EXPECT_FALSE(ClimbHistoryFromText(text, error)) << c.to;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.to << ": " << error;
  }
}

TEST(ClimbHistory, CardStatisticsOverThreeClimbs) {
  const std::vector<CardStats> stats = ComputeCardStats(ThreeClimbs());
  auto of = [&stats](const std::string& card) {
    for (const CardStats& s : stats) {
      if (s.card == card) return s;
    }
    ADD_FAILURE() << card << " has no statistics";
    return CardStats{};
  };
  //                                offered taken played held heldCleared heldUnplayed playedClimbs playedCleared
  EXPECT_EQ(of("Kick"), (CardStats{"Kick", 2, 2, 5, 2, 1, 1, 1, 1}));
  // Guard was skipped once and never taken, so offered is 1; it is held in three climbs but played
  // only in the lost one, which leaves 2 held unplayed. Held counts climbs, not copies: Kick has
  // two copies in the first deck and still gets 2 for two climbs.
  EXPECT_EQ(of("Guard"), (CardStats{"Guard", 1, 0, 2, 3, 1, 2, 1, 0}));
  EXPECT_EQ(of("Dash"), (CardStats{"Dash", 2, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats[0].card, "Kick") << "the most played first";
  // The shares a player reads.
  EXPECT_EQ(PercentText(of("Guard").climbsHeldUnplayed, of("Guard").climbsHeld), "67%");
  // 1 of 3 is 33.3 and 2 of 3 is 66.7, so the percentage is rounded to the nearest whole number.
  EXPECT_EQ(PercentText(of("Guard").climbsHeldCleared, of("Guard").climbsHeld), "33%");
  EXPECT_EQ(PercentText(of("Dash").taken, of("Dash").offered), "0%");
  // With nothing to divide by there is no share, which differs from Dash's 0 of 2.
  EXPECT_EQ(PercentText(0, 0), "-");
}

}  // namespace
}  // namespace alpenglow
