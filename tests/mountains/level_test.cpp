#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/card_names.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

using ::testing::ElementsAre;

constexpr int kTopLevel = 8;  // the experience window's highest level

struct Climber {
  PlayerTypes type;
  const char* name;
};
const Climber kClimbers[] = {{PlayerTypes::Player, "Player"}, {PlayerTypes::Friend, "Friend"}};

TEST(Levels, BothClimbersRiseToTheTopLevel) {
  for (const Climber& c : kClimbers) {
    SCOPED_TRACE(c.name);
    for (int level = 1; level <= kTopLevel; ++level) {
      EXPECT_FALSE(DB::Level(c.type, level).empty()) << "level " << level;
    }
    EXPECT_TRUE(DB::Level(c.type, 0).empty());
    EXPECT_TRUE(DB::Level(c.type, kTopLevel + 1).empty());
  }
  for (const auto& l : Data().Level) {
    EXPECT_GE(l.Level, 1);
    EXPECT_LE(l.Level, kTopLevel);
  }
}

// The first record of a level gives the experience from the level below; each step asks more.
TEST(Levels, ExperienceRisesLevelByLevel) {
  for (const Climber& c : kClimbers) {
    SCOPED_TRACE(c.name);
    int last = 0;
    for (int level = 1; level <= kTopLevel; ++level) {
      const auto records = DB::Level(c.type, level);
      ASSERT_FALSE(records.empty());
      EXPECT_GT(records.front()->Exp, last) << "level " << level;
      for (const auto* r : records) EXPECT_EQ(r->Exp, records.front()->Exp) << "level " << level;
      last = records.front()->Exp;
    }
  }
}

// A record unlocks a card, or else a gear: exactly one of the two, and one that exists.
TEST(Levels, EachRecordUnlocksOneThing) {
  for (const auto& l : Data().Level) {
    SCOPED_TRACE(EnumName(l.Type) + " level " + std::to_string(l.Level));
    const bool card = l.CardType != kNoCard;
    const bool gear = l.GearType != Gear::Type::None;
    EXPECT_NE(card, gear) << EnumName(l.CardType) << " / " << EnumName(l.GearType);
    if (card) {
      const MstCardEntity* rec = DB::Card(l.CardType);
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(rec->Friend, l.Type == PlayerTypes::Friend) << EnumName(l.CardType) << " belongs to the other climber";
    }
    if (gear) {
      const MstGearEntity* rec = DB::Gear(l.GearType);
      ASSERT_NE(rec, nullptr);
      EXPECT_TRUE(l.Type == PlayerTypes::Friend ? rec->Friend : rec->Player)
          << EnumName(l.GearType) << " is never offered to this climber";
    }
  }
}

TEST(Levels, NothingIsUnlockedTwiceOrIsOpenAlready) {
  std::set<int> cards, gears;
  for (const auto& l : Data().Level) {
    if (l.CardType != kNoCard) {
      EXPECT_TRUE(cards.insert(static_cast<int>(l.CardType)).second) << EnumName(l.CardType);
      if (const MstCardEntity* c = DB::Card(l.CardType)) {
        EXPECT_FALSE(c->Default) << EnumName(l.CardType);
      }
    }
    if (l.GearType != Gear::Type::None) {
      EXPECT_TRUE(gears.insert(static_cast<int>(l.GearType)).second) << EnumName(l.GearType);
      if (const MstGearEntity* g = DB::Gear(l.GearType)) {
        EXPECT_FALSE(g->Default) << EnumName(l.GearType);
      }
    }
  }
}

// Cards and gears that the lotteries may offer but that are not open from the start can only be
// found through a level; without one they would never appear. The companion starts with the
// tool belt in hand, so it is never offered.
TEST(Levels, EveryLockedRewardCanBeUnlocked) {
  std::set<int> cards, gears;
  for (const auto& l : Data().Level) {
    cards.insert(static_cast<int>(l.CardType));
    gears.insert(static_cast<int>(l.GearType));
  }
  std::vector<std::string> never;
  for (const auto& c : Data().Card) {
    if (c.Default || !c.Drop || c.Rank > 98) continue;
    if (!cards.count(static_cast<int>(c.Type))) never.push_back("card " + EnumName(c.Type));
  }
  for (const auto& g : Data().Gear) {
    if (g.Default || g.Rank > 98 || !g.Mountain.empty() || g.Type == Gear::Type::FriendFirst) continue;
    if (!g.Player && !g.Friend) continue;
    if (!gears.count(static_cast<int>(g.Type))) never.push_back("gear " + EnumName(g.Type));
  }
  EXPECT_THAT(never, ElementsAre());
}

// The rarest things come last: no legend or super-rare gear in the first half of the levels.
TEST(Levels, RareGearComesWithTheHigherLevels) {
  for (const auto& l : Data().Level) {
    if (l.GearType == Gear::Type::None) continue;
    const MstGearEntity* g = DB::Gear(l.GearType);
    ASSERT_NE(g, nullptr);
    if (g->Rarity == Gear::Rarity::SRare || g->Rarity == Gear::Rarity::Legend) {
      EXPECT_GT(l.Level, kTopLevel / 2) << EnumName(l.GearType);
    }
  }
}

}  // namespace
}  // namespace alpenglow::mountains
