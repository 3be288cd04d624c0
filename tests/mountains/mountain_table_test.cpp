#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reference_screen.h"
#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

using ::testing::ElementsAre;

TEST(MountainTables, PassTheCheckerWithoutErrors) {
  std::vector<std::string> lines;
  for (const auto& e : Shipped().errors) lines.push_back(e.ToString());
  EXPECT_THAT(lines, ElementsAre());
  ASSERT_TRUE(Shipped().data);
}

TEST(Mountains, EachOfTheThirtyExistsOnce) {
  std::map<std::string, int> count;
  for (const auto& m : Data().Mountain) ++count[m.Label];
  for (const std::string& label : AllLabels()) {
    SCOPED_TRACE(label);
    EXPECT_EQ(count[label], 1);
  }
  EXPECT_EQ(Data().Mountain.size(), 30u);
}

int MountainNumber(const std::string& label) { return std::stoi(label.substr(1)); }

// Groups open one after another as the previous group is cleared: a climber's groups must follow
// the mountain numbers, stay in the climber's range and hold a few mountains each.
TEST(Mountains, GroupsFollowTheMountainNumbers) {
  struct Case {
    char climber;
    int first_group;
  };
  for (const Case c : {Case{'A', 0}, Case{'B', 10}}) {
    SCOPED_TRACE(std::string(1, c.climber));
    std::map<int, int> size;
    int last = c.first_group;
    for (const std::string& label : ClimberLabels(c.climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      const int g = std::stoi(m->Group);
      EXPECT_EQ(m->Group, std::to_string(g)) << label << ": the group must be a plain number";
      EXPECT_GE(g, c.first_group) << label;
      EXPECT_LE(g, c.first_group + 5) << label;
      EXPECT_GE(g, last) << label << " lies in an earlier group than the mountain before it";
      EXPECT_LE(g, last + 1) << label << " skips a group, which would then never open";
      last = g;
      ++size[g];
    }
    EXPECT_EQ(MountainOf(ClimberLabels(c.climber)[0])->Group, std::to_string(c.first_group));
    EXPECT_EQ(size.size(), 6u);
    for (const auto& [g, n] : size) {
      EXPECT_GE(n, 2) << "group " << g;
      EXPECT_LE(n, 4) << "group " << g;
    }
  }
}

// The world map: home mountains first, the last group abroad. The great mountain is at home.
TEST(Mountains, OnlyTheLastGroupLiesAbroad) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    const bool last_group = m->Group == "5" || m->Group == "15";
    EXPECT_EQ(m->World, last_group) << label;
  }
  EXPECT_FALSE(MountainOf("A10")->World);
  EXPECT_FALSE(MountainOf("B10")->World);
}

// Round labels carry the round digit at index 4, so the enemy label must be three characters.
TEST(Mountains, EnemyLabelIsTheMountainsOwn) {
  std::set<std::string> seen;
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    EXPECT_EQ(m->Enemy.size(), 3u) << label;
    EXPECT_EQ(m->Enemy, label);
    EXPECT_TRUE(seen.insert(m->Enemy).second) << label << " shares its enemy label";
  }
}

int TotalHeight(const MstMountainEntity& m) {
  int h = 0;
  for (int r = 0; r < 10; ++r) {
    if (const MstEnemyEntity* e = RoundOf(m, r)) h += e->HP;
  }
  return h;
}

// "A10"/"B10" are the great mountains (the highest at home), "A14"/"B14" the last and hardest.
TEST(Mountains, GreatAndLastMountains) {
  struct Case {
    char climber;
    const char* great;
    const char* last;
  };
  for (const Case c : {Case{'A', "A10", "A14"}, Case{'B', "B10", "B14"}}) {
    SCOPED_TRACE(c.last);
    const MstMountainEntity* great = MountainOf(c.great);
    const MstMountainEntity* last = MountainOf(c.last);
    ASSERT_NE(great, nullptr);
    ASSERT_NE(last, nullptr);
    for (const std::string& label : ClimberLabels(c.climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr);
      if (label != c.last) {
        EXPECT_LT(m->Difficulty, last->Difficulty) << label;
        EXPECT_LT(TotalHeight(*m), TotalHeight(*last)) << label;
      }
      if (label != c.great && !m->World) {
        EXPECT_LT(TotalHeight(*m), TotalHeight(*great)) << label;
      }
    }
  }
}

TEST(Mountains, EachHasItsOwnEndingScene) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    const int n = MountainNumber(label) + (label[0] == 'B' ? 20 : 0);
    char expected[16];
    std::snprintf(expected, sizeof expected, "Ending%02d", n);
    EXPECT_EQ(m->EndingScene, expected) << label;
  }
}

// The deal offers five items; a mountain lets the climber keep some of them (0 would make the
// deal a formality, more than 5 is never reachable). The talk for bigger deals needs one.
TEST(Mountains, DealSizesAndExtraChoices) {
  for (char climber : {'A', 'B'}) {
    bool bigger_deal = false;
    for (const std::string& label : ClimberLabels(climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      EXPECT_GE(m->Deal, 1) << label;
      EXPECT_LE(m->Deal, 5) << label;
      EXPECT_GE(m->AddChoice, 0) << label;
      EXPECT_LE(m->AddChoice, 2) << label;
      bigger_deal = bigger_deal || m->Deal > 2;
    }
    EXPECT_TRUE(bigger_deal) << climber;
  }
}

TEST(Mountains, DifficultyMarksRiseWithTheMountains) {
  for (char climber : {'A', 'B'}) {
    int last = 1;
    for (const std::string& label : ClimberLabels(climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      EXPECT_GE(m->Difficulty, last) << label;
      last = m->Difficulty;
    }
    EXPECT_EQ(MountainOf(ClimberLabels(climber)[0])->Difficulty, 1);
  }
}

// A climber sees only their own mountains; their buttons must not cover each other.
TEST(Mountains, MapButtonsStandApart) {
  for (char climber : {'A', 'B'}) {
    const auto labels = ClimberLabels(climber);
    for (size_t i = 0; i < labels.size(); ++i) {
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const MstMountainEntity* a = MountainOf(labels[i]);
        const MstMountainEntity* b = MountainOf(labels[j]);
        ASSERT_TRUE(a && b);
        const float d = std::hypot(a->PosX - b->PosX, a->PosY - b->PosY);
        EXPECT_GE(d, 60.0f) << labels[i] << " and " << labels[j];
      }
      const MstMountainEntity* m = MountainOf(labels[i]);
      EXPECT_LE(std::abs(m->PosX), engine::kReferenceCentre.x) << labels[i];
      EXPECT_LE(std::abs(m->PosY), engine::kReferenceCentre.y) << labels[i];
    }
  }
}

bool HasNonAscii(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST(Mountains, NamesAndDescriptionsInBothLanguages) {
  for (char climber : {'A', 'B'}) {
    std::set<std::string> names, names_en;
    for (const std::string& label : ClimberLabels(climber)) {
      const MstMountainEntity* m = MountainOf(label);
      ASSERT_NE(m, nullptr) << label;
      EXPECT_TRUE(HasNonAscii(m->Name)) << label;
      EXPECT_TRUE(HasNonAscii(m->Info)) << label;
      EXPECT_FALSE(m->Name_en.empty()) << label;
      EXPECT_FALSE(m->Info_en.empty()) << label;
      EXPECT_TRUE(names.insert(m->Name).second) << label << ": the name is used twice";
      EXPECT_TRUE(names_en.insert(m->Name_en).second) << label << ": the English name is used twice";
    }
  }
}

// A shuffled mountain keeps each slot's strength but drops its flat attack: a flat attack there
// would silently vanish. The first mountains stay predictable.
TEST(Mountains, ShuffledDecksCarryNoFlatAttack) {
  int shuffled = 0;
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr) << label;
    if (!m->Random) continue;
    ++shuffled;
    EXPECT_GE(MountainNumber(label), 2) << label;
    for (int r = 0; r < 10; ++r) {
      for (const auto* d : DeckOf(RoundLabel(*m, r))) {
        EXPECT_EQ(d->Atk, 0) << d->Label;
      }
    }
  }
  EXPECT_GE(shuffled, 2);
  EXPECT_LE(shuffled, 6);
}

}  // namespace
}  // namespace alpenglow::mountains
