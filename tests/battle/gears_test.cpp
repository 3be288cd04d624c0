// Gaining gears, the battle events they react to and their highlights.
#include <set>
#include <string>
#include <utility>

#include "battle/gear_counter.h"
#include "battle/gear_reactions.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using T = Condition::Type;
using S = Gear::SpecialType;
using G = Gear::Type;
using C = Card::Type;
using E = BattleEvent;

// Tests that follow one climb use the fixture's player. Table tests build a new PlayerStatus for
// each row, because buffs, counters and conditions would otherwise carry over.
class GearsTest : public RulesTest {};

// Each row gains the gear through AddGear, the path that applies its immediate effect. MHPPlus
// raises both the maximum, 50 to 55, and the current life, 40 to 45; its floating number is drawn
// at a quarter of the size in camp.
TEST_F(GearsTest, GainingAGearActsOnceAndIsRecorded) {
  struct Case {
    S type;
    int v1;
    bool camp;
    int mhp, hp, atk, def, mbp, changes;
    float scale;  // of the maximum life number, 0 when none
  } cases[] = {
      {S::FriendTimePlus, 1, false, 50, 40, 0, 0, 0, 2, 0},
      {S::DefPlus, 2, false, 50, 40, 0, 2, 0, 1, 0},
      {S::AtkPlus, 3, false, 50, 40, 3, 0, 0, 1, 0},
      {S::MHPPlus, 5, false, 55, 45, 0, 0, 0, 1, 1.0f},
      {S::MHPPlus, 5, true, 55, 45, 0, 0, 0, 1, 0.25f},
      {S::MBPPlus, 1, false, 50, 40, 0, 0, 1, 1, 0},
      {S::HoldByTurn, 1, false, 50, 40, 0, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    // The same kind gets a new record in each row, so the previous one has to go first.
    data->Gear.clear();
    view.numbers.clear();
    Gear(G::Bell, c.type, c.v1);
    ctx.InCamp = c.camp;
    PlayerStatus p(ctx);
    p.HP = 40;
    p.AddGear(G::Bell, Vector3f{1, 2, 3});
    EXPECT_EQ(p.MHP, c.mhp);
    EXPECT_EQ(p.HP, c.hp);
    EXPECT_EQ(p.Attack, c.atk);
    EXPECT_EQ(p.Defence, c.def);
    EXPECT_EQ(p.MBP, c.mbp);
    EXPECT_EQ(p.HandChangeMax, c.changes);
    EXPECT_TRUE(EntryOf(p, G::Bell).Added);
    EXPECT_FLOAT_EQ(EntryOf(p, G::Bell).AddFromPos.y, 2.0f);
    EXPECT_EQ(p.Gears, (std::vector<G>{G::Bell}));
    if (c.scale > 0) {
      // Fatal, because back() on an empty list is undefined.
      ASSERT_FALSE(view.numbers.empty());
      EXPECT_FLOAT_EQ(view.numbers.back().Scale, c.scale);
    }
  }
  // The bell was gained once per row, yet the save lists it a single time.
  EXPECT_TRUE(save.used_gears.size() == 1 && save.used_gears[0] == G::Bell);
}

// A Down counter stops at 0 even when the step is larger, as 1 minus 5 shows, and restarts at its
// first value. An Up counter adds the step and restarts at 0, ignoring the first value. A gear
// without a counter keeps its number through both calls.
TEST(GearCounter, StartsAndStepsByKind) {
  struct Case {
    Gear::Counter kind;
    int start, step, stepped, restarted;  // restarted: after a start with first value 3
  };
  for (const Case& c : {Case{Gear::Counter::Down, 1, 5, 0, 3}, Case{Gear::Counter::Down, 3, 1, 2, 3},
                        Case{Gear::Counter::Up, 2, 3, 5, 0}, Case{Gear::Counter::None, 7, 3, 7, 7}}) {
    int32_t n = c.start;
    StepCounter(n, c.kind, c.step);
    EXPECT_EQ(n, c.stepped) << EnumName(c.kind);
    n = c.start;
    StartCounter(n, c.kind, 3);
    EXPECT_EQ(n, c.restarted) << EnumName(c.kind);
  }
}

// The first value means different things by kind: the bell's 4 is no starting count, so its Up
// counter begins at 0, while the helmet's 2 is its number of charges.
TEST_F(GearsTest, GainingAGearStartsItsCounter) {
  Gear(G::Bell, S::HoldByTurn, 4, 0, 3, Gear::Counter::Up);
  Gear(G::Helmet, S::PreventRock, 2, 0, 0, Gear::Counter::Down);
  ps->AddGear(G::Bell);
  ps->AddGear(G::Helmet);
  EXPECT_EQ(Entry(G::Bell).Counter, 0);
  EXPECT_EQ(Entry(G::Helmet).Counter, 2);
}

// A second copy of a kind shares the first copy's state and starts it again, so the master
// record is never written and the climbs stay as they were when the record held the state.
TEST_F(GearsTest, ASecondCopyStartsTheSharedCounterAgain) {
  // The interval of 3 is never reached here, so the counter simply shows the steps: 2 after two
  // plays, 0 after the second gain, then 2 again from a single play.
  Gear(G::Bell, S::AtkPlusRoundByPlayCard, 1, 0, 3, Gear::Counter::Up);
  ps->AddGear(G::Bell);
  ps->CallGearEvent(E::UseCard);
  ps->CallGearEvent(E::UseCard);
  EXPECT_EQ(Entry(G::Bell).Counter, 2);
  ps->AddGear(G::Bell);
  EXPECT_EQ(Entry(G::Bell).Counter, 0);
  ps->CallGearEvent(E::UseCard);  // each copy steps the one counter
  EXPECT_EQ(Entry(G::Bell).Counter, 2);
  // Both positions in the list lead to the same state object, so a change through one copy is seen
  // through the other.
  EXPECT_EQ(&ps->Gears.Entry(0), &ps->Gears.Entry(1));
  EXPECT_EQ(DB::Gear(G::Bell)->SPValue2, 3);
}

TEST_F(GearsTest, TheCardRemovalGearOpensTheDeckDialog) {
  Gear(G::Sack, S::CardTrush);
  ps->Deck = {C::Walk, C::Food};
  // The scripted answer must be in place before AddGear, since gaining the gear opens the dialog
  // at once.
  view.trushPick = C::Food;
  ps->AddGear(G::Sack);
  EXPECT_EQ(view.trushDialogs, 1);
  EXPECT_EQ(ps->Deck, (std::vector<C>{C::Walk}));
}

// The offer is made while the gear is being gained, and the cards are compared in order.
TEST_F(GearsTest, TheCompanionsGiftOffersHerThreeCards) {
  Gear(G::Photo, S::AddFriendSpCard);
  ps->AddGear(G::Photo);
  EXPECT_EQ(view.gift, (std::vector<C>{C::Ale, C::Thanks, C::Friend}));
}

// Ownership does not depend on a master record. The dispatch logs the missing one and goes on
// instead of dereferencing null.
TEST_F(GearsTest, AGearWithoutARecordIsOwnedAndSkippedByTheDispatch) {
  LogCapture log;
  ps->AddGear(G::Goat);
  EXPECT_EQ(ps->Gears, (std::vector<G>{G::Goat}));
  ps->CallGearEvent(E::StartTurn);
  EXPECT_TRUE(log.Has("Null Gear!"));
}

// The effect uses the sum over the owned gears and runs once for each of them: (2 + 3) twice gives
// 10, not 5. Adding a third such gear would therefore raise more than its own value.
TEST_F(GearsTest, FirstTurnTotalsApplyOncePerOwnedGear) {
  Own(G::Bell, S::DefTempByFirst, 2);
  Own(G::Doll, S::DefTempByFirst, 3);
  ps->CallGearEvent(E::FirstTurn);
  EXPECT_EQ(ps->BuffTemp.Defence, 10);
}

// In the weather rows the first value is the buff for the round and the second is the number of
// condition stacks that come with it. PreventFirst gives one stack although both of its values are
// 0.
TEST_F(GearsTest, FirstTurnEffects) {
  struct Case {
    S type;
    int v1, v2;
    Buff temp, round;
    T kind;
    int stacks, bp;
  } cases[] = {
      {S::AtkTempByFirst, 2, 0, {2, 0}, {0, 0}, T::None, 0, 0},
      {S::DefRoundAndSnowFirst, 2, 1, {0, 0}, {0, 2}, T::SlipDmg, 1, 0},
      {S::AtkRoundAndHotFirst, 3, 2, {0, 0}, {3, 0}, T::DamageUp, 2, 0},
      {S::AtkRoundAndColdFirst, 1, 1, {0, 0}, {1, 0}, T::SlipDmg, 1, 0},
      {S::BatPlusByFirst, 2, 0, {0, 0}, {0, 0}, T::None, 0, 2},  // above a capacity of 0
      {S::PreventFirst, 0, 0, {0, 0}, {0, 0}, T::Prevent, 1, 0},
  };
  for (const auto& c : cases) {
    data->Gear.clear();
    PlayerStatus p(ctx);
    Gear(G::Bell, c.type, c.v1, 0, c.v2);
    // The list is assigned directly, so no gain effect from AddGear mixes with the event's own
    // result.
    p.Gears = {G::Bell};
    p.CallGearEvent(E::FirstTurn);
    EXPECT_EQ(p.BuffTemp, c.temp) << EnumName(c.type);
    EXPECT_EQ(p.BuffRound, c.round) << EnumName(c.type);
    if (c.kind != T::None) {
      EXPECT_EQ(p.Conditions.Get(c.kind), c.stacks) << EnumName(c.type);
    }
    EXPECT_EQ(p.BP, c.bp) << EnumName(c.type);
  }
}

// The gear may push the battery past its capacity of 0. The excess lasts until the next BHeal,
// which clamps even when it charges nothing.
TEST_F(GearsTest, TheBatteryFirstGearIsClampedByTheNextCharge) {
  Own(G::Bell, S::BatPlusByFirst, 2);
  ps->CallGearEvent(E::FirstTurn);
  EXPECT_EQ(ps->BP, 2);
  ps->BHeal(0);
  EXPECT_EQ(ps->BP, 0);
}

// The counter has to survive StartRound. If the round start before turn 5 reset it, the second
// Hold would come on turn 7 instead of 6.
TEST_F(GearsTest, HoldArrivesEveryThirdTurnStartAcrossRounds) {
  Gear(G::Bell, S::HoldByTurn, 1, 0, 3, Gear::Counter::Up);
  ps->AddGear(G::Bell);
  std::vector<int> holds;
  for (int turn = 1; turn <= 9; ++turn) {
    if (turn == 5) ps->StartRound();
    // Removed before each event, so a Hold found afterwards was given on this very turn.
    ps->Conditions.Remove(T::Hold);
    ps->CallGearEvent(E::StartTurn);
    if (ps->Conditions.Has(T::Hold)) holds.push_back(turn);
  }
  EXPECT_EQ(holds, (std::vector<int>{3, 6, 9}));
}

// The value is a floor and not an addition: chains of 0 and 1 become 3, and a chain of 5 stays 5.
TEST_F(GearsTest, TheChainGearRaisesAShortChainOnly) {
  Own(G::Bell, S::ChainAddByFirst, 3);
  const std::pair<int, int> cases[] = {{1, 3}, {5, 5}, {0, 3}};
  for (const auto& [chain, want] : cases) {
    ps->ChainPowCount = chain;
    ps->CallGearEvent(E::StartTurn);
    EXPECT_EQ(ps->ChainPowCount, want) << chain;
  }
}

// For the gears with an interval the second value is its length: at 1 the card gear acts on the
// first play, at 2 the first play only counts. The battery gears by weather need their condition,
// and the last row shows that a gear ignores events it is not listed for.
TEST_F(GearsTest, EventReactions) {
  struct Case {
    E event;
    S type;
    int v1, v2;
    void (*setup)(PlayerStatus&);
    Buff temp, round;
    int hp, bp;
  } cases[] = {
      {E::StartTurn, S::HealByTurn, 3, 1, nullptr, {}, {}, 43, 0},
      {E::StartTurn, S::BatPlusByHot, 1, 0, [](PlayerStatus& p) { p.Conditions.Set(T::DamageUp, 1); }, {}, {}, 40, 1},
      {E::StartTurn, S::BatPlusByHot, 1, 0, nullptr, {}, {}, 40, 0},
      {E::StartTurn, S::BatPlusByCold, 1, 0, [](PlayerStatus& p) { p.Conditions.Set(T::SlipDmg, 1); }, {}, {}, 40, 1},
      {E::StartTurn, S::BatPlusByTurn, 2, 1, nullptr, {}, {}, 40, 2},
      {E::UseItem, S::DefTempByUseItem, 2, 0, nullptr, {0, 2}, {}, 40, 0},
      {E::FriendCall, S::DefTempByFriend, 2, 0, nullptr, {0, 2}, {}, 40, 0},
      {E::FriendCall, S::AtkTempByFriend, 2, 0, nullptr, {2, 0}, {}, 40, 0},
      {E::FriendCall, S::AtkRoundByFriend, 2, 0, nullptr, {}, {2, 0}, 40, 0},
      {E::DrawPenalty, S::DefTempByPenalty, 1, 0, nullptr, {0, 1}, {}, 40, 0},
      {E::DrawPenalty, S::AtkRoundByDrawPenalty, 1, 0, nullptr, {}, {1, 0}, 40, 0},
      {E::UseCard, S::AtkPlusRoundByPlayCard, 2, 1, nullptr, {}, {2, 0}, 40, 0},
      {E::UseCard, S::AtkPlusRoundByPlayCard, 2, 2, nullptr, {}, {}, 40, 0},
      {E::CreateAutoGear, S::AtkRoundByAutoGear, 2, 0, nullptr, {}, {2, 0}, 40, 0},
      {E::RoundCleared, S::MHPPlusByRound, 3, 0, nullptr, {}, {}, 43, 0},
      {E::Attack, S::AtkPlusRoundByPlayCard, 2, 1, nullptr, {}, {}, 40, 0},  // not its event
  };
  for (const auto& c : cases) {
    data->Gear.clear();
    PlayerStatus p(ctx);
    p.HP = 40;
    // Without this room the battery gains would be clamped to 0.
    p.MBP = 3;
    Gear(G::Bell, c.type, c.v1, 0, c.v2);
    p.Gears = {G::Bell};
    if (c.setup != nullptr) c.setup(p);
    p.CallGearEvent(c.event);
    const std::string name = EnumName(c.event) + "/" + EnumName(c.type);
    EXPECT_EQ(p.BuffTemp, c.temp) << name;
    EXPECT_EQ(p.BuffRound, c.round) << name;
    EXPECT_EQ(p.HP, c.hp) << name;
    EXPECT_EQ(p.BP, c.bp) << name;
  }
}

// The dispatch and its "anybody reacting" mask come from one table: every row must be reached
// when its gear is owned, and no row may hide another of the same event and type.
TEST_F(GearsTest, EveryReactionOfTheTableIsReachedByItsEvent) {
  // The set keeps each event and type pair already met. insert reports false in its second member
  // when a pair comes again, which exposes a doubled row.
  std::set<std::pair<E, S>> seen;
  for (const GearReaction& row : GearReactions()) {
    const std::string name = EnumName(row.Event) + "/" + EnumName(row.Type);
    EXPECT_TRUE(seen.insert({row.Event, row.Type}).second) << "twice: " << name;
    data->Gear.clear();
    PlayerStatus p(ctx);
    // The values are chosen so that one event is enough: an interval of 1 is full at the first
    // step, and neither the amount nor the rate is 0. A new kind of reaction that needs other
    // conditions must have them set up here too.
    Gear(G::Bell, row.Type, 1, 0.5f, 1);
    p.Gears = {G::Bell};
    p.Conditions.Set(T::DamageUp, 1);  // what the weather gears wait for
    p.Conditions.Set(T::SlipDmg, 1);
    p.CallGearEvent(row.Event);
    const OwnedGear& g = EntryOf(p, G::Bell);
    // Either sign is enough, because some reactions only count. The heal timer, for one, moves its
    // counter on Attack without flashing.
    EXPECT_TRUE(g.NeedFlash || g.Counter != 0) << "not reached: " << name;
  }
}

// Deck, hand and trash are counted together: 5 + 2 + 1 = 8 cards, and half of that heals 4. The
// first shuffle only counts towards the interval of 2, and the counter is back at 0 after the
// heal.
TEST_F(GearsTest, ShuffleEventsCountTheirOwnIntervals) {
  Own(G::HealByDeck, S::HealDeckByShufle, 2, 0.5f);
  ps->HP = 30;
  ps->Deck.assign(5, C::Walk);
  ps->CardHand.assign(2, C::Walk);
  ps->CardTrash.assign(1, C::Walk);
  ps->CallGearEvent(E::DeckShuffled);
  EXPECT_EQ(ps->HP, 30);
  ps->CallGearEvent(E::DeckShuffled);
  EXPECT_EQ(ps->HP, 34);  // half of 8 cards
  EXPECT_EQ(Entry(G::HealByDeck).Counter, 0);
}

// The stacks add up over repeated events, one for each call, although the gear is given no values.
TEST_F(GearsTest, ABatteryReductionStackPerAutoGearBuilt) {
  Own(G::Bell, S::BatReduceByAutoGear);
  ps->CallGearEvent(E::CreateAutoGear);
  ps->CallGearEvent(E::CreateAutoGear);
  EXPECT_EQ(ps->Conditions.Get(T::BatReduce), 2);
}

// One clearing out of two does not complete the interval, but the gear already flashes and the
// view is told. The flash therefore marks a counted round, not only a finished interval.
TEST_F(GearsTest, ClearedRoundsAreCountedAndTheFlashIsTold) {
  Own(G::Bell, S::DefPlusByRoundCount, 2, 0, 2);
  ps->CallGearEvent(E::RoundCleared);
  EXPECT_EQ(Entry(G::Bell).Counter, 1);
  EXPECT_TRUE(Entry(G::Bell).NeedFlash);
  EXPECT_EQ(view.flashes, (std::vector<G>{G::Bell}));
}

// The event leaves the counter at 1 and stays dark. Healing belongs to the exchange, which knows
// the card's attack and takes the interval off the counter.
TEST_F(GearsTest, AttackEventCountsTheHealTimerWithoutFlash) {
  Own(G::Bell, S::HealByAtkTime, 2, 0.5f);
  ps->CallGearEvent(E::Attack);
  EXPECT_EQ(Entry(G::Bell).Counter, 1);
  EXPECT_FALSE(Entry(G::Bell).NeedFlash);
}

// The interval gears light in the command phase exactly when their next step acts: the heal
// timer at the next turn start, the strike halver and the attack heal on this turn's action.
TEST_F(GearsTest, IntervalGearsLightBeforeTheTurnOnWhichTheyAct) {
  // The interval sits in the second value for the first two gears and in the first value for the
  // attack heal, so the rows fill v1 and v2 differently to give each an interval of 3.
  struct Case {
    S type;
    int v1, v2;
    bool (*step)(PlayerStatus&, OwnedGear&);  // one turn's step; whether the gear acted
  } cases[] = {
      {S::HealByTurn, 1, 3,
       [](PlayerStatus& p, OwnedGear& g) {
         // Cleared first, so the flag read after the event tells about this turn alone.
         g.NeedFlash = false;
         p.CallGearEvent(E::StartTurn);
         return g.NeedFlash;
       }},
      {S::DmgReduceByTime, 0, 3,
       [](PlayerStatus& p, OwnedGear& g) {
         g.NeedFlash = false;
         // For this gear the step is a hit taken from the mountain; it flashes on the hit that it
         // halves.
         p.Damage(2, DamageType::Mountain);
         return g.NeedFlash;
       }},
      {S::HealByAtkTime, 3, 0,
       [](PlayerStatus& p, OwnedGear& g) {
         // The attack event counts; the exchange heals once the count reached the interval.
         p.CallGearEvent(E::Attack);
         // Repeats what the exchange does with the counter, so the cycle starts again after each
         // heal.
         if (g.Counter < 3) return false;
         g.Counter -= 3;
         return true;
       }},
  };
  for (const auto& c : cases) {
    data->Gear.clear();
    PlayerStatus p(ctx);
    p.HP = 20;
    Gear(G::Bell, c.type, c.v1, 0.5f, c.v2);
    p.Gears = {G::Bell};
    // The reference stays good through all nine turns because the gear list is not changed after
    // this point.
    OwnedGear& g = p.Gears.Entry(0);
    int lit = 0;
    for (int turn = 0; turn < 9; ++turn) {
      // The highlight must be computed before the step. It looks ahead at a counter of 2 out of 3,
      // and after the step that counter would already have wrapped.
      p.UpdateGearActivate();
      const bool on = g.Activate;
      const bool acted = c.step(p, g);
      EXPECT_EQ(on, acted) << EnumName(c.type) << " turn " << turn;
      lit += on ? 1 : 0;
    }
    // Nine turns hold three full intervals. This also catches a gear that neither lights nor acts,
    // which the comparison inside the loop would accept.
    EXPECT_EQ(lit, 3) << EnumName(c.type);
  }
}

// Interval gears light one step early: HealByTurn at 2 of 3, HealByAtkTime at 1 of 2.
// DefPlusByRoundCount lights only when its counter has reached the full interval of 2. With no
// setup the battery is at 0, which lights the empty-battery gear, while a capacity of 2 keeps the
// full-battery gear dark.
TEST_F(GearsTest, Highlights) {
  struct Case {
    S type;
    int v1, v2, counter;
    void (*setup)(PlayerStatus&);
    bool want;
  } cases[] = {
      {S::FriendTimePlus, 0, 0, 0, [](PlayerStatus& p) { p.RestHandChange = 2; }, true},
      {S::FriendTimePlus, 0, 0, 0, [](PlayerStatus& p) { p.RestHandChange = 1; }, false},
      {S::DefPlusByRoundCount, 0, 2, 2, nullptr, true},
      {S::DefPlusByRoundCount, 0, 2, 1, nullptr, false},
      {S::DefByMulti, 0, 0, 0, [](PlayerStatus& p) { p.ChainPowCount = 1; }, true},
      {S::DefByMultiBad, 0, 0, 0, [](PlayerStatus& p) { p.Conditions.Set(T::SlipDmg, 1); }, true},
      {S::AtkPlusByMulti, 0, 0, 0, nullptr, false},
      {S::DefByHot, 0, 0, 0, [](PlayerStatus& p) { p.Conditions.Set(T::DamageUp, 1); }, true},
      {S::DefByBatEmpty, 0, 0, 0, nullptr, true},
      {S::DefByNullity, 0, 0, 0, [](PlayerStatus& p) { p.CardHand = {C::Walk, C::FNullity}; }, true},
      {S::AtkByBatMax, 0, 0, 0, [](PlayerStatus& p) { p.MBP = 2; }, false},
      {S::DoubleAtkFirst, 0, 0, 0, nullptr, true},
      {S::HealByTurn, 0, 3, 2, nullptr, true},
      {S::HealByTurn, 0, 3, 1, nullptr, false},
      {S::DmgReduceByTime, 0, 3, 2, nullptr, true},
      {S::DmgReduceByTime, 0, 3, 1, nullptr, false},
      {S::HealByAtkTime, 2, 0, 1, nullptr, true},
      {S::HealByAtkTime, 2, 0, 0, nullptr, false},
      {S::AtkPlus, 0, 0, 0, nullptr, false},
  };
  for (const auto& c : cases) {
    data->Gear.clear();
    PlayerStatus p(ctx);
    Gear(G::Bell, c.type, c.v1, 0, c.v2);
    p.Gears = {G::Bell};
    OwnedGear& g = p.Gears.Entry(0);
    g.Counter = c.counter;
    // Starts as the opposite of the wanted result, so UpdateGearActivate has to write the flag in
    // both directions; leaving it untouched would fail.
    g.Activate = !c.want;
    if (c.setup != nullptr) c.setup(p);
    p.UpdateGearActivate();
    EXPECT_EQ(g.Activate, c.want) << EnumName(c.type);
    p.ClearGearActivate();
    EXPECT_FALSE(g.Activate);
  }
}

}  // namespace
}  // namespace alpenglow::testing

namespace alpenglow::testing {
namespace {

// Covers the owned list and the lookups built on it, which must follow both changes of the list
// and changes of the master records.
class GearListTest : public RulesTest {};

// Assigning, appending, erasing and clearing must each show in the very next query. The swap of
// one gear for another keeps the size at 1, so a check on size alone would miss it.
TEST_F(GearListTest, EveryChangeOfTheOwnedGearsIsSeenAtOnce) {
  Gear(G::Bell, S::DefByBatEmpty, 1);
  Gear(G::Doll, S::DefByHot, 1);
  ps->Gears = {G::Bell};
  EXPECT_TRUE(ps->HasGearEffect(S::DefByBatEmpty));
  ps->Gears = {G::Doll};  // same size, other gear
  EXPECT_FALSE(ps->HasGearEffect(S::DefByBatEmpty));
  EXPECT_TRUE(ps->HasGearEffect(S::DefByHot));
  ps->Gears.push_back(G::Bell);
  EXPECT_EQ(ps->GearEffectSumInt1(S::DefByBatEmpty), 1);
  ps->Gears.erase(ps->Gears.begin());
  EXPECT_FALSE(ps->HasGearEffect(S::DefByHot));
  ps->Gears.clear();
  EXPECT_TRUE(ps->OwnedGearRecords().empty());
  const uint64_t before = ps->Gears.Version();
  // The version must grow even when a whole new list is assigned; taking over the new list's own
  // number could repeat an older one and hide the change.
  ps->Gears = GearList{G::Doll};
  EXPECT_GT(ps->Gears.Version(), before);
}

// The list does not change between the two queries, only the master data does. The first miss must
// not be remembered, or the record added afterwards would stay invisible.
TEST_F(GearListTest, AGearRecordAddedLaterIsFound) {
  ps->Gears = {G::Lull};
  LogCapture log;
  EXPECT_FALSE(ps->HasGearEffect(S::AtkPlus));
  Gear(G::Lull, S::AtkPlus, 2);
  EXPECT_TRUE(ps->HasGearEffect(S::AtkPlus));
}

}  // namespace
}  // namespace alpenglow::testing
