#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

std::vector<std::string> MountainsOf(const MstWorldMapRoute& r) {
  std::vector<std::string> out;
  for (const std::string* m : {&r.Mountain1, &r.Mountain2, &r.Mountain3}) {
    if (!m->empty()) out.push_back(*m);
  }
  return out;
}

std::vector<std::string> NeighboursOf(const MstWorldMapRoute& r) {
  std::vector<std::string> out;
  for (const std::string* n : {&r.Route1, &r.Route2, &r.Route3}) {
    if (!n->empty()) out.push_back(*n);
  }
  return out;
}

// The map keeps a climber's routes apart by the first letter of their first mountain.
char ClimberOf(const MstWorldMapRoute& r) { return r.Mountain1.empty() ? '?' : r.Mountain1[0]; }

TEST(Routes, EveryMountainLiesOnExactlyOneRoute) {
  std::map<std::string, int> count;
  for (const auto& r : Data().WorldMapRoute) {
    for (const std::string& m : MountainsOf(r)) ++count[m];
  }
  for (const std::string& label : AllLabels()) {
    EXPECT_EQ(count[label], 1) << label;
    const MstWorldMapRoute* r = DB::WorldMapRouteByMountain(label);
    ASSERT_NE(r, nullptr) << label;
  }
}

TEST(Routes, NeighboursBelongToTheSameClimber) {
  for (const auto& r : Data().WorldMapRoute) {
    SCOPED_TRACE(r.Label);
    ASSERT_FALSE(r.Mountain1.empty());
    for (const std::string& m : MountainsOf(r)) EXPECT_EQ(m[0], ClimberOf(r)) << m;
    for (const std::string& n : NeighboursOf(r)) {
      const MstWorldMapRoute* other = DB::WorldMapRoute(n);
      ASSERT_NE(other, nullptr) << n;
      EXPECT_EQ(ClimberOf(*other), ClimberOf(r)) << n;
      EXPECT_NE(n, r.Label);
      // The way back: the neighbour lists this route too.
      const auto back = NeighboursOf(*other);
      EXPECT_NE(std::find(back.begin(), back.end(), r.Label), back.end()) << n;
    }
  }
}

// The map's path search: depth first from a route, Route1 before Route2 before Route3, each route
// searched once, success at the route that holds the mountain.
bool Search(const MstWorldMapRoute& r, const std::string& goal, std::set<std::string>& searched) {
  if (!searched.insert(r.Label).second) return false;
  for (const std::string& m : MountainsOf(r)) {
    if (m == goal) return true;
  }
  for (const std::string& n : NeighboursOf(r)) {
    const MstWorldMapRoute* next = DB::WorldMapRoute(n);
    if (next != nullptr && ClimberOf(*next) == ClimberOf(r) && Search(*next, goal, searched)) return true;
  }
  return false;
}

// Wherever the climber's figure stands, the search finds a way to every mountain of theirs.
TEST(Routes, EveryMountainCanBeReachedFromEveryRoute) {
  for (const auto& start : Data().WorldMapRoute) {
    for (const std::string& goal : ClimberLabels(ClimberOf(start))) {
      std::set<std::string> searched;
      EXPECT_TRUE(Search(start, goal, searched)) << start.Label << " to " << goal;
    }
  }
}

}  // namespace
}  // namespace alpenglow::mountains
