#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/card_names.h"
#include "data/climb_enums.h"
#include "sample_cards.h"
#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

using K = EnemyAttack::Type;

// A hazard's strike for the main climber at no challenge level, as the mountain computes it.
int Hit(const MstEnemyDeckEntity& d) {
  if (d.Rank < 1) return d.Atk;
  const MstEnemyAtkEntity* kind = DB::EnemyAtk(d.Type);
  const MstEnemyAtkEntity* slope = DB::EnemyAtk(K::Slope);
  if (kind == nullptr || slope == nullptr) return 0;
  const float ratio = kind->Atk / slope->Atk;
  if (d.Type == K::Slope) return d.Rank;
  if (d.Type == K::Scree) return static_cast<int>(ratio * static_cast<float>(d.Rank));
  const float v = std::pow(ratio, static_cast<float>(d.Ex1)) * static_cast<float>(d.Rank);
  return static_cast<int>(std::nearbyint(static_cast<double>(v)));
}

int MaxHit(const std::string& label) {
  int best = 0;
  for (const auto* d : DeckOf(label)) best = std::max(best, Hit(*d));
  return best;
}

double MeanHit(const std::string& label) {
  const auto deck = DeckOf(label);
  double sum = 0;
  for (const auto* d : deck) sum += Hit(*d);
  return deck.empty() ? 0 : sum / static_cast<double>(deck.size());
}

bool InflictsSomething(const MstEnemyAtkEntity& k) {
  return k.Wind || k.Shine || k.Rain || k.Snow || k.Fog || k.Dark || k.Hypoxia || k.RockAdd || k.Gust ||
         k.DrawHot || k.DrawCold || k.Brocken || k.Stagger || k.Saturate || k.Curtain || k.Aurora;
}

TEST(Rounds, TenRoundsPerMountain) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    for (int r = 0; r < 10; ++r) {
      const MstEnemyEntity* e = DB::Enemy(RoundLabel(*m, r));
      ASSERT_NE(e, nullptr) << RoundLabel(*m, r);
      EXPECT_EQ(e->Round(), r) << e->Label;
      EXPECT_FALSE(e->ModelName.empty()) << e->Label;
    }
    // Nothing else carries the prefix: a stray "A03_10" would read as round 1.
    EXPECT_EQ(DB::Enemys(m->Enemy + "_").size(), 10u) << label;
  }
}

TEST(Rounds, EveryRoundPlaysSeveralHazards) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    for (int r = 0; r < 10; ++r) {
      const auto deck = DeckOf(RoundLabel(*m, r));
      EXPECT_GE(deck.size(), 3u) << RoundLabel(*m, r);
      EXPECT_LE(deck.size(), 8u) << RoundLabel(*m, r);
      int strikes = 0;
      for (const auto* d : deck) strikes += Hit(*d) > 0 ? 1 : 0;
      EXPECT_GE(strikes, 3) << RoundLabel(*m, r) << ": a round needs real hazards";
    }
  }
}

// Ex1 is both the exponent of a hazard's strength and the number of stacks it inflicts: at 0 a
// condition hazard inflicts nothing and loses its own strength. Empty is the only rest turn.
TEST(Rounds, HazardsCarryStrengthAndIntensity) {
  for (const auto& d : Data().EnemyDeck) {
    SCOPED_TRACE(d.Label + " " + EnumName(d.Type));
    EXPECT_NE(d.Type, K::Unknown);
    EXPECT_NE(d.Type, K::NotFound);
    if (d.Type == K::Empty) {
      EXPECT_EQ(d.Rank, 0);
      EXPECT_EQ(d.Atk, 0);
      continue;
    }
    EXPECT_GE(d.Rank, 1);
    const MstEnemyAtkEntity* kind = DB::EnemyAtk(d.Type);
    ASSERT_NE(kind, nullptr);
    if (InflictsSomething(*kind)) {
      EXPECT_GE(d.Ex1, 1);
      EXPECT_LE(d.Ex1, 3);
    }
  }
}

TEST(Rounds, HeightsRiseRoundByRound) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    int last = 0;
    for (int r = 0; r < 10; ++r) {
      const MstEnemyEntity* e = RoundOf(*m, r);
      ASSERT_NE(e, nullptr) << label << " round " << r;
      EXPECT_GT(e->HP, last) << e->Label;
      last = e->HP;
    }
  }
}

// The map shows each mountain's height (its rounds added up); later mountains are higher, and so
// is each of their rounds.
TEST(Rounds, HeightsRiseMountainByMountain) {
  for (char climber : {'A', 'B'}) {
    std::vector<int> last(10, 0);
    int last_total = 0;
    for (const std::string& label : ClimberLabels(climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      int total = 0;
      for (int r = 0; r < 10; ++r) {
        const MstEnemyEntity* e = RoundOf(*m, r);
        ASSERT_NE(e, nullptr);
        EXPECT_GT(e->HP, last[r]) << e->Label;
        last[r] = e->HP;
        total += e->HP;
      }
      EXPECT_GT(total, last_total) << label;
      last_total = total;
    }
  }
}

// Within a climb the mountain hits harder near the top.
TEST(Rounds, HazardsHitHarderNearTheTop) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    EXPECT_GT(MaxHit(RoundLabel(*m, 9)), MaxHit(RoundLabel(*m, 0))) << label;
    EXPECT_GT(MeanHit(RoundLabel(*m, 9)), MeanHit(RoundLabel(*m, 0))) << label;
  }
}

// A camp follows a won camp round; round 0 is never one, and after round 9 comes the ending.
TEST(Rounds, CampsComeOnceOrTwice) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    const std::vector<int> camps = CampRounds(*m);
    EXPECT_GE(camps.size(), 1u) << label;
    EXPECT_LE(camps.size(), 2u) << label;
    EXPECT_TRUE(std::is_sorted(camps.begin(), camps.end())) << label;
    EXPECT_EQ(std::set<int>(camps.begin(), camps.end()).size(), camps.size()) << label;
    for (int c : camps) {
      EXPECT_GE(c, 1) << label;
      EXPECT_LE(c, 8) << label;
    }
    // Unused camp fields stay 0 and come after the used ones.
    const int fields[] = {m->CampRound0, m->CampRound1, m->CampRound2, m->CampRound3};
    for (size_t i = camps.size(); i < 4; ++i) EXPECT_EQ(fields[i], 0) << label;
  }
}

std::vector<int> BranchRounds(const MstMountainEntity& m) {
  std::vector<int> out;
  for (int r = 0; r < 10; ++r) {
    if (const MstEnemyEntity* e = RoundOf(m, r); e && e->BranchHP > 0) out.push_back(r);
  }
  return out;
}

TEST(Rounds, EveryBranchHasItsHardDeck) {
  std::set<std::string> branch_rounds;
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    for (int r : BranchRounds(*m)) {
      const MstEnemyEntity* e = RoundOf(*m, r);
      EXPECT_LT(e->BranchHP, e->HP) << e->Label << ": the branch would come before the first step";
      EXPECT_GE(DeckOf(e->Label + "B").size(), 3u) << e->Label << "B";
      EXPECT_GE(MeanHit(e->Label + "B"), MeanHit(e->Label)) << e->Label << ": the hard route must be harder";
      branch_rounds.insert(e->Label);
    }
  }
  // A hard deck of a round without a branch is never played.
  for (const auto& d : Data().EnemyDeck) {
    if (d.Label.size() == 6 && d.Label.back() == 'B') {
      EXPECT_TRUE(branch_rounds.count(d.Label.substr(0, 5))) << d.Label;
    }
  }
}

// The battle offers the branch once per battle scene, and a scene runs from the climb's start or a
// camp to the next camp: a second branch round in the same stretch would never branch.
TEST(Rounds, OneBranchPerStretchBetweenCamps) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    const std::vector<int> camps = CampRounds(*m);
    std::map<int, int> per_stretch;
    for (int r : BranchRounds(*m)) {
      const int stretch = static_cast<int>(std::count_if(camps.begin(), camps.end(), [r](int c) { return c < r; }));
      EXPECT_EQ(++per_stretch[stretch], 1) << label << " round " << r;
    }
  }
}

// Branches are for the later mountains: none on the first four of a climber, some on each of the
// last five.
TEST(Rounds, BranchesOnTheLaterMountains) {
  for (char climber : {'A', 'B'}) {
    const auto labels = ClimberLabels(climber);
    for (size_t i = 0; i < labels.size(); ++i) {
      const MstMountainEntity* m = MountainOf(labels[i]);
      ASSERT_NE(m, nullptr);
      const size_t n = BranchRounds(*m).size();
      if (i < 4) {
        EXPECT_EQ(n, 0u) << labels[i];
      }
      if (i >= 10) {
        EXPECT_GE(n, 2u) << labels[i];
      }
    }
  }
}

// The first round teaches attack (turn 0) and guard (turn 1): both turns must bring a real
// strike, and a careful card of the starting deck must be able to guard it fully.
TEST(Rounds, FirstRoundTeachesTheGuard) {
  const auto deck = DeckOf("A00_0");
  ASSERT_GE(deck.size(), 2u);
  const MstCardEntity* zigzag = DB::Card(sample_card::ZigZag);
  ASSERT_NE(zigzag, nullptr);
  for (size_t turn : {0u, 1u}) {
    SCOPED_TRACE(turn);
    EXPECT_NE(deck[turn]->Type, K::Empty);
    EXPECT_GT(Hit(*deck[turn]), 0);
    EXPECT_LE(Hit(*deck[turn]), zigzag->Defence);
  }
}

// Each mountain's character shows in its hazards.
TEST(Rounds, MountainsShowTheirCharacter) {
  struct Case {
    const char* mountain;
    std::vector<K> kinds;
  };
  const Case cases[] = {
      {"A00", {K::Slope, K::Wind, K::Rain}},  // wooded hills
      {"A01", {K::Slope, K::Wind, K::Rain}},
      {"B00", {K::Slope, K::Wind, K::Rain}},
      {"B01", {K::Slope, K::Wind, K::Rain}},
      {"A02", {K::Rain, K::Fog, K::Squall}},  // rain mountains
      {"B02", {K::Rain, K::Fog, K::Squall, K::Mist}},
      {"A03", {K::Scree, K::Shine, K::Blast}},  // volcanoes
      {"B05", {K::Scree, K::Shine, K::Fog, K::Blast}},
      {"A10", {K::Scree, K::Shine, K::Fog, K::Blast, K::Hypoxia}},
      {"B10", {K::Scree, K::Shine, K::Fog, K::Blast, K::Hypoxia}},
      {"B13", {K::Scree, K::Shine, K::Hypoxia}},
      {"A05", {K::Snow, K::Gust, K::Blizzard, K::Hypoxia}},  // winter peaks
      {"B03", {K::Snow, K::Gust, K::Blizzard, K::Hypoxia}},
      {"A12", {K::Snow, K::Gust, K::Blizzard, K::Hypoxia}},
      {"A08", {K::Crag, K::RockAdd, K::Gust}},  // rock ridges
      {"A09", {K::Crag, K::RockAdd, K::Squall}},
      {"B04", {K::Crag, K::RockAdd}},
      {"B08", {K::Crag, K::RockAdd}},
      {"A14", {K::Dark, K::Mist, K::Aurora}},  // night climbs under the stars
      {"B14", {K::Dark, K::Mist, K::Aurora}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mountain);
    const MstMountainEntity* m = MountainOf(c.mountain);
    ASSERT_NE(m, nullptr);
    const auto kinds = HazardKinds(*m);
    for (K k : c.kinds) EXPECT_TRUE(kinds.count(k)) << EnumName(k);
  }
}

// The aurora belongs to the night climbs alone.
TEST(Rounds, AuroraOnlyUnderTheNightSky) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr);
    const bool night = label == "A14" || label == "B14";
    EXPECT_EQ(HazardKinds(*m).count(K::Aurora) > 0, night) << label;
  }
}

}  // namespace
}  // namespace alpenglow::mountains
