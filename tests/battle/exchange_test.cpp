// One attack card against the next hazard, and the turn order around it.
#include <gtest/gtest-spi.h>

#include "battle/exchange.h"
#include "battle/turn_steps.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using K = EnemyAttack::Type;
using T = Condition::Type;
using C = Card::Type;
using S = Gear::SpecialType;

// Runs whole exchanges against a mountain that usually has a single repeating hazard, so
// consecutive Play calls meet the same hazard and differ only by the state the earlier one left
// behind.
class ExchangeTest : public RulesTest {
 protected:
  ExchangeTest() {
    ctx.CurrentEnemy = &enemy;
    ctx.InBattle = true;
    // A ratio of 2 equals the slope's own, which makes the factor 1. Ex1 can then set the number
    // of condition stacks without changing the hit: RockAdd with rank 3 and Ex1 2 still hits for
    // 3.
    HazardKind(K::Scree, 2.0f);
    HazardKind(K::RockAdd, 2.0f).RockAdd = true;
    HazardKind(K::Snow, 2.0f).Snow = true;
  }
  // A one-hazard round of the given height.
  void OneHazardRound(int hp, K kind, int rank, int ex1 = 1) {
    Round("A00_0", hp);
    Hazard("A00_0", kind, rank, ex1);
    enemy.Create("A00", 0);
  }
  // Replaces the hand with this one card and runs a full exchange. The card leaves the hand
  // between Strike and Settle, so settling sees the hand without it. Buffs, counters and
  // conditions stay for the next call.
  ExchangeResult Play(const MstCardEntity& card) {
    ps->CardHand = {card.Type};
    ExchangeResult r = Exchange::Strike(*ps, enemy, card, stones);
    ps->DiscardHand(card.Type);
    Exchange::Settle(*ps, enemy, card, r);
    return r;
  }

  Enemy enemy{ctx, *ps};
  StonePool stones{ctx};
};

// The hit is reported as 7 in every row, even when invisibility or the debug switch stops it.
// Defence 9 leaves a surplus of 2, defence 7 leaves none, and both count as a full guard.
TEST_F(ExchangeTest, DefenceAbsorbsTheHitAndTheRestIsDamage) {
  struct Case {
    int def, rank;
    bool invisible, debug;
    int taken, surplus;
    bool fullGuard;
  } cases[] = {
      {3, 7, false, false, 4, 0, false}, {7, 7, false, false, 0, 0, true}, {9, 7, false, false, 0, 2, true},
      {0, 7, true, false, 0, 0, true},   {0, 7, false, true, 0, 0, true},
  };
  for (const auto& c : cases) {
    // Both tables are emptied so that the label A00_0 stands for one round with one hazard in each
    // row.
    data->EnemyDeck.clear();
    data->Enemy.clear();
    PlayerStatus p(ctx);
    Enemy e(ctx, p);
    // Each row has its own Enemy, so the context must be pointed at it before the strike.
    ctx.CurrentEnemy = &e;
    Round("A00_0", 100);
    Hazard("A00_0", K::Slope, c.rank);
    e.Create("A00", 0);
    ctx.DebugInvisible = c.debug;
    MstCardEntity card;
    card.Type = C::Stay;
    card.Attack = 2;
    card.Defence = c.def;
    card.Invisible = c.invisible;
    const ExchangeResult r = Exchange::Strike(p, e, card, stones);
    EXPECT_EQ(r.Hit, 7);
    EXPECT_EQ(r.Taken, c.taken) << c.def;
    EXPECT_EQ(p.HP, 50 - c.taken);
    EXPECT_EQ(p.SurplusDef, c.surplus);
    EXPECT_EQ(r.FullGuard, c.fullGuard);
    EXPECT_EQ(r.Climbed, 2);
    EXPECT_EQ(e.HP, 98);
  }
}

// Defence 5 against a hit of 5 is a full guard but spares nothing, so the next attack gains 0.
// Defence 9 spares 4, and the gear's rate of 0.5 makes that 2.
TEST_F(ExchangeTest, AGuardThatOnlyMatchesTheHitLeavesNothingToSpare) {
  Own(Gear::Type::Bell, S::AtkNextPlusByOverDef, 0, 0.5f);
  OneHazardRound(100, K::Slope, 5);
  MstCardEntity& card = Card(C::Stay, 1, 5);
  Play(card);
  EXPECT_EQ(ps->BuffNextTemp.Attack, 0);
  MstCardEntity& strong = Card(C::Firmly, 1, 9);
  Play(strong);
  EXPECT_EQ(ps->BuffNextTemp.Attack, 2);  // half of 4 spare
}

// The attack of 25 meets a height of 10, so the climb and the total height grow by 10 only. The
// per-card attack record keeps the full 25.
TEST_F(ExchangeTest, TheClimbIsAddedToTheHeightAndTheHazardIsRecorded) {
  OneHazardRound(10, K::Slope, 1);
  ctx.Height = 100;
  const ExchangeResult r = Play(Card(C::Run, 25));
  EXPECT_EQ(r.Climbed, 10);
  EXPECT_TRUE(r.Cleared);
  EXPECT_EQ(ctx.Height, 110);
  EXPECT_TRUE(save.IsFoundAttack(K::Slope));
  EXPECT_EQ(ps->DicAttackCards[C::Run], 25);
  EXPECT_EQ(ps->DicUseCards[C::Run], 1);
}

// The hit of 60 is still applied to a player with 50 life although the same stroke clears the
// round, so both outcomes are true at once and the caller has to choose the order.
TEST_F(ExchangeTest, AClimberWhoFallsOnTheClearingStrokeIsDown) {
  OneHazardRound(5, K::Slope, 60);
  const ExchangeResult r = Play(Card(C::Run, 10));
  EXPECT_TRUE(r.Cleared);
  EXPECT_EQ(ps->HP, 0);  // the flow tests life before height
}

// Scree doubles before the fraction is cut: 7 x 0.5 x 2 = 7, while cutting first would give 6.
// Slope gives 3.5, cut to 3. The third row would reach 3000 and stops at the cap of 1000.
TEST_F(ExchangeTest, StonesFollowTheRateTheHazardAndTheCap) {
  struct Case {
    K kind;
    float rate;
    int atk, want;
  } cases[] = {{K::Slope, 0.5f, 7, 3}, {K::Scree, 0.5f, 7, 7}, {K::Slope, 300.0f, 10, 1000}, {K::Scree, 0.0f, 10, 0}};
  for (const auto& c : cases) {
    MstCardEntity card;
    card.StoneRate = c.rate;
    MstEnemyDeckEntity h;
    h.Type = c.kind;
    EXPECT_EQ(StonesForAttack(*ps, card, &h, c.atk), c.want);
  }
}

// The penalty gear counts kinds of bad condition, not stacks: SlipDmg at 4 and CantItem at 1 make
// 2. A null hazard is accepted and adds no factor.
TEST_F(ExchangeTest, StoneGearsRaiseTheRate) {
  Own(Gear::Type::Bell, S::StoneUpRate, 0, 0.5f);
  Own(Gear::Type::Doll, S::StoneUpByPenalty, 0, 0.25f);
  ps->Conditions.Set(T::SlipDmg, 4);
  ps->Conditions.Set(T::CantItem, 1);
  MstCardEntity card;
  card.StoneRate = 1.0f;
  EXPECT_EQ(StonesForAttack(*ps, card, nullptr, 10), 20);  // (1 + 0.5 + 2 x 0.25) x 10
  EXPECT_TRUE(Entry(Gear::Type::Bell).NeedFlash);
  EXPECT_TRUE(Entry(Gear::Type::Doll).NeedFlash);
}

// An attack of 8 at rate 0.5 throws 4 stones. They count as in flight, and the pool stays at 0
// until they land.
TEST_F(ExchangeTest, ThrownStonesAreInFlightUntilTheyLand) {
  OneHazardRound(100, K::Slope, 1);
  MstCardEntity& card = Card(C::Run, 8);
  card.StoneRate = 0.5f;
  Play(card);
  EXPECT_EQ(stones.InFlight(), 4);
  EXPECT_EQ(stones.Pool(), 0);
  EXPECT_EQ(view.thrown, 4);
}

// Prevent goes from 1 to 0 in the countdown, back to 1 through the card, and to 0 again when it
// blocks the snow.
TEST_F(ExchangeTest, SettlingCountsDownBeforeTheCardsPreventAndTheHazardsConditions) {
  OneHazardRound(100, K::Snow, 1, 2);
  ps->Conditions.Set(T::Prevent, 1);
  Cond(T::Prevent).Timing = Condition::TimingType::AfterAction;
  MstCardEntity& card = Card(C::Mind, 1);
  card.Prevent = 1;
  Play(card);
  // The old stack counted down, the card's new one then blocked the snow.
  EXPECT_FALSE(ps->Conditions.Has(T::SlipDmg));
  EXPECT_FALSE(ps->Conditions.Has(T::Prevent));
  // This card brings no Prevent, so the snow lands with its Ex1 of 2. Both stacks are still there
  // because the countdown ran before they were added.
  Play(Card(C::Walk, 1));
  EXPECT_EQ(ps->Conditions.Get(T::SlipDmg), 2);
}

// Settle adds the two stacks, so the first hit is the plain rank of 3 and only the next one is 3 +
// 2 = 5.
TEST_F(ExchangeTest, RockHazardsStrengthenTheMountainAfterTheStrike) {
  OneHazardRound(100, K::RockAdd, 3, 2);
  const ExchangeResult first = Play(Card(C::Walk, 1));
  EXPECT_EQ(first.Hit, 3);
  EXPECT_EQ(enemy.Conditions.Get(T::EnemyAtkUp), 2);
  const ExchangeResult second = Play(Card(C::Walk, 1));
  EXPECT_EQ(second.Hit, 5);
}

TEST_F(ExchangeTest, TheDeckIsCollectedAndTheHighlightsCleared) {
  OneHazardRound(100, K::Slope, 1);
  Own(Gear::Type::Bell, S::DefByBatEmpty, 1);
  // Lit by hand, so the check below shows that the exchange itself turns the highlight off.
  Entry(Gear::Type::Bell).Activate = true;
  ps->Deck = {C::Jump, C::Skip};
  Play(Card(C::Walk, 1));
  EXPECT_TRUE(save.used_cards.size() >= 2);
  EXPECT_FALSE(Entry(Gear::Type::Bell).Activate);
}

// The second identical card attacks for 3 again because the first exchange used the doubling up.
TEST_F(ExchangeTest, TheFirstAttackDoublingIsSpentByTheExchange) {
  OneHazardRound(100, K::Slope, 1);
  Own(Gear::Type::DoubleAtkFirst, S::DoubleAtkFirst);
  const MstCardEntity& card = Card(C::Walk, 3);
  EXPECT_EQ(Play(card).Attack, 6);
  EXPECT_EQ(Play(card).Attack, 3);
}

// The interval is 2 attacks. The first only counts; the second heals 9 x 0.5 = 4.5, cut to 4, and
// takes the interval off the counter. The hazard's strength of 0 keeps the hit out of the life
// total.
TEST_F(ExchangeTest, TheHealTimerHealsFromTheCardsAttack) {
  OneHazardRound(100, K::Slope, 0);
  Own(Gear::Type::Bell, S::HealByAtkTime, 2, 0.5f);
  ps->HP = 30;
  const MstCardEntity& card = Card(C::Run, 9);
  Play(card);
  EXPECT_EQ(ps->HP, 30);
  Play(card);
  EXPECT_EQ(ps->HP, 34);
  EXPECT_EQ(Entry(Gear::Type::Bell).Counter, 0);
}

// The heal uses the stacks before they count down: 3 life, then 2 stacks left. On turn 1 the
// first-turn gear stays silent and the temporary defence of the turn before is gone.
TEST_F(ExchangeTest, ATurnStartHealsCountsDownAndRaisesTheFirstTurnEvents) {
  Own(Gear::Type::Bell, S::DefTempByFirst, 2);
  ps->HP = 40;
  ps->Conditions.Set(T::TurnHeal, 3);
  ctx.Turn = 0;
  TurnSteps::TurnStart(*ps);
  EXPECT_EQ(ps->HP, 43);
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 2);
  EXPECT_EQ(ps->BuffTemp.Defence, 2);
  ctx.Turn = 1;
  TurnSteps::TurnStart(*ps);
  EXPECT_EQ(ps->BuffTemp.Defence, 0);
}

// The returned number is the slip damage taken, 50 to 47. The hand is then dealt from the front of
// the deck, three cards in deck order, and the walker's gear has already added its 2 defence.
TEST_F(ExchangeTest, TheCommandPhaseDealsAfterSlipDamageAndTheAutoGears) {
  for (C c : {C::Walk, C::Run, C::Stay, C::Jump}) Card(c, 1);
  AutoGear(AutoGearType::Walker, C::FWalker, S::DefTempByTurn, 2);
  ps->AutoGears = {AutoGearType::Walker};
  ps->Deck = {C::Walk, C::Run, C::Stay, C::Jump};
  ps->Conditions.Set(T::SlipDmg, 3);
  ctx.Turn = 2;
  EXPECT_EQ(TurnSteps::EnterCommand(*ps), 3);
  EXPECT_EQ(ps->HP, 47);
  EXPECT_EQ(ps->CardHand, (std::vector<C>{C::Walk, C::Run, C::Stay}));
  EXPECT_EQ(ps->BuffTemp.Defence, 2);
}

}  // namespace
}  // namespace alpenglow::testing

namespace alpenglow::testing {
namespace {

// Uses the plain fixture because each object is built inside the test, after the log capture has
// been opened.
class EmptyDeckExchangeTest : public RulesTest {};

// The round has height but no hazards. Strike returns a null Hazard and a hit of 0 yet still
// climbs 6, so Settle must cope with the null: the height drops from 20 to 14 and no hazard is
// recorded as found.
TEST_F(EmptyDeckExchangeTest, AStrikeWithoutAHazardIsReportedAndGoesOn) {
  Round("A00_0", 20);
  LogCapture log;
  Enemy enemy(ctx, *ps);
  ctx.CurrentEnemy = &enemy;
  enemy.Create("A00", 0);
  StonePool stones(ctx);
  MstCardEntity& card = Card(Card::Type::Run, 6);
  ps->CardHand = {Card::Type::Run};
  const ExchangeResult r = Exchange::Strike(*ps, enemy, card, stones);
  EXPECT_EQ(r.Hazard, nullptr);
  EXPECT_EQ(r.Hit, 0);
  EXPECT_EQ(r.Climbed, 6);
  EXPECT_TRUE(log.Has("The hazard deck is empty"));
  ps->DiscardHand(card.Type);
  Exchange::Settle(*ps, enemy, card, r);
  EXPECT_EQ(enemy.HP, 14);
  EXPECT_TRUE(save.found_enemy_attacks.empty());
}

// The fixture's own guard: a condition it has no record of is a failure, not a blank record.
TEST_F(RulesTest, AConditionTheFixtureLacksFailsTheTest) {
  // The macro intercepts the failure raised by its statement, so this test passes only when Cond
  // complains. Cond must still return something writable, since the assignment to Timing runs
  // after the complaint.
  EXPECT_NONFATAL_FAILURE(Cond(T::None).Timing = Condition::TimingType::TurnStart, "no condition record");
  EXPECT_EQ(Cond(T::Prevent).Type, T::Prevent);
}

}  // namespace
}  // namespace alpenglow::testing
