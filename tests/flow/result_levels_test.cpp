// Levels from experience: the climb up the level records, what is left over, and the walk the
// experience window shows.
#include <gtest/gtest.h>

#include "../battle/rules_fixture.h"
#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "flow/result/result_levels.h"

namespace alpenglow {
namespace {

using testing::RulesTest;
using P = PlayerTypes;

// Fills the level table with small round needs, so that the results below can be worked out by
// hand.
class ResultLevels : public RulesTest {
 protected:
  ResultLevels() {
    // Needs: to 1: 100, to 2: 200, to 3: 300 (two records), nothing beyond. The companion has
    // its own table.
    Level(P::Player, 1, 100, Card::Type::Run);
    Level(P::Player, 2, 200, Card::Type::ZigZag);
    Level(P::Player, 3, 300, Card::Type::Food);
    // The second record of level 3 adds a gear at 0 experience, so the level still costs 300 in
    // all.
    Level(P::Player, 3, 0, Card::Type::None, Gear::Type::Bell);
    Level(P::Friend, 1, 50, Card::Type::FRun);
  }
  void Level(P type, int level, int exp, Card::Type card, Gear::Type gear = Gear::Type::None) {
    MstLevelEntity l;
    l.Type = type;
    l.Level = level;
    l.Exp = exp;
    l.CardType = card;
    l.GearType = gear;
    data->Level.push_back(l);
  }
};

TEST_F(ResultLevels, ExperienceClimbsWhileTheNextNeedIsMet) {
  struct Case {
    const char* name;
    P type;
    int level, held, gained;
    // In the order level before, level after, experience left over.
    LevelGain gain;
  };
  // Each need is taken off as its level is reached. For 350 gained from level 0: 350 - 100 = 250,
  // 250 - 200 = 50, and 50 is below 300, so level 2 with 50 left. For 1000: 1000 - 600 = 400 stays
  // at the top.
  const Case cases[] = {
      {"nothing gained", P::Player, 0, 0, 0, {0, 0, 0}},
      {"not enough for the next level", P::Player, 0, 30, 69, {0, 0, 99}},
      {"exactly the next level keeps 0", P::Player, 0, 0, 100, {0, 1, 0}},
      {"held experience counts", P::Player, 0, 60, 40, {0, 1, 0}},
      {"two levels at once", P::Player, 0, 0, 350, {0, 2, 50}},
      {"from a middle level", P::Player, 1, 150, 60, {1, 2, 10}},
      {"to the top, the rest accumulates", P::Player, 0, 0, 1000, {0, 3, 400}},
      {"at the top it only accumulates", P::Player, 3, 400, 500, {3, 3, 900}},
      {"each climber type has its own table", P::Friend, 0, 0, 60, {0, 1, 10}},
      {"a lost climb scoring 0 changes nothing", P::Friend, 1, 5, 0, {1, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GainLevels(c.type, c.level, c.held, c.gained), c.gain);
  }
}

TEST_F(ResultLevels, HugeScoresDoNotOverflow) {
  // The sum, 4,000,000,000, is beyond a 32-bit int, so the rest must stop at the largest value
  // instead of turning negative.
  const LevelGain g = GainLevels(P::Player, 3, 2'000'000'000, 2'000'000'000);
  EXPECT_EQ(g.ToLevel, 3);
  EXPECT_EQ(g.RestExp, INT32_MAX);
}

TEST_F(ResultLevels, TheWindowWalksTheShownExperienceUpTheLevels) {
  struct Case {
    int from;
    double exp;
    ExpDisplay shown;
  };
  // Shown as level, experience within it, and the need of the next level. From level 0, 700 passes
  // 100, 200 and 300 and leaves 100 at level 3.
  const Case cases[] = {
      {0, 0.0, {0, 0.0, 100}},       {0, 99.5, {0, 99.5, 100}}, {0, 100.0, {1, 0.0, 200}},
      {0, 350.0, {2, 50.0, 300}},    {2, 299.0, {2, 299.0, 300}}, {0, 700.0, {3, 100.0, 123456}},
      {3, 5.0, {3, 5.0, 123456}},
  };
  // The fractions used here are exact in binary, so the doubles can be compared without a
  // tolerance.
  for (const Case& c : cases) EXPECT_EQ(WalkExp(P::Player, c.from, c.exp), c.shown) << c.from << " " << c.exp;
  EXPECT_EQ(NextLevelExp(P::Player, 2), 300);
  // Level 3 has no level above it, which is reported as -1 and not as a need of 0.
  EXPECT_EQ(NextLevelExp(P::Player, 3), -1);
}

}  // namespace
}  // namespace alpenglow
