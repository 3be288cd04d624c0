/*
 * Checks that SaveMap keeps entries in the order their keys were first inserted, finds them by
 * key, and treats that order as part of equality. The save format relies on this, since maps are
 * written in iteration order.
 */
#include "progress/save_map.h"

#include <gtest/gtest.h>

#include <string>

namespace alpenglow {
namespace {

using Map = SaveMap<std::string, int>;

std::vector<std::string> Keys(const Map& m) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

TEST(SaveMap, KeepsFirstInsertionOrderAndOverwritesInPlace) {
  Map m;
  m.Set("c", 1);
  m.Set("a", 2);
  m["b"] = 3;
  m.Set("c", 9);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(*m.Find("c"), 9);
  EXPECT_EQ(m.Find("z"), nullptr);
  // Find leaves the map alone, but operator[] inserts a zero for an unknown key, hence four
  // entries afterwards.
  EXPECT_EQ(m["z"], 0);
  EXPECT_EQ(m.size(), 4u);
}

TEST(SaveMap, EraseKeepsTheOrderOfTheRestAndTheIndex) {
  Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  EXPECT_TRUE(m.Erase("b"));
  EXPECT_FALSE(m.Erase("b"));
  EXPECT_EQ(m.EraseIf([](const auto& e) { return e.second == 4; }), 1u);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(*m.Find("c"), 3);  // index rebuilt after erasing
  // An erased key has lost its old place and goes to the end when it is set again.
  m.Set("b", 5);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(SaveMap, EqualityDependsOnOrder) {
  EXPECT_EQ((Map{{"a", 1}, {"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
  EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace alpenglow
