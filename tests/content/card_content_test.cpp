#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "shipped.h"

namespace alpenglow::content {
namespace {

using ::testing::ElementsAre;
using T = Card::Type;

// The cards a fresh climb starts with (each copy is the same record).
TEST(Cards, StartingDecksArePlainAndSmall) {
  struct Case {
    T card;
    bool companion;
  };
  const Case cases[] = {
      {T::Walk, false},  {T::Breath, false}, {T::ZigZag, false},  {T::Food, false},    {T::FWalk, true},
      {T::FZigZag, true}, {T::FFood, true},  {T::FRelease, true}, {T::FWalker, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.card));
    const MstCardEntity* r = CardOf(c.card);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Friend, c.companion);
    EXPECT_TRUE(r->Default) << "starting cards are in the collection from the start";
    EXPECT_EQ(r->Rarity, Card::Rarity::Normal);
    EXPECT_NE(r->Category, Card::Category::CantUse);
    EXPECT_EQ(r->Battery, 0) << "the battery is empty on the first turn";
    EXPECT_FALSE(r->Discard || r->Ether) << "a starting card stays in the deck";
    EXPECT_LE(r->Attack + r->Defence, 6) << "plain: no starting card outclasses a reward";
  }
  // The companion's own set works from the first turn: a gizmo and the card that releases it.
  ASSERT_NE(CardOf(T::FWalker), nullptr);
  EXPECT_GT(CardOf(T::FWalker)->Walker, 0);
  ASSERT_NE(CardOf(T::FRelease), nullptr);
  EXPECT_GT(CardOf(T::FRelease)->Release, 0);
  const MstGearEntity* first = GearOf(Gear::Type::FriendFirst);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Friend);
  EXPECT_FALSE(first->Player);
}

TEST(Cards, FallbackAndGiftCardsExist) {
  struct Case {
    T card;
    bool companion;
    bool lottery;  // offered by the card lotteries
  };
  const Case cases[] = {
      // An empty reward lottery offers these three.
      {T::Walk, false, true}, {T::Run, false, true}, {T::ZigZag, false, true},
      // The companion's gift (a gear) offers these; no lottery does.
      {T::Ale, false, false}, {T::Thanks, false, false}, {T::Friend, false, false},
      // Dealt when nothing in hand can be played.
      {T::Nullity, false, false}, {T::FNullity, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.card));
    const MstCardEntity* r = CardOf(c.card);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Friend, c.companion);
    EXPECT_EQ(Offered(*r), c.lottery);
  }
  // The companion reacts to the card `Friend` only through its ready motion.
  EXPECT_FALSE(CardOf(T::Friend)->ReadyMotionName.empty());
}

TEST(Cards, TheFallbackCardAlwaysEndsTheTurnAndLeavesNoTrace) {
  for (T t : {T::Nullity, T::FNullity}) {
    SCOPED_TRACE(EnumName(t));
    const MstCardEntity* r = CardOf(t);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Category, Card::Category::Attack);
    EXPECT_EQ(r->Battery, 0);
    EXPECT_FALSE(r->IsAutoGear());
    // Played it is consumed; left in the hand it is gone too (an Ether card with Discard).
    EXPECT_TRUE(r->Discard);
    EXPECT_TRUE(r->Ether);
    // Swapped away by a friend call it waits in the trash pile, which rejoins the deck at the end of
    // the round; only a Penalty card is taken out of the deck there.
    EXPECT_EQ(r->Rarity, Card::Rarity::Penalty);
  }
}

TEST(Cards, PenaltyCardsAndTheirCompanionTwins) {
  for (int v = static_cast<int>(T::Balance); v <= static_cast<int>(T::Grope); ++v) {
    const MstCardEntity* main = CardOf(static_cast<T>(v));
    const MstCardEntity* twin = CardOf(static_cast<T>(v + 42));
    SCOPED_TRACE(EnumName(static_cast<T>(v)));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(twin, nullptr);
    for (const MstCardEntity* r : {main, twin}) {
      EXPECT_EQ(r->Rarity, Card::Rarity::Penalty);
      EXPECT_EQ(r->Category, Card::Category::CantUse);
      EXPECT_FALSE(Offered(*r));
      EXPECT_FALSE(r->Default);
    }
    EXPECT_FALSE(main->Friend);
    EXPECT_TRUE(twin->Friend);
    // A twin hurts exactly as much as the card it replaces.
    EXPECT_EQ(main->DrawHot, twin->DrawHot);
    EXPECT_EQ(main->DrawCold, twin->DrawCold);
    EXPECT_EQ(main->DrawRain, twin->DrawRain);
    EXPECT_EQ(main->DrawDark, twin->DrawDark);
    EXPECT_EQ(main->DrawEnemyPow, twin->DrawEnemyPow);
    // They hurt but do not end a run on their own: one stack of one thing at most.
    EXPECT_LE(main->DrawHot + main->DrawCold + main->DrawRain + main->DrawDark + main->DrawEnemyPow, 1);
  }
}

// The lotteries draw until they hold several different cards, so each climber needs enough of
// them unlocked from the start.
TEST(Cards, EachClimberStartsWithEnoughCardsToChooseFrom) {
  for (bool companion : {false, true}) {
    SCOPED_TRACE(companion ? "companion" : "main climber");
    int reward = 0, deal = 0;
    for (const MstCardEntity& c : Data().Card) {
      if (c.Friend != companion || !c.Default || !Offered(c)) continue;
      if (c.Heal == 0) ++reward;  // heal cards are held back at high life
      if (c.Heal == 0 && c.Rarity == Card::Rarity::Normal) ++deal;
    }
    // Three offered, one more with a gear, one more on some mountains.
    EXPECT_GE(reward, 5);
    // The deal picks five different things, and a challenge can take the gears away.
    EXPECT_GE(deal, 5);
  }
}

TEST(Cards, EveryOfferedAttackCardThrowsStones) {
  for (const MstCardEntity& c : Data().Card) {
    if (c.Category == Card::Category::Attack && Offered(c)) {
      EXPECT_GT(c.StoneRate, 0.0f) << EnumName(c.Type);
    }
  }
}

// The main climber has no battery and no gear of theirs raises it.
TEST(Cards, TheMainClimbersCardsCostNoBattery) {
  bool capacity_gear = false;
  for (const MstGearEntity& g : Data().Gear) {
    capacity_gear = capacity_gear || (g.Player && g.SPType == Gear::SpecialType::MBPPlus);
  }
  ASSERT_FALSE(capacity_gear);
  for (const MstCardEntity& c : Data().Card) {
    if (c.Friend || !Offered(c)) continue;
    EXPECT_EQ(c.Battery, 0) << EnumName(c.Type);
    EXPECT_EQ(c.AtkByBattery + c.DefByBattery + c.AtkDefByBattery + c.ChargeBattery, 0) << EnumName(c.Type);
    EXPECT_FALSE(c.IsAutoGear()) << EnumName(c.Type);
  }
}

// Some fields are shown as a bare term, so their value must be the one the term's help describes.
TEST(Cards, BareTermsHoldTheValuesTheirHelpDescribes) {
  for (const MstCardEntity& c : Data().Card) {
    SCOPED_TRACE(EnumName(c.Type));
    if (c.Prevent != 0) { EXPECT_EQ(c.Prevent, 1); }                    // "gives you one"
    if (c.DefMulti != 0) { EXPECT_EQ(c.DefMulti, 1); }                  // "this turn"
    if (c.AntiBadStatus != 0) { EXPECT_GE(c.AntiBadStatus, 99); }       // "every bad condition"
    if (c.DefByAtkTemp != 0) { EXPECT_FLOAT_EQ(c.DefByAtkTemp, 0.5f); }  // "half as much"
    if (c.HealByRoundDef != 0) { EXPECT_FLOAT_EQ(c.HealByRoundDef, 1.0f); }  // "as much as"
    if (c.StoneRate > 1.0f) { EXPECT_FLOAT_EQ(c.StoneRate, 2.0f); }     // "twice as many"
    if (c.AtkByDef != 0) { EXPECT_EQ(c.AtkByDef, 1); }                  // "as much as it guards"
    if (c.Echo != 0) { EXPECT_EQ(c.Echo, 1); }
    if (c.Draw != 0) { EXPECT_EQ(c.Draw, 1); }  // always the replacement and one more
    if (c.Offload != 0) { EXPECT_EQ(c.Offload, 1); }
  }
}

// The lotteries treat these as single copies; they must exist to be offered at all.
TEST(Cards, SingleCopyCardsExistInTheirPools) {
  struct Case {
    T card;
    bool companion;
  };
  const Case cases[] = {{T::Contact, false},      {T::Concentration, false}, {T::Take, false},
                        {T::FContact, true},      {T::FConcentration, true}, {T::FTake, true},
                        {T::FPassion, true}};
  for (const Case& c : cases) {
    const MstCardEntity* r = CardOf(c.card);
    ASSERT_NE(r, nullptr) << EnumName(c.card);
    EXPECT_EQ(r->Friend, c.companion) << EnumName(c.card);
    EXPECT_TRUE(Offered(*r)) << EnumName(c.card);
  }
}

}  // namespace
}  // namespace alpenglow::content
