// Replays through the whole game: a scripted climb's file played again with `--replay` ends at
// the same place, and a climb stopped by an error keeps its replay beside the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "../shell/game_runner.h"
#include "app/game.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/replay/climb_recorder.h"
#include "progress/replay/replay.h"

namespace alpenglow {
namespace {

// Writes the script into the folder, which must exist already, and points the options at it. Seed,
// language and frame count are the same for each recorded climb, so a difference between a
// recording and its playback does not come from the setup.
GameOptions ReplayClimbOptions(const std::string& folder, const std::string& mountain, const std::string& script) {
  GameOptions o;
  o.headless = true;
  o.data_dir = folder;
  o.seed = 5;
  o.climb = mountain;
  o.lang = "en";
  o.frames = 400000;
  o.script_file = folder + "/climb.script";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before a Game opens it.
  std::ofstream(o.script_file) << script;
  return o;
}

// A missing folder gives an empty list, since the error code overload does not throw. The order of
// the entries is unspecified, so callers check that there is exactly one file before they take the
// first.
std::vector<std::string> ReplayFilesIn(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.path().extension() == ".replay") out.push_back(e.path().string());
  }
  return out;
}

// A file that cannot be opened reads as an empty text, so a search in it fails the expectation
// instead of stopping the test.
std::string ReplayTestText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each way is played twice: once from a script, which leaves a replay file, and once from that
// file alone in another folder. The two are then compared choice by choice.
TEST(GameReplay, AScriptedClimbPlayedAgainFromItsFileEndsAtTheSameHeightAndScore) {
  struct Way {
    const char* name;
    const char* climb;  // --climb, or "" for a climb chosen on the world map
    const char* script;
    int round = 0;           // --round
    const char* deck = "";   // --deck
  };
  // On the map the climb is reset again at the departure, whatever the map did with the run
  // before: its replay starts the same.
  const Way ways[] = {
      {"climb", "A02", "scene GameDeal 5\nbot greedy 0.2\nscene WorldMap 3000\nquit\n"},
      {"map", "", "scene WorldMap 5\nelement A00UI 30\ntap A00UI\nelement MountainDecide 30\ntap MountainDecide\n"
                  "scene GameMain 30\nbot greedy 0.2\nscene WorldMap 3000\nquit\n"},
      // The developers' shortcut: the replay begins with the same deck at the same round.
      {"shortcut", "B02", "scene GameMain 5\nbot greedy 0.2\nscene WorldMap 3000\nquit\n", 2,
       "FFloater,FWalker,FCharger"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string folder = testing::FreshFolder(std::string("game_replay_") + way.name);
    {
      GameOptions climb = ReplayClimbOptions(folder, way.climb, way.script);
      climb.round = way.round;
      climb.deck = way.deck;
      // The inner block ends this Game before its replay is read and before the second Game is
      // made.
      Game game(climb);
      std::string error;
      ASSERT_TRUE(game.Start(error)) << error;
      // A way without a mountain has no climb to start in, so the world map is loaded by hand; its
      // script begins with that scene.
      if (std::string(way.climb).empty()) game.app().world().scenes().LoadNow("WorldMap");
      EXPECT_EQ(game.Run(), 0);
    }
    const std::vector<std::string> files = ReplayFilesIn(ReplayFolderOf(folder));
    ASSERT_EQ(files.size(), 1u);
    ReplayReadResult read = ReadReplayFile(files[0]);
    ASSERT_TRUE(read) << read.error;
    const Replay recorded = *read.replay;
    // Guards the comparison below: two climbs with no choices would be equal as well and prove
    // nothing.
    EXPECT_GT(recorded.choices.size(), 5u);
    EXPECT_EQ(recorded.round, way.round);
    EXPECT_EQ(recorded.deck.size(), std::string(way.deck).empty() ? 0u : 3u);

    const std::string again = testing::FreshFolder(std::string("game_replay_again_") + way.name);
    // Climb, seed, round, deck and script stay unset here, so the playback has only the replay
    // file to take them from.
    GameOptions o;
    o.headless = true;
    o.data_dir = again;
    o.replay_file = files[0];
    o.frames = 400000;
    Game game(o);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    EXPECT_EQ(game.Run(), 0) << "the replay ended elsewhere";
    // The recorder is shared by both games, so its last climb is read only after the second run.
    // The recorded side came from disk and does not change with it.
    const Replay& played = ClimbRecorder::Inst().last();
    EXPECT_EQ(played.end, recorded.end);
    EXPECT_EQ(played.choices, recorded.choices);
    // Nothing of the playback is kept: no save, no replay of its own.
    EXPECT_TRUE(ReplayFilesIn(ReplayFolderOf(again)).empty());
    EXPECT_FALSE(std::filesystem::exists(again + "/save.bytes"));
  }
}

TEST(GameReplay, AReplayWhoseChoiceTheGameNoLongerOffersStopsAsStuckThere) {
  const std::string folder = testing::FreshFolder("game_replay_stuck");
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
  Replay edited = *read.replay;
  // The third battle command becomes a card the hand never holds.
  size_t at = 0;
  // The counter rises only on battle choices, because the place is tested first. With the places
  // other, battle, battle, other, battle the loop breaks at index 4. With fewer than three battle
  // choices the index reaches the size, and the assertion below stops the test before the edit.
  for (int battle = 0; at < edited.choices.size(); ++at) {
    if (edited.choices[at].place == ReplayPlace::Battle && ++battle == 3) break;
  }
  ASSERT_LT(at, edited.choices.size());
  edited.choices[at].name = "Card:9";
  const std::string path = folder + "/edited.replay";
  std::ofstream(path, std::ios::binary) << ReplayToText(edited);

  const std::string again = testing::FreshFolder("game_replay_stuck_again");
  GameOptions o;
  o.headless = true;
  o.data_dir = again;
  o.replay_file = path;
  o.frames = 400000;
  Game game(o);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  // The exit codes tell the endings apart: 0 for a playback that ends as recorded, 4 for a stuck
  // one, and 3 for the error in the last test.
  EXPECT_EQ(game.Run(), 4) << "a stuck replay reports itself in the exit code";
  const ReplayEnd& end = ClimbRecorder::Inst().last().end;
  EXPECT_EQ(end.kind, ReplayEndKind::Stuck);
  // The index counts from 0 and the message from 1, so index 4 of 10 choices reads "choice 5 of
  // 10".
  const std::string where = "stuck at choice " + std::to_string(at + 1) + " of " + std::to_string(edited.choices.size()) +
                            " (battle Card:9): the game offered battle Card:0";
  EXPECT_NE(end.note.find(where), std::string::npos) << end.note;
  EXPECT_NE(ReplayTestText(again + "/alpenglow.log").find(where), std::string::npos) << "the log does not say where";
}

// A fault in the middle of a climb.
class ThrowingComponent : public engine::Component {
 public:
  // Throws on the first update it gets, so the frame after it is added is the one that fails.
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
  // The exception does not leave Frame: it comes back as false, and its text is kept as the reason
  // for the stop.
  EXPECT_FALSE(run.game().Frame());
  EXPECT_EQ(run.game().stopped_by(), "the hand lost a card");
  EXPECT_EQ(run.game().Run(), 3);
  const std::string path = run.game().error_replay();
  ASSERT_FALSE(path.empty());
  // The replay of a failed climb lies directly in the data folder, where alpenglow.log is too.
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(folder));
  ReplayReadResult read = ReadReplayFile(path);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.replay->end.kind, ReplayEndKind::Error);
  EXPECT_EQ(read.replay->end.note, "the hand lost a card");
  EXPECT_EQ(read.replay->mountain, "A01");
  EXPECT_NE(ReplayTestText(folder + "/alpenglow.log").find(path), std::string::npos) << "the log does not name the replay";
}

}  // namespace
}  // namespace alpenglow
