// A whole climb played by the script's bot through the real game, started with --climb, and the
// command line's checks of the flags that start it.
#include <gtest/gtest.h>

#include <fstream>

#include "../shell/game_runner.h"
#include "app/command_line.h"
#include "app/game.h"
#include "data/lang.h"
#include "progress/public_data.h"
#include "progress/save_system.h"

namespace alpenglow {
namespace {

// Plays whole climbs headless through Game and judges them by the scene trace, the frame count and
// the save file left in the test's folder. ClimbOptions writes the bot's script into that folder,
// which must already exist, and returns options that a test may still change before it builds the
// Game. Start has to succeed before Run, and results are read once Run has returned. The last test
// feeds argument lists to ParseCommandLine without starting a game.
GameOptions ClimbOptions(const std::string& folder, const std::string& mountain, const std::string& script) {
  GameOptions o;
  o.headless = true;
  o.data_dir = folder;
  o.seed = 7;
  o.trace_scenes = true;
  o.climb = mountain;
  o.lang = "en";
  o.until_scene = "WorldMap";
  o.frames = 400000;  // a stuck climb ends the run (and fails the test) instead of hanging it
  o.script_file = folder + "/climb.script";
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before a Game opens it.
  std::ofstream(o.script_file) << script;
  return o;
}

TEST(ScriptedClimb, TheBotPlaysAClimbFromTheDealToTheWorldMap) {
  const std::string folder = testing::FreshFolder("scripted_climb_a04");
  Game game(ClimbOptions(folder, "A04", "scene GameDeal 5\nbot greedy 0.2\nscene WorldMap 3000\n"));
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  EXPECT_EQ(Lang::Now, Lang::Type::En);
  EXPECT_EQ(game.Run(), 0);
  // The limit repeats the frame cap set in ClimbOptions, so a run cut off by the cap fails here;
  // change the two together.
  EXPECT_LT(game.app().frames(), 400000) << "the climb never reached the world map";
  const std::string& trace = game.scene_trace();
  EXPECT_EQ(trace.find("scene: LanguageSelect"), std::string::npos) << trace;
  for (const char* scene : {"scene: GameDeal", "scene: GameMain", "scene: WorldMap"}) {
    EXPECT_NE(trace.find(scene), std::string::npos) << scene << " missing from\n" << trace;
  }
}

TEST(ScriptedClimb, FastModeClimbsTheSameClimbInFewerFrames) {
  struct Run {
    long long frames = 0;
    SaveData save;
  };
  auto climb = [](bool fast) {
    Run run;
    const std::string folder = testing::FreshFolder(fast ? "scripted_climb_fast" : "scripted_climb_normal");
    SaveData start;
    start.LanguageSelected = true;
    start.config_setting.FastMode = fast;
    // The save must be in the folder before the game starts. FastMode is the only setting that
    // differs between the two runs, as seed, mountain and script are the same.
    EXPECT_TRUE(SaveSystem(folder).Save(start).ok);
    GameOptions o = ClimbOptions(folder, "A01", "scene GameDeal 5\nbot greedy 0.2\nscene WorldMap 3000\nbot off\nwait 1\nquit\n");
    o.until_scene.clear();
    Game game(o);
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
    // returns a Run.
    EXPECT_TRUE(game.Start(error)) << error;
    EXPECT_EQ(game.Run(), 0);
    run.frames = game.app().frames();
    SaveDecodeResult saved = SaveSystem::ReadFile(folder + "/save.bytes");
    EXPECT_TRUE(saved.data) << saved.reason;
    if (saved.data) run.save = *saved.data;
    return run;
  };
  const Run normal = climb(false);
  const Run fast = climb(true);
  // The same choices in the same order: the same end, the same cards played.
  EXPECT_GT(normal.save.GetMountainScore("A01"), 0);
  // The score above zero, checked first, keeps these comparisons from passing on two empty saves.
  EXPECT_EQ(fast.save.GetMountainScore("A01"), normal.save.GetMountainScore("A01"));
  EXPECT_EQ(fast.save.IsClearedMountain("A01"), normal.save.IsClearedMountain("A01"));
  EXPECT_EQ(fast.save.mountain_use_cards, normal.save.mountain_use_cards);
  EXPECT_TRUE(fast.save.config_setting.FastMode);
  // The battles ran at double pace.
  EXPECT_LT(fast.frames, normal.frames * 3 / 4) << fast.frames << " vs " << normal.frames;
}

TEST(ScriptedClimb, StartingAtTheLastRoundLeadsToTheSummit) {
  const std::string folder = testing::FreshFolder("scripted_climb_a00_9");
  GameOptions o = ClimbOptions(folder, "A00", "scene GameMain 5\nbot greedy 0.2\nscene WorldMap 3000\nbot off\nwait 2\nquit\n");
  o.round = 9;
  o.until_scene.clear();  // on into the map, until it has opened and saved
  Game game(o);
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  EXPECT_EQ(game.Run(), 0);
  const std::string& trace = game.scene_trace();
  EXPECT_EQ(trace.find("scene: GameDeal"), std::string::npos) << trace;
  EXPECT_NE(trace.find("scene: Ending00"), std::string::npos) << "the climb did not reach the summit\n" << trace;
  // The world map resets the climb when it opens, and writes what the summit earned.
  ASSERT_NE(PublicData::Inst(), nullptr);
  // The climb began at round 9, so a zero here shows the reset and not a leftover start value.
  EXPECT_EQ(PublicData::Inst()->Round(), 0);
  SaveDecodeResult saved = SaveSystem::ReadFile(folder + "/save.bytes");
  ASSERT_TRUE(saved.data) << saved.reason;
  EXPECT_TRUE(saved.data->IsClearedMountain("A00"));
}

TEST(ScriptedClimb, AnUnknownMountainStopsTheStartWithItsName) {
  const std::string folder = testing::FreshFolder("scripted_climb_none");
  Game game(ClimbOptions(folder, "Z99", ""));
  std::string error;
  EXPECT_FALSE(game.Start(error));
  EXPECT_NE(error.find("Z99"), std::string::npos) << error;
}

TEST(ScriptedClimb, CommandLineFlags) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  const Case cases[] = {
      {{"alpenglow", "--climb", "A04", "--lang", "jp", "--fast", "--round", "9"}, true},
      {{"alpenglow", "--round", "10"}, false},
      {{"alpenglow", "--lang", "de"}, false},
      {{"alpenglow", "--climb"}, false},
  };
  for (const Case& c : cases) {
    GameOptions o;
    std::string error;
    EXPECT_EQ(ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), o, error), c.ok) << error;
    // These values belong to the single accepted row; another accepted row would need its own
    // expectations.
    if (c.ok) {
      EXPECT_EQ(o.climb, "A04");
      EXPECT_EQ(o.lang, "jp");
      EXPECT_TRUE(o.fast);
      EXPECT_EQ(o.round, 9);
    }
  }
}

}  // namespace
}  // namespace alpenglow
