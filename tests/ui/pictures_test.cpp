// Every picture of a family is told apart from every other, and names find their pictures.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/condition_enums.h"
#include "ui/pictures.h"
#include "ui_fixture.h"

namespace alpenglow {
namespace {

using Sig = std::tuple<int, uint8_t, uint8_t, uint8_t, int, bool>;

// Reduces a picture's key to the features a player can tell apart and uses sets of them to find
// lookalikes. The loops run over whole enums, so a newly added value is checked without touching
// the tests. Further tests cover the rules within that look: motifs of small icons, dots, the
// companion's star, and the lookup of a key by name.
Sig Signature(const PictureKey& k) { return {static_cast<int>(k.Shape), k.Back.r, k.Back.g, k.Back.b, k.Pips, k.Companion}; }

template <typename E>
void ExpectDistinct(PictureKey (*key)(E), int first, const char* family) {
  // The set lives for one call, so pictures are compared within a family; a card may look like a
  // gear.
  std::set<Sig> seen;
  for (int i = first; i < EnumCount<E>(); ++i) {
    const auto sig = Signature(key(static_cast<E>(i)));
    EXPECT_TRUE(seen.insert(sig).second) << family << " " << EnumName(static_cast<E>(i)) << " looks like another one";
  }
}

class Pictures : public testing::WidgetTest {};

TEST_F(Pictures, EveryFamilyIsDistinct) {
  // Counting from 1 leaves out the enum's zero value. Hazards start at 0, so their first value
  // needs a distinct picture too.
  ExpectDistinct<Card::Type>(CardPictureKey, 1, "card");
  ExpectDistinct<Gear::Type>(GearPictureKey, 1, "gear");
  ExpectDistinct<Condition::Type>(ConditionIconKey, 1, "condition");
  ExpectDistinct<EnemyAttack::Type>(HazardIconKey, 0, "hazard");
}

TEST_F(Pictures, ConditionMotifsAreUniqueWithinTheRow) {
  // Icons of the row are small: the motif and pips alone must tell conditions apart.
  std::set<std::pair<int, int>> seen;
  for (int i = 1; i < EnumCount<Condition::Type>(); ++i) {
    const PictureKey k = ConditionIconKey(static_cast<Condition::Type>(i));
    // Stricter than the signature above: two conditions that differ only in background colour fail
    // here.
    EXPECT_TRUE(seen.insert({static_cast<int>(k.Shape), k.Pips}).second) << EnumName(static_cast<Condition::Type>(i));
  }
}

TEST_F(Pictures, CardAndGearPicturesCarryNoDotsThatWouldReadAsAMark) {
  for (int i = 1; i < EnumCount<Card::Type>(); ++i) {
    EXPECT_EQ(CardPictureKey(static_cast<Card::Type>(i)).Pips, 0) << EnumName(static_cast<Card::Type>(i));
  }
  for (int i = 1; i < EnumCount<Gear::Type>(); ++i) {
    EXPECT_EQ(GearPictureKey(static_cast<Gear::Type>(i)).Pips, 0) << EnumName(static_cast<Gear::Type>(i));
  }
}

// Twins are matched by motif, and only the F card has the star. Friend is checked as well, since
// its picture must not carry the companion's mark.
TEST_F(Pictures, CompanionTwinsShareTheLookWithAStar) {
  const PictureKey walk = CardPictureKey(Card::Type::Walk);
  const PictureKey fwalk = CardPictureKey(Card::Type::FWalk);
  EXPECT_EQ(walk.Shape, fwalk.Shape);
  EXPECT_FALSE(walk.Companion);
  EXPECT_TRUE(fwalk.Companion);
  EXPECT_FALSE(CardPictureKey(Card::Type::Friend).Companion);
}

TEST_F(Pictures, NamesResolve) {
  struct Case {
    const char* name;
    bool found;
  };
  // Names come with a family prefix or bare. An unknown name after a valid prefix, as in
  // "Card_Nope", has to fail rather than fall back to some picture.
  const Case cases[] = {
      {"Card_Walk", true}, {"Card_Nope", false}, {"Cond_Prevent", true}, {"Hazard_Fog", true}, {"Bell", true},
      {"AttackPlus", true}, {"SM_Marching", true}, {"battery", true}, {"", false}, {"Unheard", false},
  };
  for (const Case& c : cases) {
    PictureKey k;
    EXPECT_EQ(PictureKeyByName(c.name, k), c.found) << c.name;
  }
  PictureKey k;
  // ASSERT rather than EXPECT, because the motif below means something only if the lookup filled
  // k.
  ASSERT_TRUE(PictureKeyByName("Hazard_Unknown", k));
  EXPECT_EQ(k.Shape, Motif::Question);
}

}  // namespace
}  // namespace alpenglow
