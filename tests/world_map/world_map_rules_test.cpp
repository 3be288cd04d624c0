// The world map's decisions without the screen: texts, hazards, groups, where the figures stand,
// where a decision leads, the route search.
#include <gtest/gtest.h>

#include "../flow/deal_camp_fixture.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "progress/world_map/world_map_layout.h"
#include "progress/world_map/world_map_route.h"
#include "progress/world_map/world_map_rules.h"

namespace alpenglow {
namespace {

using namespace world_map;
using testing::FlowGame;
using A = EnemyAttack::Type;

// Marks are grouped in fives with a space between groups and none at the end: 5 gives one group
// without a space, 11 gives five, five and one.
TEST(WorldMapTexts, DifficultyMarksComeInFives) {
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {1, "▲"}, {5, "▲▲▲▲▲"}, {6, "▲▲▲▲▲ ▲"}, {7, "▲▲▲▲▲ ▲▲"}, {11, "▲▲▲▲▲ ▲▲▲▲▲ ▲"}};
  for (const auto& [difficulty, marks] : cases) EXPECT_EQ(DifficultyMarks(difficulty), marks) << difficulty;
}

// The title joins the name in the current language, a full-width space, the height and, on a
// second line, the marks. The height is passed in and does not come from the record.
TEST(WorldMapTexts, TheButtonsHelpTitleHasNameHeightAndMarks) {
  MstMountainEntity m;
  m.Name = "高尾山";
  m.Name_en = "Mt. Takao";
  m.Difficulty = 7;
  Lang::Now = Lang::Type::En;
  EXPECT_EQ(ButtonHelpTitle(m, 1234), "Mt. Takao\u30001234m\n▲▲▲▲▲ ▲▲");
  Lang::Now = Lang::Type::Jp;
  EXPECT_EQ(ButtonHelpTitle(m, 599), "高尾山\u3000599m\n▲▲▲▲▲ ▲▲");
}

// Highest means the position in the enum, not the order of the list given. Repeats count once, and
// a list shorter than eight comes back whole, still highest first.
TEST(WorldMapTexts, TheWindowShowsTheEightHighestHazardsHighestFirstUnmetAsUnknown) {
  // Twelve types (and a repeat): the four lowest drop out.
  const std::vector<A> twelve = {A::Slope, A::Shine, A::Wind, A::Rain, A::Scree, A::Snow, A::Fog, A::Dark,
                                 A::Hypoxia, A::Blast, A::Blizzard, A::Crag, A::Wind};
  std::vector<A> sorted = twelve;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Reads the sorted types from the back and stops after eight, so of the twelve the four lowest
  // are left out.
  const std::vector<A> expected(sorted.rbegin(), sorted.rbegin() + 8);
  EXPECT_EQ(InfoHazards(twelve), expected);
  EXPECT_EQ(InfoHazards({A::Fog, A::Slope}), (std::vector<A>{A::Fog, A::Slope}));

  SaveData save;
  // Meeting a hazard is stored in the save; Snow was not met, so it is shown as NotFound.
  save.FoundAttack(A::Fog);
  EXPECT_EQ(ShownHazard(save, A::Fog), A::Fog);
  EXPECT_EQ(ShownHazard(save, A::Snow), A::NotFound);
}

// An empty label and one that names no mountain are treated alike: the start falls back to A00 or
// B00, depending on the climber. A known label is kept.
TEST(WorldMapStart, AnUnknownLastMountainFallsBackToTheClimbersFirst) {
  FlowGame g("rules_fallback");
  ASSERT_TRUE(g.started());
  struct Case {
    const char* last;
    PlayerTypes climber;
    const char* expected;
  };
  const Case cases[] = {{"", PlayerTypes::Player, "A00"}, {"Z99", PlayerTypes::Player, "A00"}, {"A01", PlayerTypes::Player, "A01"},
                        {"", PlayerTypes::Friend, "B00"}, {"B7", PlayerTypes::Friend, "B00"}};
  for (const Case& c : cases) {
    SaveData save;
    save.last_play_mountain_label = c.last;
    save.PlayerType = c.climber;
    const MstMountainEntity* m = MountainAtSetUp(save);
    ASSERT_NE(m, nullptr) << c.last;
    EXPECT_EQ(m->Label, c.expected) << c.last;
  }
}

// The plan separates what the map shows now from groups that are earned but not yet opened. An
// earned group appears in toReveal and stays out of visible until it has been marked as opened.
TEST(WorldMapGroups, WhatEachSaveShowsAndStillHasToReveal) {
  FlowGame g("rules_groups");
  ASSERT_TRUE(g.started());
  const auto& mountains = DB::Data()->Mountain;
  // Accepts every label, so the results depend on the save alone.
  const auto all = [](const std::string&) { return true; };
  struct Case {
    const char* name;
    std::function<void(SaveData&)> prepare;
    std::vector<std::string> visible;
    std::vector<std::string> reveal;
  };
  const Case cases[] = {
      {"a new save shows the first group only", [](SaveData&) {}, {"A00", "A01"}, {}},
      {"the companion sees her own", [](SaveData& s) { s.PlayerType = PlayerTypes::Friend; }, {"B00", "B01"}, {}},
      {"a whole group cleared earns the next one",
       [](SaveData& s) {
         // Both mountains of the first group are cleared, which earns group "1"; its mountains A02
         // and A03 are not visible yet.
         s.SetCleardMountain("A00", true);
         s.SetCleardMountain("A01", true);
       },
       {"A00", "A01"}, {"1"}},
      {"an opened group shows without a reveal",
       [](SaveData& s) {
         s.SetCleardMountain("A00", true);
         s.SetCleardMountain("A01", true);
         // The same clears as above, but the group is marked as opened, so its mountains move into
         // visible and nothing is left to reveal.
         s.SetOpenedGroup("1", true);
       },
       {"A00", "A01", "A02", "A03"}, {}},
      {"the other climber's earned group waits for her",
       [](SaveData& s) {
         // The save still has the first climber selected, so her cleared mountains neither show
         // nor reveal anything now.
         s.SetCleardMountain("B00", true);
         s.SetCleardMountain("B01", true);
       },
       {"A00", "A01"}, {}},
      {"at a challenge level nothing is revealed, and the last group needs Fuji at that level",
       [](SaveData& s) {
         for (const char* group : {"1", "2", "3", "4", "5"}) s.SetOpenedGroup(group, true);
         s.SetCleardMountain("A10", true);  // at no challenge level
         // Set after the clear, which was therefore stored at no challenge level and does not
         // count at this one. That is why the list ends at A10 although groups "1" to "5" are
         // opened.
         s.player_difficulty[PlayerTypes::Player] = {ChallengeLevels::NormalRouteLong, ChallengeLevels::NormalRouteLong};
       },
       {"A00", "A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData save;
    c.prepare(save);
    const GroupPlan plan = PlanGroups(save, mountains, all);
    std::vector<std::string> visible = plan.visible;
    // The order of the visible mountains is not part of the rule, so it is evened out before
    // comparing; toReveal is compared as it comes.
    std::sort(visible.begin(), visible.end());
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(plan.toReveal, c.reveal);
  }
}

// The scene depends on the try count, which RecordDecision raises. The scene therefore has to be
// asked for before the decision is recorded, or the first try of A00 would lead to the deal.
TEST(WorldMapDecision, OnlyTheVeryFirstTryOfTheFirstMountainSkipsTheDeal) {
  SaveData save;
  EXPECT_EQ(SceneForDecision(save, "A00"), Util::Scenes::GameMain);
  EXPECT_EQ(SceneForDecision(save, "A01"), Util::Scenes::GameDeal);
  EXPECT_EQ(SceneForDecision(save, "B00"), Util::Scenes::GameDeal);
  RecordDecision(save, "A00");
  EXPECT_EQ(save.GetMountainTryCount("A00"), 1);
  EXPECT_EQ(save.last_play_mountain_label, "A00");
  EXPECT_EQ(SceneForDecision(save, "A00"), Util::Scenes::GameDeal);
}

// Goes through the mountains in the order given and takes the first uncleared one, even if the
// last one played was another. With both cleared it stays on the last.
TEST(WorldMapDecision, TheBotTakesTheNextUnclearedMountainElseTheLast) {
  SaveData save;
  EXPECT_EQ(BotMountain(save, {"A00", "A01"}, "A00"), "A00");
  save.SetCleardMountain("A00", true);
  EXPECT_EQ(BotMountain(save, {"A00", "A01"}, "A00"), "A01");
  save.SetCleardMountain("A01", true);
  EXPECT_EQ(BotMountain(save, {"A00", "A01"}, "A01"), "A01");
}

// At each node the search follows Route1 to its end before it tries Route2, and dead ends leave no
// trace in the path. The path holds the points after the start, so a goal at the start succeeds
// with an empty path.
TEST(WorldMapRoute, ShippedRoutesAreSearchedDepthFirst) {
  FlowGame g("rules_routes");
  ASSERT_TRUE(g.started());
  const MapTuning tuning;
  const std::vector<RouteNodeObject> objects = RouteNodeObjects(tuning);
  // Looks up where a route's node stands on the map. An unknown label fails the test and yields
  // the origin, so the comparison can go on.
  auto at = [&](const std::string& label) {
    for (const RouteNodeObject& o : objects) {
      if (o.name == label) return o.position;
    }
    ADD_FAILURE() << label;
    return engine::Vec2{};
  };
  struct Case {
    const char* start;
    const char* goal;
    PlayerTypes climber;
    std::vector<std::string> path;  // route labels after the start
  };
  const Case cases[] = {
      {"RA_Takao", "A01", PlayerTypes::Player, {"RA_Tsukuba"}},
      {"RA_Takao", "A03", PlayerTypes::Player, {"RA_Tsukuba", "RA_Nasu"}},
      // Route1 (Tsukuba, a dead end) first, then Route2 (Oyama), then on past Fuji's dead end.
      {"RA_Takao", "A04", PlayerTypes::Player, {"RA_Oyama", "RA_Aka", "RA_Kisokoma"}},
      {"RA_Nasu", "A02", PlayerTypes::Player, {"RA_Tsukuba", "RA_Takao", "RA_Oyama"}},
      {"RA_Takao", "A00", PlayerTypes::Player, {}},  // already there
      {"RA_Hotaka", "A14", PlayerTypes::Player, {"RA_Yari", "RA_Tsubakuro", "RA_Aka", "RA_Oyama", "RA_Fuji", "RA_Europe", "RA_Andes", "RA_Alaska"}},
      {"RB_Rokko", "B05", PlayerTypes::Friend, {"RB_Ishizuchi", "RB_Aso"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " -> " + c.goal);
    // Built anew for each case, because a search marks the nodes it has visited.
    std::vector<RouteNode> nodes = BuildRouteNodes(objects, c.climber);
    int start = -1;
    // Finds the start by label; if it is absent the index stays -1 and the case stops at the
    // assertion below.
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].route->Label == c.start) start = static_cast<int>(i);
    }
    ASSERT_GE(start, 0);
    std::vector<engine::Vec2> path;
    EXPECT_TRUE(FindRoute(nodes, start, c.goal, path));
    std::vector<engine::Vec2> expected;
    for (const std::string& label : c.path) expected.push_back(at(label));
    ASSERT_EQ(path.size(), expected.size());
    for (size_t i = 0; i < path.size(); ++i) {
      EXPECT_FLOAT_EQ(path[i].x, expected[i].x) << i;
      EXPECT_FLOAT_EQ(path[i].y, expected[i].y) << i;
    }
  }
}

// A search that cannot reach its goal must return false and leave the path empty, whether a node,
// a record or the start is missing.
TEST(WorldMapRoute, AMissingNodeOrRecordEndsTheSearchEmptyHanded) {
  FlowGame g("rules_routes_missing");
  ASSERT_TRUE(g.started());
  std::vector<RouteNodeObject> objects = RouteNodeObjects(MapTuning{});
  // Oyama's node is gone and a node names no route: Takao can no longer reach Oyama or beyond.
  std::erase_if(objects, [](const RouteNodeObject& o) { return o.name == "RA_Oyama"; });
  // No route record has this name, so BuildRouteNodes has to drop the node; the loop below checks
  // that no node is left without its route.
  objects.push_back({"RA_Nowhere", {}});
  std::vector<RouteNode> nodes = BuildRouteNodes(objects, PlayerTypes::Player);
  for (const RouteNode& n : nodes) EXPECT_NE(n.route, nullptr);
  const int takao = 0;
  ASSERT_EQ(nodes[takao].route->Label, "RA_Takao");
  // Starts with a stray point, to show that a failed search clears what was in the path before.
  std::vector<engine::Vec2> path{{1, 1}};
  EXPECT_FALSE(FindRoute(nodes, takao, "A02", path));
  EXPECT_TRUE(path.empty());
  // The first search left its marks behind. Without this reset the next one could fail just
  // because the nodes count as visited.
  for (RouteNode& n : nodes) n.searched = false;
  EXPECT_FALSE(FindRoute(nodes, takao, "B00", path)) << "the other climber's mountains lie on no route of hers";
  // -1 is what a start lookup gives when nothing matches, and it must be refused rather than used
  // as an index.
  EXPECT_FALSE(FindRoute(nodes, -1, "A01", path));
}

// The search is not for the shortest way. S could go straight to G by Route2, but Route1 leads
// through A and B first, and that path of three points is taken.
TEST(WorldMapRoute, TheFirstPathFoundWinsOverAShorterOne) {
  // A ring: S - A - B - G, and S - G directly as Route2.
  auto route = [](const char* label, const char* r1, const char* r2, const char* m) {
    MstWorldMapRoute r;
    r.Label = label;
    r.Route1 = r1;
    r.Route2 = r2;
    r.Mountain1 = m;
    return r;
  };
  // The nodes below keep pointers to these records, so the records must outlive them.
  const MstWorldMapRoute s = route("S", "A", "G", "A90"), a = route("A", "B", "S", "A91"), b = route("B", "G", "A", "A92"),
                         goal = route("G", "S", "B", "A93");
  // Each node's x equals its index, so the expected path A, B, G reads as 1, 2, 3; the direct way
  // would be the single point 3.
  std::vector<RouteNode> nodes = {{&s, false, {0, 0}}, {&a, false, {1, 0}}, {&b, false, {2, 0}}, {&goal, false, {3, 0}}};
  std::vector<engine::Vec2> path;
  ASSERT_TRUE(FindRoute(nodes, 0, "A93", path));
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FLOAT_EQ(path[0].x, 1.0f);
  EXPECT_FLOAT_EQ(path[2].x, 3.0f);
}

}  // namespace
}  // namespace alpenglow
