// Replays through the whole game: a scripted climb's file played again with `--replay` ends at
// the same place, and a climb stopped by an error keeps its replay beside the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "../shell/game_runner.h"
#include "app/game.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "battle/player_status.h"
#include "flow/battle/battle_sequencer.h"
#include "progress/history/card_stats.h"
#include "progress/history/climb_history.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "progress/world_map/ui_climb_history.h"
#include "shell/util.h"
#include "ui/config/config_place.h"
#include "progress/replay/replay.h"

namespace alpenglow {
namespace {

GameOptions ReplayClimbOptions(const std::string& folder, const std::string& mountain, const std::string& script) {
  GameOptions o;
  o.headless = true;
  o.data_dir = folder;
  o.seed = 5;
  o.climb = mountain;
  o.lang = "en";
  o.frames = 400000;
  o.script_file = folder + "/climb.script";
  std::ofstream(o.script_file) << script;
  return o;
}

std::vector<std::string> ReplayFilesIn(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.path().extension() == ".replay") out.push_back(e.path().string());
  }
  return out;
}

std::string ReplayTestText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameReplay, AScriptedClimbPlayedAgainFromItsFileEndsAtTheSameHeightAndScore) {
  const std::string folder = testing::FreshFolder("game_replay_climb");
  Replay recorded;
  {
    Game game(ReplayClimbOptions(folder, "A02", "scene GameDeal 5\nbot greedy 0.2\nscene WorldMap 3000\nquit\n"));
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    EXPECT_EQ(game.Run(), 0);
  }
  const std::vector<std::string> files = ReplayFilesIn(ReplayFolderOf(folder));
  ASSERT_EQ(files.size(), 1u);
  ReplayReadResult read = ReadReplayFile(files[0]);
  ASSERT_TRUE(read) << read.error;
  recorded = *read.replay;
  EXPECT_GT(recorded.choices.size(), 5u);

  const std::string again = testing::FreshFolder("game_replay_again");
  GameOptions o;
  o.headless = true;
  o.data_dir = again;
  o.replay_file = files[0];
  Game game(o);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  EXPECT_EQ(game.Run(), 0) << "the replay ended elsewhere";
  const Replay& played = ClimbRecorder::Inst().last();
  EXPECT_EQ(played.end, recorded.end);
  EXPECT_EQ(played.choices, recorded.choices);
  // Nothing of the playback is kept: no save, no replay of its own.
  EXPECT_TRUE(ReplayFilesIn(ReplayFolderOf(again)).empty());
  EXPECT_FALSE(std::filesystem::exists(again + "/save.bytes"));
}

// A fault in the middle of a climb.
class ThrowingComponent : public engine::Component {
 public:
  void Update() override { throw std::runtime_error("the hand lost a card"); }
};

TEST(GameReplay, AClimbStoppedByAnErrorKeepsItsReplayBesideTheLog) {
  const std::string folder = testing::FreshFolder("game_replay_error");
  testing::GameRunner run(folder, "", [](GameOptions& o) {
    o.climb = "A01";
    o.lang = "en";
  });
  ASSERT_TRUE(run.started()) << run.error();
  ASSERT_TRUE(run.RunUntilScene("GameDeal"));
  run.RunFrames(30);
  run.world().CreateObject("Fault").AddComponent<ThrowingComponent>();
  EXPECT_FALSE(run.game().Frame());
  EXPECT_EQ(run.game().stopped_by(), "the hand lost a card");
  EXPECT_EQ(run.game().Run(), 3);
  const std::string path = run.game().error_replay();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(folder));
  ReplayReadResult read = ReadReplayFile(path);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.replay->end.kind, ReplayEndKind::Error);
  EXPECT_EQ(read.replay->end.note, "the hand lost a card");
  EXPECT_EQ(read.replay->mountain, "A01");
  EXPECT_NE(ReplayTestText(folder + "/alpenglow.log").find(path), std::string::npos) << "the log does not name the replay";
}

// One climb on the folder's save, with a bot; `during` runs once a battle waits for its command
// (a given-up or a lost climb is made there).
void ClimbOnce(const std::string& folder, const std::string& mountain, int round, const std::function<void()>& during) {
  // From the deal, or straight into the battle of a later round.
  const std::string first = round > 0 ? "GameMain" : "GameDeal";
  testing::GameRunner run(folder, "scene " + first + " 60\nbot greedy 0.2\nscene WorldMap 3000\n", [&](GameOptions& o) {
    o.climb = mountain;
    o.round = round;
    o.lang = "en";
  });
  ASSERT_TRUE(run.started()) << run.error();
  if (during) {
    ASSERT_TRUE(run.RunUntil([] { return BattleSequencer::Inst() != nullptr && BattleSequencer::Inst()->WaitingForCommand(); },
                             20000));
    during();
  }
  ASSERT_TRUE(run.RunUntilScene("WorldMap", 400000)) << mountain;
}

TEST(GameReplay, ThreeClimbsMakeTheHistoryAndItsCardStatistics) {
  const std::string folder = testing::FreshFolder("game_history_three");
  ClimbOnce(folder, "A00", 9, {});
  ClimbOnce(folder, "A01", 0, [] {
    // The round lost, as when the climber runs out of life.
    BattleSequencer::Inst()->SetMode(BattleSequencer::ModeType::Lose);
  });
  ClimbOnce(folder, "A02", 0, [] {
    // The settings window's give-up.
    ASSERT_TRUE(ConfigHooks::Get().give_up);
    ConfigHooks::Get().give_up();
  });
  const ClimbHistoryLoad load = LoadClimbHistory(folder);
  ASSERT_TRUE(load.problem.empty()) << load.problem;
  const std::vector<ClimbRecord>& climbs = load.history.climbs;
  ASSERT_EQ(climbs.size(), 3u);
  EXPECT_EQ(climbs[0].result, ClimbOutcome::Cleared);
  EXPECT_EQ(climbs[1].result, ClimbOutcome::Lost);
  EXPECT_EQ(climbs[2].result, ClimbOutcome::GaveUp);
  for (const ClimbRecord& r : climbs) {
    EXPECT_FALSE(r.deck.empty()) << r.mountain;
    EXPECT_TRUE(std::filesystem::exists(ReplayFolderOf(folder) + "/" + r.replay)) << r.replay;
  }
  EXPECT_FALSE(climbs[0].played.empty());
  // Each given-up or lost climb's replay ends the same way.
  EXPECT_EQ(ReadReplayFile(ReplayFolderOf(folder) + "/" + climbs[2].replay).replay->end.kind, ReplayEndKind::GaveUp);

  // The statistics against the records, card by card.
  const std::vector<CardStats> stats = ComputeCardStats(load.history);
  ASSERT_FALSE(stats.empty());
  for (const CardStats& s : stats) {
    int offered = 0, taken = 0, played = 0, held = 0, heldCleared = 0, unplayed = 0, playedIn = 0;
    for (const ClimbRecord& r : climbs) {
      taken += static_cast<int>(std::count(r.taken.begin(), r.taken.end(), s.card));
      offered += static_cast<int>(std::count(r.taken.begin(), r.taken.end(), s.card) +
                                  std::count(r.skipped.begin(), r.skipped.end(), s.card));
      const auto p = r.played.find(s.card);
      const int n = p == r.played.end() ? 0 : p->second;
      played += n;
      playedIn += n > 0 ? 1 : 0;
      if (std::find(r.deck.begin(), r.deck.end(), s.card) != r.deck.end()) {
        ++held;
        heldCleared += r.result == ClimbOutcome::Cleared ? 1 : 0;
        unplayed += n == 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(s.offered, offered) << s.card;
    EXPECT_EQ(s.taken, taken) << s.card;
    EXPECT_EQ(s.played, played) << s.card;
    EXPECT_EQ(s.climbsHeld, held) << s.card;
    EXPECT_EQ(s.climbsHeldCleared, heldCleared) << s.card;
    EXPECT_EQ(s.climbsHeldUnplayed, unplayed) << s.card;
    EXPECT_EQ(s.climbsPlayed, playedIn) << s.card;
  }

  // The window on the map: newest first, the statistics of the file, keys to switch and close.
  testing::GameRunner map(folder, "scene WorldMap 60\nelement HistoryBtn 60\ntap HistoryBtn\nwait 0.5\nkey Down\nwait 0.3\n",
                          [](GameOptions& o) { o.lang = "en"; });
  ASSERT_TRUE(map.started()) << map.error();
  map.world().scenes().LoadNow("WorldMap");
  UIClimbHistory* window = nullptr;
  ASSERT_TRUE(map.RunUntil([&] {
    engine::GameObject* o = map.world().Find("UI_ClimbHistory");
    window = o != nullptr ? o->GetComponent<UIClimbHistory>() : nullptr;
    return window != nullptr && window->Chosen() == 1;
  }, 20000)) << "the history window did not open from the map, or Down did not choose the next climb";
  ASSERT_EQ(window->Climbs().size(), 3u);
  EXPECT_EQ(window->Climbs()[0].result, ClimbOutcome::GaveUp);
  EXPECT_EQ(window->Stats(), stats);
  EXPECT_TRUE(window->Notice().empty());
}

}  // namespace
}  // namespace alpenglow
