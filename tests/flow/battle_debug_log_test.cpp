// The battle's on-screen debug list: off by default, at most eleven lines, and one expired line
// dropped per frame.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_debug_log.h"

namespace alpenglow {
namespace {

// Puts a DebugLog component on an object in a world of its own. The world is declared before the
// reference because the constructor creates the component from it.
class BattleDebugLog : public ::testing::Test {
 protected:
  BattleDebugLog() : log(w.CreateObject("DebugLog").AddComponent<DebugLog>()) {}
  engine::World w;
  DebugLog& log;
};

TEST_F(BattleDebugLog, NothingIsKeptWhileTheSwitchIsOff) {
  log.Append("line");
  EXPECT_TRUE(log.Entries().empty());
  // The instance is registered even while the switch is off.
  EXPECT_EQ(DebugLog::Inst(), &log);
}

struct KeepCase {
  const char* name;
  int appended;
  int held;
  const char* first;
};

class BattleDebugLogKeep : public BattleDebugLog, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(BattleDebugLogKeep, TheOldestGoesOnceMoreThanTenAreHeld) {
  log.dIsDebug = true;
  for (int i = 0; i < GetParam().appended; ++i) log.Append("line " + std::to_string(i));
  EXPECT_EQ(static_cast<int>(log.Entries().size()), GetParam().held);
  EXPECT_EQ(log.Entries().front().text, GetParam().first);
}

// Ten is not a hard cap: the eleventh line still fits, and from the twelfth on each new line
// pushes out the oldest. Twenty lines leave eleven, so the first one left is 20 - 11 = 9.
INSTANTIATE_TEST_SUITE_P(Cases, BattleDebugLogKeep,
                         ::testing::Values(KeepCase{"ten", 10, 10, "line 0"}, KeepCase{"eleven", 11, 11, "line 0"},
                                           KeepCase{"twelve", 12, 11, "line 1"}, KeepCase{"twenty", 20, 11, "line 9"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleDebugLog, ExpiredLinesGoOneAFrameAndTheTextListsTheRestInOrder) {
  log.dIsDebug = true;
  // Tick takes the current time, not a step length, and lines are aged from the last time given: a
  // and b from 0, c from 5.
  log.Tick(0.0);
  log.Append("a");
  log.Append("b");
  log.Tick(5.0);
  log.Append("c");
  EXPECT_EQ(log.Text(), "a\nb\nc");
  log.Tick(10.5);
  EXPECT_EQ(log.Text(), "b\nc");
  log.Tick(10.6);
  EXPECT_EQ(log.Text(), "c");
  // The line c is 9 s old here and stays; at 15.5 it is 10.5 s old and goes.
  log.Tick(14.0);
  EXPECT_EQ(log.Text(), "c");
  log.Tick(15.5);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace alpenglow
