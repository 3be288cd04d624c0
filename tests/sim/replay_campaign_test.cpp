// Replays played back through the drivers, and campaigns: a climb recorded while a bot plays it
// (random bot: every kind of window) plays again to the same end from its file, a stuck climb's
// replay stops at the same place, and a campaign goes on from climb to climb on one save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/data_asset.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "progress/replay/climb_recorder.h"
#include "sim/replay_player.h"
#include "sim/sim_bot.h"
#include "sim/sim_campaign.h"
#include "sim/sim_climb.h"
#include "sim/sim_world.h"
#include "progress/public_data.h"
#include "progress/save_data.h"
#include "log_capture.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

class SimReplays : public ::testing::Test {
 protected:
  void SetUp() override {
    MasterBuildResult data = LoadDataAsset(TestBinaryDir() + "/data/master.bin");
    ASSERT_TRUE(data.ok());
    DB::Install(data.data);
    presentation = FlowPresentation::Install(silent.Set());
    // A folder per test: CTest runs them side by side.
    folder = TestBinaryDir() + "/flow-tests/sim-replay-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    presentation.Reset();
    DB::Install(nullptr);
  }
  SimClimbOptions Options(const std::string& mountain, uint64_t seed) const {
    SimClimbOptions o;
    o.mountain = mountain;
    o.seed = seed;
    o.dataFolder = folder;
    return o;
  }
  // Plays the replay from its file's text, as `alpenglow-sim --replay` does.
  SimClimbResult PlayBack(const std::string& text, long long budget, size_t& played, Replay& read,
                          ReplayStop* stop = nullptr, int* longestWait = nullptr) {
    ReplayReadResult r = ReplayFromText(text);
    EXPECT_TRUE(r) << r.error;
    read = r.replay.value_or(Replay{});
    SimClimbOptions o = SimClimbOptionsOf(read);
    o.dataFolder = folder;
    o.frameBudget = budget;
    ReplayPlayer player(read);
    o.replay = &player;
    std::unique_ptr<SimBot> unused = MakeSimBot("greedy");
    const SimClimbResult res = RunSimClimb(o, *unused);
    played = player.played();
    if (stop != nullptr) *stop = player.stop();
    if (longestWait != nullptr) *longestWait = player.longest_wait();
    return res;
  }
  static ReplayEnd EndOf(const SimClimbResult& r) {
    const ReplayEndKind kind = r.stuck     ? ReplayEndKind::Stuck
                               : r.cleared ? ReplayEndKind::Cleared
                               : r.gaveUp  ? ReplayEndKind::GaveUp
                                           : ReplayEndKind::Lost;
    return {kind, r.round, r.height, r.score, ""};
  }
  SilentPresentation silent;
  PresentationToken presentation;  // after the set it installs: it goes first
  std::string folder;
};

TEST_F(SimReplays, ARecordedClimbPlaysAgainToTheSameEndFromItsFile) {
  struct Case {
    const char* mountain;
    uint64_t seed;
    const char* bot;
  };
  // The deal, rewards, branches, camps and deck lists all come up on these.
  for (const Case& c : {Case{"A04", 11, "random"}, Case{"A07", 5, "greedy"}, Case{"A02", 3, "random"}}) {
    testing::LogCapture log;
    std::unique_ptr<SimBot> bot = MakeSimBot(c.bot);
    const SimClimbResult first = RunSimClimb(Options(c.mountain, c.seed), *bot);
    ASSERT_FALSE(first.stuck) << c.mountain;
    Replay rec = ClimbRecorder::Inst().current();
    ASSERT_GT(rec.choices.size(), 5u) << c.mountain;
    rec.end = EndOf(first);
    size_t played = 0;
    Replay read;
    ReplayStop stop;
    int waited = 0;
    const SimClimbResult again = PlayBack(ReplayToText(rec), 400000, played, read, &stop, &waited);
    bool same = false;
    const std::string line = DescribeReplayEnd(EndOf(again), read, played, same);
    EXPECT_TRUE(same) << c.mountain << " " << c.bot << ": " << line;
    EXPECT_EQ(stop.kind, ReplayStopKind::None) << DescribeReplayStop(stop);
    // Far from counting as stuck: each choice is given as soon as its place is ready.
    EXPECT_LT(waited, ReplayPlayer::kStuckFrames / 10) << c.mountain;
    // The playback made the same choices, recorded afresh.
    EXPECT_EQ(ClimbRecorder::Inst().current().choices, rec.choices) << c.mountain;
    // Neither the bot nor the playback pressed what was not offered (the talk balloon while it opens).
    EXPECT_FALSE(log.Has("no choice")) << c.mountain;
  }
}

TEST_F(SimReplays, AClimbThatPutACardInTheStuffSackAtTheCampPlaysAgainTheSame) {
  // Only the default gears and the Stuff Sack unlocked: the camps offer it and the random bot
  // buys it; the deck list it opens there is answered in the recording and in the playback.
  SaveData save;
  save.EnableGear(Gear::Type::Sack);
  bool found = false;
  for (uint64_t seed = 1; seed < 40 && !found; ++seed) {
    SimClimbOptions o = Options("A04", seed);
    o.save = save;
    std::unique_ptr<SimBot> bot = MakeSimBot("random");
    const SimClimbResult first = RunSimClimb(o, *bot);
    ASSERT_FALSE(first.stuck) << seed;
    Replay rec = ClimbRecorder::Inst().current();
    // A pick from a deck list straight after a camp purchase: the Stuff Sack's, at the camp.
    for (size_t i = 1; i < rec.choices.size(); ++i) {
      found = found || (rec.choices[i - 1].place == ReplayPlace::Camp && rec.choices[i].place == ReplayPlace::Search &&
                        rec.choices[i].name.rfind("Pick:", 0) == 0);
    }
    if (!found) continue;
    SCOPED_TRACE(seed);
    rec.end = EndOf(first);
    size_t played = 0;
    Replay read;
    const SimClimbResult again = PlayBack(ReplayToText(rec), 400000, played, read);
    bool same = false;
    const std::string line = DescribeReplayEnd(EndOf(again), read, played, same);
    EXPECT_TRUE(same) << line;
    EXPECT_EQ(ClimbRecorder::Inst().current().choices, rec.choices);
    EXPECT_EQ(again.deck, first.deck);
  }
  EXPECT_TRUE(found) << "no climb bought the Stuff Sack at a camp";
}

TEST_F(SimReplays, AReplayThatNoLongerMatchesTheGameStopsWhereItParts) {
  std::unique_ptr<SimBot> bot = MakeSimBot("random");
  const SimClimbResult first = RunSimClimb(Options("A04", 11), *bot);
  ASSERT_FALSE(first.stuck);
  Replay rec = ClimbRecorder::Inst().current();
  ASSERT_GT(rec.choices.size(), 10u);
  auto firstAt = [&rec](ReplayPlace p) {
    for (size_t i = 0; i < rec.choices.size(); ++i) {
      if (rec.choices[i].place == p) return i;
    }
    return rec.choices.size();
  };
  // One choice edited into one the game never offers there: a card the hand does not have, a
  // reward beyond the window's cards, an offer the deal does not make.
  struct Edit {
    ReplayPlace place;
    const char* name;
  };
  for (const Edit& e : {Edit{ReplayPlace::Battle, "Card:9"}, Edit{ReplayPlace::Reward, "Take:9"},
                        Edit{ReplayPlace::Deal, "Take:40"}}) {
    const size_t at = firstAt(e.place);
    ASSERT_LT(at, rec.choices.size()) << ReplayPlaceName(e.place);
    Replay edited = rec;
    edited.choices[at].name = e.name;
    size_t played = 0;
    Replay read;
    ReplayStop stop;
    PlayBack(ReplayToText(edited), 400000, played, read, &stop);
    const std::string line = DescribeReplayStop(stop);
    EXPECT_EQ(stop.kind, ReplayStopKind::Stuck) << e.name << ": " << line;
    EXPECT_EQ(stop.index, at) << line;
    EXPECT_EQ(played, at);
    EXPECT_EQ(stop.expected, edited.choices[at]);
    EXPECT_FALSE(stop.offered.empty());
    EXPECT_NE(line.find("stuck at choice " + std::to_string(at + 1) + " of " + std::to_string(rec.choices.size())),
              std::string::npos)
        << line;
    // The recording of the playback ends there, as stuck, with the same words.
    EXPECT_EQ(ClimbRecorder::Inst().last().end.kind, ReplayEndKind::Stuck);
    EXPECT_EQ(ClimbRecorder::Inst().last().end.note, line);
  }
  // The recorded choices run out while the game still waits for the next one.
  Replay cut = rec;
  cut.choices.resize(cut.choices.size() / 2);
  size_t played = 0;
  Replay read;
  ReplayStop stop;
  PlayBack(ReplayToText(cut), 400000, played, read, &stop);
  EXPECT_EQ(stop.kind, ReplayStopKind::EndedEarly) << DescribeReplayStop(stop);
  EXPECT_EQ(played, cut.choices.size());
  EXPECT_FALSE(stop.offered.empty());
  EXPECT_NE(DescribeReplayStop(stop).find("ended early: all " + std::to_string(cut.choices.size()) + " choices played"),
            std::string::npos);
}

TEST_F(SimReplays, AClimbGivenUpFromTheSettingsReplaysToTheSameEnd) {
  // Given up while the command waits, and part way through an action (the climber's motion
  // fired but not the card's resolution, and just after it): the replay gives up at the same
  // point, so the same cards have resolved and the score agrees.
  struct Case {
    int round;
    BattleSequencer::ModeType mode;
    int fired;  // the action's events fired (the action only)
  };
  for (const Case& c : {Case{1, BattleSequencer::ModeType::Command, 0}, Case{2, BattleSequencer::ModeType::Action, 2},
                        Case{2, BattleSequencer::ModeType::Action, 3}}) {
    std::unique_ptr<SimBot> bot = MakeSimBot("greedy");
    // Gone before the playback: one climb's world at a time.
    auto climb_ptr = std::make_unique<SimClimb>(Options("A04", 17), *bot);
    SimClimb& climb = *climb_ptr;
    bool gaveUp = false;
    for (int frame = 0; frame < 200000 && !climb.Done(); ++frame) {
      BattleSequencer* b = BattleSequencer::Inst();
      const bool near = b != nullptr && climb.World().pd().Round() >= c.round;
      if (near && !gaveUp && b->Mode() == c.mode && b->CanGiveUp() &&
          (c.mode != BattleSequencer::ModeType::Action || b->Timeline().FiredCount() == c.fired)) {
        b->GiveUp();
        gaveUp = true;
      }
      if (near && !gaveUp) {
        // Frame by frame, so the action stops at every event.
        if (c.mode != BattleSequencer::ModeType::Action || b->Mode() != c.mode) climb.Answer();
        climb.Frame();
      } else {
        climb.Advance();
      }
    }
    ASSERT_TRUE(gaveUp) << c.round;
    const SimClimbResult first = climb.Finish();
    climb_ptr.reset();
    EXPECT_TRUE(first.gaveUp);
    const Replay rec = ClimbRecorder::Inst().last();
    ASSERT_EQ(rec.end.kind, ReplayEndKind::GaveUp);
    ASSERT_FALSE(rec.choices.empty());
    EXPECT_EQ(rec.choices.back().place, ReplayPlace::GiveUp);
    EXPECT_EQ(EndOf(first), rec.end);
    size_t played = 0;
    Replay read;
    const SimClimbResult again = PlayBack(ReplayToText(rec), 400000, played, read);
    bool same = false;
    const std::string line = DescribeReplayEnd(EndOf(again), read, played, same);
    EXPECT_TRUE(same) << rec.choices.back().name << ": " << line;
  }
}

TEST_F(SimReplays, AStuckClimbWritesItsReplayAndPlayingItStopsAtTheSamePlace) {
  // Well short of the climb (a turn takes about one frame).
  SimClimbOptions o = Options("A03", 21);
  o.frameBudget = 80;
  o.stuckReplayFolder = folder + "/stuck";
  std::unique_ptr<SimBot> bot = MakeSimBot("greedy");
  const SimClimbResult stuck = RunSimClimb(o, *bot);
  ASSERT_TRUE(stuck.stuck);
  ASSERT_FALSE(stuck.replayFile.empty());
  const ReplayReadResult file = ReadReplayFile(stuck.replayFile);
  ASSERT_TRUE(file) << file.error;
  EXPECT_EQ(file.replay->end.kind, ReplayEndKind::Stuck);
  EXPECT_NE(file.replay->end.note.find("stuck in"), std::string::npos);
  size_t played = 0;
  Replay read;
  std::ifstream in(stuck.replayFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const SimClimbResult again = PlayBack(text, 80, played, read);
  bool same = false;
  const std::string line = DescribeReplayEnd(EndOf(again), read, played, same);
  EXPECT_TRUE(same) << line;
}

TEST_F(SimReplays, OnlyTheNewestReplaysAreKept) {
  Replay r;
  r.mountain = "A01";
  std::string error;
  std::vector<std::string> paths;
  for (int i = 0; i < 7; ++i) {
    r.seed = static_cast<uint64_t>(i);
    paths.push_back(WriteReplayFile(folder + "/kept", r, 4, error));
    ASSERT_FALSE(paths.back().empty()) << error;
  }
  int left = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder + "/kept")) left += e.path().extension() == ".replay";
  EXPECT_EQ(left, 4);
  EXPECT_TRUE(std::filesystem::exists(paths.back()));
  EXPECT_FALSE(std::filesystem::exists(paths.front()));
}

TEST_F(SimReplays, ACampaignGoesOnFromClimbToClimbOnOneSave) {
  SimCampaignOptions o;
  o.climbs = 4;
  o.seed = 7;
  o.dataFolder = folder;
  std::unique_ptr<SimBot> bot = MakeSimBot("greedy");
  const SimCampaignResult r = RunSimCampaign(o, *bot);
  ASSERT_FALSE(r.stuck);
  ASSERT_EQ(r.climbs.size(), 4u);
  // The very first climb is A00; every climb is counted as a try, and the levels only go up.
  EXPECT_EQ(r.climbs[0].mountain, "A00");
  int level = 0;
  for (const SimCampaignClimb& c : r.climbs) {
    EXPECT_GE(c.tries, 1) << c.number;
    EXPECT_GE(c.level, level) << c.number;
    level = c.level;
    // The next one is the first mountain not cleared yet, or the same again after a loss.
    if (c.number > 1) {
      const SimCampaignClimb& before = r.climbs[static_cast<size_t>(c.number - 2)];
      if (before.cleared) {
        EXPECT_NE(c.mountain, before.mountain) << c.number;
      } else {
        EXPECT_EQ(c.mountain, before.mountain) << c.number;
      }
    }
  }
  EXPECT_GT(r.climbs.back().level, 0);
  EXPECT_TRUE(r.save.IsClearedMountain("A00") == r.climbs[0].cleared);
  // The same options give the same campaign.
  const SimCampaignResult again = RunSimCampaign(o, *bot);
  ASSERT_EQ(again.climbs.size(), r.climbs.size());
  for (size_t i = 0; i < r.climbs.size(); ++i) {
    EXPECT_EQ(SimCampaignLine(again.climbs[i], false), SimCampaignLine(r.climbs[i], false));
  }
}

}  // namespace
}  // namespace alpenglow
