// A seed gives one climb: the rules draw from the climb's own generator, so what only a window
// builds (the stage, the panels' movers, the cards flying into the deck) changes nothing of the
// cards dealt, the exchanges or the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_asset.h"
#include "data/db.h"
#include "core/game_context.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "sim/sim_bot.h"
#include "sim/sim_climb.h"
#include "sim/sim_report.h"
#include "test_paths.h"

namespace alpenglow {
namespace {

class ClimbSeed : public ::testing::Test {
 protected:
  void SetUp() override {
    MasterBuildResult data = LoadDataAsset(TestBinaryDir() + "/data/master.bin");
    ASSERT_TRUE(data.ok());
    DB::Install(data.data);
    folder = TestBinaryDir() + "/flow-tests/climb-seed";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    presentation.Reset();
    DB::Install(nullptr);
  }

  // The climb's exchanges and its result line, with the windows' views on or off.
  std::vector<std::string> Play(const std::string& mountain, uint64_t seed, const char* bot, bool views) {
    ForceFlowWindowViews(views);
    presentation = FlowPresentation::Install(silent.Set());
    SimClimbOptions o;
    o.mountain = mountain;
    o.seed = seed;
    o.dataFolder = folder;
    o.skipIdle = false;  // the views run on the game's clock
    o.recordExchanges = true;
    std::unique_ptr<SimBot> b = MakeSimBot(bot);
    SimClimbResult r = RunSimClimb(o, *b);
    SimClimbRecord rec;
    rec.result = r;
    r.exchanges.push_back(SimClimbLine(rec, false));
    return r.exchanges;
  }

  GameContext context;  // first: the views' override is set in it and goes with it
  SilentPresentation silent;
  PresentationToken presentation;  // after the set it installs: it goes first
  std::string folder;
};

TEST_F(ClimbSeed, WindowViewsChangeNothingOfTheClimb) {
  struct Case {
    const char* mountain;
    uint64_t seed;
    const char* bot;
  };
  for (const Case& c : {Case{"A01", 5, "greedy"}, Case{"A06", 12, "random"}, Case{"B03", 7, "greedy"}}) {
    const std::vector<std::string> headless = Play(c.mountain, c.seed, c.bot, false);
    const std::vector<std::string> window = Play(c.mountain, c.seed, c.bot, true);
    ASSERT_GT(headless.size(), 10u) << c.mountain;
    EXPECT_EQ(headless, window) << c.mountain << " seed " << c.seed << " " << c.bot;
  }
}

}  // namespace
}  // namespace alpenglow
