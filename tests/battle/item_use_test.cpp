// Items: their effects in order, where the item goes, and the slot it leaves.
#include "battle/item_use.h"

#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using C = Card::Type;
using T = Condition::Type;
using S = Gear::SpecialType;

// Runs item cards through ItemUse and checks what they leave on a PlayerStatus. ApplyEffects
// changes life, buffs, battery, conditions and auto gears, and returns an ItemResult for what the
// caller still has to handle, such as a search or a lifted hand seal. PlaceItem then moves the
// used card out of play, and ChangeOneHand or TakeSearched fills the slot it left. Table rows
// build their own PlayerStatus, while the other tests keep using the fixture's ps, so state there
// carries over from one call to the next.
class ItemUseTest : public RulesTest {};

// Some rows fix the order of steps. The attack multiplier runs before the flat bonus: 2 * 3 + 1 =
// 7, not (2 + 1) * 3 = 9. The battery cost is paid before the charge: 3 - 2 + 1 = 2, whereas
// charging first at the maximum of 3 would leave 1. The swap turns 4/1 into 1/4 and then each side
// gains one, giving 2/5.
TEST_F(ItemUseTest, Effects) {
  struct Case {
    const char* name;
    void (*card)(MstCardEntity&);
    // May be null when a row needs no starting state; card and check are called without a test and
    // must be set.
    void (*before)(PlayerStatus&);
    void (*check)(const PlayerStatus&);
  } cases[] = {
      {"heal", [](MstCardEntity& c) { c.Heal = 6; }, [](PlayerStatus& p) { p.HP = 30; },
       [](const PlayerStatus& p) { EXPECT_EQ(p.HP, 36); }},
      {"round buffs", [](MstCardEntity& c) { c.AtkBuffRound = 2; c.DefBuffRound = 3; }, nullptr,
       [](const PlayerStatus& p) { EXPECT_EQ(p.BuffRound, Buff(2, 3)); }},
      {"signal, heat and busy", [](MstCardEntity& c) { c.DefMulti = 1; c.Hot = 2; c.Busy = 1; }, nullptr,
       [](const PlayerStatus& p) {
         EXPECT_EQ(p.Conditions.Get(T::Signal), 1);
         EXPECT_EQ(p.Conditions.Get(T::DamageUp), 2);
         EXPECT_EQ(p.Conditions.Get(T::TurnDrawOne), 1);
       }},
      {"heal by round defence", [](MstCardEntity& c) { c.HealByRoundDef = 1.5f; },
       [](PlayerStatus& p) { p.HP = 20; p.BuffRound.Defence = 5; },
       [](const PlayerStatus& p) {
         // The round defence is converted and then spent: 5 * 1.5 = 7.5 is truncated to 7, so 20
         // becomes 27.
         EXPECT_EQ(p.HP, 27);
         EXPECT_EQ(p.BuffRound.Defence, 0);
       }},
      {"swap round attack and defence", [](MstCardEntity& c) { c.ChangeRoundAtkDef = true; },
       [](PlayerStatus& p) { p.BuffRound.Set(4, 1); }, [](const PlayerStatus& p) { EXPECT_EQ(p.BuffRound, Buff(2, 5)); }},
      {"multiply this turn's attack", [](MstCardEntity& c) { c.AtkBuffTempMultiUp = 3; c.AtkBuffTemp = 1; },
       [](PlayerStatus& p) { p.BuffTemp.Attack = 2; }, [](const PlayerStatus& p) { EXPECT_EQ(p.BuffTemp.Attack, 7); }},
      {"battery cost and charge", [](MstCardEntity& c) { c.Battery = 2; c.ChargeBattery = 1; },
       [](PlayerStatus& p) { p.MBP = 3; p.BP = 3; }, [](const PlayerStatus& p) { EXPECT_EQ(p.BP, 2); }},
      {"cure", [](MstCardEntity& c) { c.AntiBadStatus = 2; },
       [](PlayerStatus& p) { p.Conditions.Set(T::SlipDmg, 3); p.Conditions.Set(T::TurnHeal, 1); },
       [](const PlayerStatus& p) {
         // The cure takes its strength off the bad condition, 3 - 2 = 1, and leaves the helpful
         // TurnHeal alone.
         EXPECT_EQ(p.Conditions.Get(T::SlipDmg), 1);
         EXPECT_EQ(p.Conditions.Get(T::TurnHeal), 1);
       }},
      {"turn heal and tuning", [](MstCardEntity& c) { c.TurnHeal = 2; c.Tuning = 1; }, nullptr,
       [](const PlayerStatus& p) {
         EXPECT_EQ(p.Conditions.Get(T::TurnHeal), 2);
         EXPECT_EQ(p.Conditions.Get(T::Tuning), 1);
       }},
  };
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    MstCardEntity card;
    card.Type = C::Candy;
    card.Category = Card::Category::Item;
    c.card(card);
    if (c.before != nullptr) c.before(p);
    ItemUse::ApplyEffects(p, card);
    // The expectations sit inside lambdas shared by no row name, so the trace is what ties a
    // failure to its case.
    SCOPED_TRACE(c.name);
    c.check(p);
  }
}

TEST_F(ItemUseTest, ACureThatLiftsTheHandSealSaysSo) {
  MstCardEntity card;
  card.AntiBadStatus = 1;
  ps->Conditions.Set(T::HandSeal, 1);
  // The flag reports a seal that reaches zero, not one that is merely weakened: 1 - 1 clears it,
  // while 2 - 1 below still leaves one.
  EXPECT_TRUE(ItemUse::ApplyEffects(*ps, card).HandSealCleared);
  ps->Conditions.Set(T::HandSeal, 2);
  EXPECT_FALSE(ItemUse::ApplyEffects(*ps, card).HandSealCleared);
}

TEST_F(ItemUseTest, AnAutoGearCardBuildsAndTheItemGearsReact) {
  AutoGear(AutoGearType::Walker, C::FWalker, S::DefTempByTurn, 2);
  Own(Gear::Type::Bell, S::DefTempByUseItem, 1);
  MstCardEntity card;
  card.Type = C::FWalker;
  card.Walker = 1;
  const ItemResult r = ItemUse::ApplyEffects(*ps, card);
  EXPECT_EQ(r.Built, AutoGearType::Walker);
  // The newly built gear already acts during this call and gives 2; the item gear adds 1 on top.
  EXPECT_EQ(ps->BuffTemp.Defence, 2 + 1);
}

TEST_F(ItemUseTest, ReleasingAndPackingReleaseTheOldest) {
  MstAutoGearEntity& a = AutoGear(AutoGearType::Floater, C::FFloater, S::AtkTempByTurn, 0, 0, 2);
  (void)a;
  ps->AutoGears = {AutoGearType::Floater, AutoGearType::Floater};
  MstCardEntity packing;
  packing.Packing = 3;
  ItemUse::ApplyEffects(*ps, packing);
  // Packing 3 lets go of one gear, not three; the attack of 6 equals the gear's 2 times the
  // packing value.
  EXPECT_EQ(ps->AutoGears.size(), 1u);
  EXPECT_EQ(ps->BuffTemp.Attack, 6);
  MstCardEntity release;
  release.Release = 5;
  // Asking for more releases than there are gears stops at the empty list.
  ItemUse::ApplyEffects(*ps, release);
  EXPECT_TRUE(ps->AutoGears.empty());
}

TEST_F(ItemUseTest, SearchesAreAskedFor) {
  MstCardEntity deck;
  deck.SearchDeck = 1;
  deck.SearchUsed = 1;
  // With both searches set on one card, the deck wins.
  EXPECT_EQ(ItemUse::ApplyEffects(*ps, deck).SearchIn, ItemResult::Search::Deck);
  MstCardEntity used;
  used.SearchUsed = 2;
  EXPECT_EQ(ItemUse::ApplyEffects(*ps, used).SearchIn, ItemResult::Search::Used);
  EXPECT_EQ(ItemUse::ApplyEffects(*ps, MstCardEntity{}).SearchIn, ItemResult::Search::None);
}

// Round sends the item to the trash even when Ether is also set. Discard or Ether alone leaves it
// in neither pile. The use is counted in every row, wherever the card ends up.
TEST_F(ItemUseTest, WhereTheItemGoes) {
  struct Case {
    bool round, discard, ether;
    int used, trash;
  } cases[] = {{false, false, false, 1, 0}, {true, false, false, 0, 1}, {false, true, false, 0, 0},
               {false, false, true, 0, 0},  {true, false, true, 0, 1}};
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    MstCardEntity card;
    card.Type = C::Candy;
    card.Round = c.round;
    card.Discard = c.discard;
    card.Ether = c.ether;
    p.CardHand = {C::Walk, C::Candy};
    ItemUse::PlaceItem(p, card, 1);
    EXPECT_EQ(Count(p.CardUsed, C::Candy), c.used);
    EXPECT_EQ(Count(p.CardTrash, C::Candy), c.trash);
    EXPECT_EQ(p.DicUseCards[C::Candy], 1);
  }
}

TEST_F(ItemUseTest, TheSlotIsRefilledFromTheDeckOrTheUsedPile) {
  Card(C::Walk);
  Card(C::Run).DrawPowRound = 2;
  ps->CardHand = {C::Candy, C::Walk};
  ps->Deck = {C::Run};
  EXPECT_TRUE(ps->ChangeOneHand(0));
  EXPECT_EQ(ps->CardHand, (std::vector<C>{C::Run, C::Walk}));
  // A refilled slot goes through the draw effects too, so Run's DrawPowRound of 2 reaches the
  // round attack.
  EXPECT_EQ(ps->BuffRound.Attack, 2);
  ps->CardUsed = {C::Walk};
  // The deck is empty by now, so the used pile has to be turned into the deck first.
  EXPECT_TRUE(ps->ChangeOneHand(1));
  EXPECT_TRUE(ps->CardUsed.empty());
  LogCapture log;
  EXPECT_FALSE(ps->ChangeOneHand(1));
  EXPECT_TRUE(log.Has("ChangeOneHand: nothing left to draw"));
}

TEST_F(ItemUseTest, ASearchedCardTakesTheSlotFromItsPile) {
  Card(C::Jump);
  ps->CardHand = {C::Candy};
  ps->Deck = {C::Walk, C::Jump, C::Jump};
  EXPECT_TRUE(ps->TakeSearched(0, C::Jump, true));
  EXPECT_EQ(ps->CardHand[0], C::Jump);
  EXPECT_EQ(Count(ps->Deck, C::Jump), 1);
  // One Jump is still in the deck, so the refusal shows that the last argument selects which pile
  // is searched.
  EXPECT_FALSE(ps->TakeSearched(0, C::Jump, false));
}

}  // namespace
}  // namespace alpenglow::testing
