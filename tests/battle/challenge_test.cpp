/*
 * Checks how the challenge level changes heights, prices, life and hazards, and that the shipped
 * help texts quote the same numbers. The rule tests put a level into the fixture's save and call
 * the Challenge getters with ctx. The effects of lower levels stay active at higher ones, so many
 * expected values combine several rates. The two text tests also import the shipped master files,
 * but the scaling itself still runs through ctx.
 */
#include "battle/challenge.h"

#include <cmath>
#include <string>

#include "data/help_enums.h"
#include "data/master_files.h"
#include "data/save_enums.h"
#include "rules_fixture.h"
#include "test_paths.h"

namespace alpenglow::testing {
namespace {

class ChallengeTest : public RulesTest {};

TEST_F(ChallengeTest, LevelNoneIsTheIdentity) {
  MstEnemyEntity e;
  e.HP = 200;
  e.BranchHP = 100;
  MstGearEntity g;
  g.Price = 30;
  // A late round is chosen on purpose: with the price rule active, 30 would become 57 here.
  ctx.Round = 3;
  EXPECT_EQ(Challenge::GetHP(ctx, e), 200);
  EXPECT_EQ(Challenge::GetBranchHP(ctx, e), 100);
  EXPECT_EQ(Challenge::GetPrice(ctx, g), 30);
  EXPECT_FALSE(Challenge::DisableGearAtDeal(ctx));
  EXPECT_EQ(Challenge::GetReduceStartHP(ctx, 50), 50);
  EXPECT_EQ(Challenge::GetReduceStartMHP(ctx, 50), 50);
  EXPECT_EQ(Challenge::GetEnemyRank(ctx, 10), 10);
  EXPECT_EQ(Challenge::GetEnemyEx(ctx, 3), 3);
  EXPECT_FALSE(Challenge::EnableDoubleBoss(ctx));
}

// The height rate of the first level also applies at the later ones, so 200 gives 212 in both. The
// branch gets its own rise first and then the common one: 100 to 140 to 148.4, rounded to 148.
TEST_F(ChallengeTest, RoundHeightsAndBranchHeights) {
  struct Case {
    ChallengeLevels level;
    int hp, branch, wantHP, wantBranch;
  } cases[] = {
      {ChallengeLevels::NormalRouteLong, 200, 100, 212, 106},
      {ChallengeLevels::EarlyBranch, 200, 100, 212, 148},  // 140, then 148.4
      {ChallengeLevels::EarlyBranch, 200, 0, 212, 0},      // no branch stays no branch
      {ChallengeLevels::HighPriceGear, 100, 50, 106, 53},
  };
  for (const auto& c : cases) {
    AtChallenge(c.level);
    MstEnemyEntity e;
    e.HP = c.hp;
    e.BranchHP = c.branch;
    EXPECT_EQ(Challenge::GetHP(ctx, e), c.wantHP) << static_cast<int>(c.level);
    EXPECT_EQ(Challenge::GetBranchHP(ctx, e), c.wantBranch) << static_cast<int>(c.level);
  }
}

TEST_F(ChallengeTest, GearPricesRiseWithTheRoundFromLevelTwo) {
  MstGearEntity g;
  g.Price = 30;
  // The rise is linear in the round, 30% of the base price each time: round 3 gives 30 + 3 x 9 =
  // 57. Compounding would give about 66.
  const std::pair<int, int> cases[] = {{0, 30}, {1, 39}, {3, 57}};
  AtChallenge(ChallengeLevels::HighPriceGear);
  for (const auto& [round, price] : cases) {
    ctx.Round = round;
    EXPECT_EQ(Challenge::GetPrice(ctx, g), price) << round;
  }
  // One level below the rule the round must have no influence.
  AtChallenge(ChallengeLevels::NormalRouteLong);
  ctx.Round = 3;
  EXPECT_EQ(Challenge::GetPrice(ctx, g), 30);
}

// Each row keeps the reductions of the rows before it, which is why the rest heal stays at 6 from
// the second row on.
TEST_F(ChallengeTest, RestHealAndStartLife) {
  struct Case {
    ChallengeLevels level;
    int rest, startMHP, startHP;
  } cases[] = {
      {ChallengeLevels::DisableGearAtDeal, 12, 50, 50},  // 12.5 rounds to 12
      {ChallengeLevels::RestHealReduce, 6, 50, 50},
      {ChallengeLevels::ReduceStartHP, 6, 50, 42},   // 42.49 in single precision
      {ChallengeLevels::ReduceStartMHP, 6, 46, 39},  // 46, then 39.1 -> 39
  };
  for (const auto& c : cases) {
    AtChallenge(c.level);
    EXPECT_EQ(Challenge::GetRestHeal(ctx, 50), c.rest);
    // The maximum is reduced first and the starting life is then taken from the result. At the
    // last level 50 becomes 46 and 46 becomes 39; starting from the unreduced 50 would give 42.
    const int mhp = Challenge::GetReduceStartMHP(ctx, 50);
    EXPECT_EQ(mhp, c.startMHP);
    EXPECT_EQ(Challenge::GetReduceStartHP(ctx, mhp), c.startHP);
  }
}

// Both values are scaled and then rounded to the nearest whole number, so small ones may not
// change: 7 x 1.07 = 7.49 stays 7, while 8 x 1.07 = 8.56 becomes 9.
TEST_F(ChallengeTest, HazardStrengthAndIntensityAtHighLevels) {
  AtChallenge(ChallengeLevels::NormalRouteAttackRate);
  EXPECT_EQ(Challenge::GetEnemyRank(ctx, 7), 7);  // 7.49
  EXPECT_EQ(Challenge::GetEnemyRank(ctx, 8), 9);  // 8.56
  EXPECT_EQ(Challenge::GetEnemyEx(ctx, 3), 3);
  AtChallenge(ChallengeLevels::NormalRouteExRate);
  EXPECT_EQ(Challenge::GetEnemyEx(ctx, 3), 4);  // 3.999
  EXPECT_EQ(Challenge::GetEnemyEx(ctx, 1), 1);
  EXPECT_FALSE(Challenge::EnableDoubleBoss(ctx));
  // A rule from a much lower level, checked here to show that it still holds.
  EXPECT_TRUE(Challenge::DisableGearAtDeal(ctx));
  AtChallenge(ChallengeLevels::DoubleBoss);
  EXPECT_TRUE(Challenge::EnableDoubleBoss(ctx));
}

// Difficulty is stored per player type. Setting the Friend's entry leaves the default climber at 0
// until AsFriend switches who is climbing.
TEST_F(ChallengeTest, TheLevelIsTheCurrentClimbersOwn) {
  save.player_difficulty[PlayerTypes::Friend].Current = ChallengeLevels::ReduceStartHP;
  EXPECT_EQ(Challenge::GetChallengeLevel(ctx), 0);
  AsFriend();
  EXPECT_EQ(Challenge::GetChallengeLevel(ctx), 6);
}

// Without a challenge the three rounds of A00 add up to 600; the 999 of A01 would be noticed at
// once. With the double boss, the last round's scaled 318 is added a second time, 636 + 318 = 954.
TEST_F(ChallengeTest, MountainHeightCountsTheLastRoundTwiceWithTheDoubleBoss) {
  Round("A00_0", 100);
  Round("A00_1", 200);
  Round("A00_9", 300);
  Round("A01_0", 999);  // another mountain
  EXPECT_EQ(Challenge::GetMountainHeight(ctx, Mountain()), 600);
  AtChallenge(ChallengeLevels::NormalRouteLong);
  EXPECT_EQ(Challenge::GetMountainHeight(ctx, Mountain()), 106 + 212 + 318);
  AtChallenge(ChallengeLevels::DoubleBoss);
  EXPECT_EQ(Challenge::GetMountainHeight(ctx, Mountain()), 106 + 212 + 318 + 318);
}

// Challenge 8 and 9 scale by a rate and round, so small ranks and intensities stay as they are.
// Their texts name the first value the rounding raises and what it becomes; both follow the rule.
TEST_F(ChallengeTest, TheRoughAndWildTextsNameWhatTheRoundingRaises) {
  // The real data files are read from the source tree, so a changed text or deck rank can fail
  // this test without any change in code.
  const MasterBuildResult shipped = ImportMasterDir(TestSourceDir() + "/assets/master");
  ASSERT_TRUE(shipped.data);
  auto help = [&](HelpTextType t) -> const MstHelpEntity& {
    for (const MstHelpEntity& h : shipped.data->Help) {
      if (h.Type == t) return h;
    }
    // A failed ASSERT returns without a value, which a lambda returning a reference can't do. The
    // failure is recorded instead, and the static empty entry gives the caller something valid to
    // refer to.
    ADD_FAILURE() << "no help entry " << EnumName(t);
    static const MstHelpEntity kNone;
    return kNone;
  };
  // Finds the threshold by trying values from 1 upward, so the texts are compared with the actual
  // rounding and not with a number written here. It gives 0 if nothing below 100 changes.
  auto firstRaised = [&](auto scaled) {
    for (int v = 1; v < 100; ++v) {
      if (scaled(v) != v) return v;
    }
    return 0;
  };

  AtChallenge(ChallengeLevels::NormalRouteAttackRate);
  const int rank = firstRaised([&](int v) { return Challenge::GetEnemyRank(ctx, v); });
  for (const MstEnemyDeckEntity& d : shipped.data->EnemyDeck) {
    // The text promises exactly 1 more for every rank from the threshold on. That ends where the
    // rounding adds 2: at a rate of 1.07, rank 22 gives 23.54 and so 24. A shipped deck that
    // strong would fail here.
    if (d.Rank >= rank) {
      EXPECT_EQ(Challenge::GetEnemyRank(ctx, d.Rank), d.Rank + 1) << d.Label << " rank " << d.Rank;
    }
  }
  const MstHelpEntity& rough = help(HelpTextType::Challenge_8);
  EXPECT_NE(rough.Info_en.find("strength " + std::to_string(rank) + " or more hit 1 harder"), std::string::npos) << rough.Info_en;
  EXPECT_NE(rough.Info.find("強さ" + std::to_string(rank) + "以上の山の攻撃が1強くなる"), std::string::npos) << rough.Info;

  AtChallenge(ChallengeLevels::NormalRouteExRate);
  const int ex = firstRaised([&](int v) { return Challenge::GetEnemyEx(ctx, v); });
  const MstHelpEntity& wild = help(HelpTextType::Challenge_9);
  EXPECT_NE(wild.Info_en.find("intensity " + std::to_string(ex) + " or more"), std::string::npos) << wild.Info_en;
  EXPECT_NE(wild.Info.find("激しさ" + std::to_string(ex) + "以上"), std::string::npos) << wild.Info;
  // The text spells out the first two raised values. With the rate of 1.333 these are 2, which
  // becomes 3, and 3, which becomes 4.
  for (int v : {ex, ex + 1}) {
    const std::string to = std::to_string(Challenge::GetEnemyEx(ctx, v));
    EXPECT_NE(wild.Info_en.find(std::to_string(v) + " becomes " + to), std::string::npos) << wild.Info_en;
    EXPECT_NE(wild.Info.find(std::to_string(v) + "は" + to + "に"), std::string::npos) << wild.Info;
  }
}

// The help texts of the levels that scale by a rate name it as a percentage; a new rate needs
// new texts in both languages.
TEST_F(ChallengeTest, TheLevelTextsNameTheirRates) {
  const MasterBuildResult shipped = ImportMasterDir(TestSourceDir() + "/assets/master");
  ASSERT_TRUE(shipped.data);
  // Rounding to tenths of a percent comes first because 1.06f - 1.0f falls just short of 0.06 and
  // truncation would print 5.9%. A whole percentage loses its decimal, so 60 tenths give "6%" and
  // 125 give "12.5%".
  auto percent = [](float rate) {
    const int tenths = static_cast<int>(std::lround(static_cast<double>(rate) * 1000.0));
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
    return s + "%";
  };
  // The rates are stored in different forms: the first is a factor above 1, the last the share
  // that remains, and the other two are used as they are. The subtractions turn them into the
  // figure a player reads.
  const struct {
    HelpTextType type;
    std::string en, jp;
  } cases[] = {
      {HelpTextType::Challenge_1, "Every round is " + percent(Challenge::NormalRouteLong_Rate - 1.0f) + " higher",
       "高さが" + percent(Challenge::NormalRouteLong_Rate - 1.0f) + "増える"},
      {HelpTextType::Challenge_2, "costs " + percent(Challenge::HighPriceGear_Rate) + " more for every round",
       "ラウンドが進むごとに" + percent(Challenge::HighPriceGear_Rate) + "ずつ上がる"},
      {HelpTextType::Challenge_6, "with " + percent(Challenge::ReduceStartHP_Rate) + " of your max life",
       "最大体力の" + percent(Challenge::ReduceStartHP_Rate)},
      {HelpTextType::Challenge_7, "max life is " + percent(1.0f - Challenge::ReduceStartMHP_Rate) + " lower",
       "最大体力が" + percent(1.0f - Challenge::ReduceStartMHP_Rate) + "少なくなる"},
  };
  for (const auto& c : cases) {
    const MstHelpEntity* found = nullptr;
    for (const MstHelpEntity& h : shipped.data->Help) {
      if (h.Type == c.type) found = &h;
    }
    // Has to stop the test here, since the next lines dereference the pointer.
    ASSERT_NE(found, nullptr) << EnumName(c.type);
    EXPECT_NE(found->Info_en.find(c.en), std::string::npos) << found->Info_en << " / " << c.en;
    EXPECT_NE(found->Info.find(c.jp), std::string::npos) << found->Info << " / " << c.jp;
  }
}

}  // namespace
}  // namespace alpenglow::testing
