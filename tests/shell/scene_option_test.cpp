// `--climb LABEL --scene NAME`: every scene after a summit opens for its climb and leads where
// the game's own way there would lead; an ending of another mountain is refused.
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records.h"
#include "game_runner.h"
#include "progress/public_data.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;

struct SceneCase {
  const char* climb;
  const char* scene;
  const char* next;  // the scene it leads to
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.climb << " " << c.scene; }

class SceneOption : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneOption, OpensTheSceneOfTheClimbAndLeadsOn) {
  const SceneCase& c = GetParam();
  const std::string name = std::string("scene_") + c.climb + "_" + c.scene;
  // The bot answers the result; the screens after it wait for a press.
  GameRunner g(FreshFolder(name), "bot greedy 0.1\nwait 6\nhold 960 540 0.5\nwait 6\nhold 960 540 0.5\n", [&](GameOptions& o) {
    o.climb = c.climb;
    o.scene = c.scene;
  });
  ASSERT_TRUE(g.started()) << g.error();
  ASSERT_TRUE(g.RunUntilScene(c.scene, 10));
  ASSERT_TRUE(g.RunUntilScene(c.next, 6000)) << g.game().scene_trace();
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheSummit, SceneOption,
    ::testing::Values(SceneCase{"A05", "Ending05", "WorldMap"}, SceneCase{"A10", "Ending10", "GameStaffRoll"},
                      SceneCase{"A14", "Ending14", "AllCleared"}, SceneCase{"B03", "Ending23", "WorldMap"},
                      SceneCase{"B10", "Ending30", "GameStaffRoll"}, SceneCase{"B14", "Ending34", "AllCleared"},
                      SceneCase{"A10", "GameStaffRoll", "GrandEnding"}, SceneCase{"A10", "GrandEnding", "Title"},
                      SceneCase{"A14", "AllCleared", "WorldMap"}, SceneCase{"A10", "FriendEntry", "WorldMap"}),
    [](const ::testing::TestParamInfo<SceneCase>& i) { return std::string(i.param.climb) + "_" + i.param.scene; });

TEST(SceneOption, EveryMountainsEndingOpensForItsOwnClimbOnly) {
  // The game's tables go with the game that loaded them: the list is copied.
  std::vector<std::pair<std::string, std::string>> endings;
  {
    GameRunner probe(FreshFolder("scene_probe"));
    ASSERT_TRUE(probe.started());
    for (const MstMountainEntity& m : DB::Data()->Mountain) endings.emplace_back(m.Label, m.EndingScene);
  }
  ASSERT_EQ(endings.size(), 30u);
  for (const auto& [label, scene] : endings) {
    SCOPED_TRACE(label);
    GameRunner g(FreshFolder("scene_each"), "", [&, label = label, scene = scene](GameOptions& o) {
      o.climb = label;
      o.scene = scene;
    });
    ASSERT_TRUE(g.started()) << g.error();
    EXPECT_EQ(g.scene(), scene);
    EXPECT_TRUE(PublicData::Inst()->GetSaveData().IsClearedMountainNoChallenge(label));
  }
  GameRunner other(FreshFolder("scene_other"), "", [](GameOptions& o) {
    o.climb = "A05";
    o.scene = "Ending14";
  });
  EXPECT_FALSE(other.started());
  EXPECT_EQ(other.error(), "--scene: Ending14 is not the ending of A05 (Ending05)");
}

}  // namespace
}  // namespace alpenglow
