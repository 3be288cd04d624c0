// Attack, defence, heal and battery totals.
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using C = Card::Type;
using S = Gear::SpecialType;
using G = Gear::Type;

class TotalsTest : public RulesTest {};

// The gear's own values are all 0, yet Walk gains 1 on both sides: attack 2 + 3 + 1 + 1 = 7,
// defence 0 + 1. FWalk gets the same buffs but not the gear's point.
TEST_F(TotalsTest, TheWalkGearHelpsOnlyTheMainClimbersWalk) {
  Own(G::Boots, S::AtkDefByWalk);
  ps->BuffTemp.Attack = 3;
  ps->BuffRound.Attack = 1;
  EXPECT_EQ(ps->GetTotalAttack(Card(C::Walk, 2)), 7);
  EXPECT_EQ(ps->GetTotalAttack(Card(C::FWalk, 2)), 6);
  EXPECT_EQ(ps->GetTotalDefence(Card(C::Walk), false), 1);
  EXPECT_EQ(ps->GetTotalDefence(Card(C::FWalk), false), 0);
}

// Each case switches on one term, or one pair of terms sharing a count, so a failure names the
// term at fault. Chain gives 3 * (1 + 2) = 9, and the hand case has 4 slots with one put away, so
// 3 * (2 + 1) = 9. Wind takes a quarter off and truncates toward zero: 10 becomes 7.5 and then 7,
// while -3 becomes -2.25 and then -2.
TEST_F(TotalsTest, AttackTerms) {
  struct Case {
    const char* name;
    void (*setup)(MstCardEntity&, PlayerStatus&, ClimbContext&);
    int want;
  } cases[] = {
      {"base plus permanent", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.Attack = 4; p.Attack = 2; }, 6},
      {"temp multi gains multi-1 times temp", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.AtkBuffTempMulti = 3; p.BuffTemp.Attack = 4; }, 12},
      {"multi 1 adds nothing", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.AtkBuffTempMulti = 1; p.BuffTemp.Attack = 4; }, 4},
      {"chain", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.ChainPow = 1; c.ChainMulti = 2; p.ChainPowCount = 3; }, 9},
      {"charge turn in battle", [](MstCardEntity& c, PlayerStatus& p, ClimbContext& x) { c.AttackTurn = 2; x.InBattle = true; x.Turn = 3; p.AtkChargeUseTurn = 1; }, 6},
      {"charge turn outside battle", [](MstCardEntity& c, PlayerStatus& p, ClimbContext& x) { c.AttackTurn = 2; x.Turn = 3; p.AtkChargeUseTurn = 1; }, 0},
      {"by active hand", [](MstCardEntity& c, PlayerStatus& p, ClimbContext& x) { c.AtkByHand = 2; c.AtkDefByHand = 1; x.InBattle = true; p.CardHand.assign(4, Card::Type::None); p.PutSlotAway(0); }, 9},
      {"by auto gears", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.AtkByAutoGear = 2; p.AutoGears = {AutoGearType::Walker, AutoGearType::Walker}; }, 4},
      {"by battery", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.AtkByBattery = 2; c.AtkDefByBattery = 1; p.BP = 2; }, 6},
      {"down turn", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.Attack = 5; p.Conditions.Set(Condition::Type::AtkDownTurn, 2); }, 3},
      {"wind truncates 7.5", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.Attack = 10; p.Conditions.Set(Condition::Type::AtkReduce, 1); }, 7},
      {"wind on a negative total", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.Attack = -3; p.Conditions.Set(Condition::Type::AtkReduce, 1); }, -2},
      {"not clamped", [](MstCardEntity& c, PlayerStatus& p, ClimbContext&) { c.Attack = 1; p.Conditions.Set(Condition::Type::AtkDownTurn, 4); }, -3},
  };
  for (const auto& c : cases) {
    // The setups write Turn and InBattle, so every case works on its own copy of the context. The
    // player is built on that copy and must see changes made to it afterwards.
    ClimbContext x = ctx;
    PlayerStatus p(x);
    MstCardEntity card;
    card.Type = C::Stride;
    c.setup(card, p, x);
    EXPECT_EQ(p.GetTotalAttack(card), c.want) << c.name;
  }
}

// Build-up: its number for every turn since the round began or since a Build-up card was last
// played, this turn included.
TEST_F(TotalsTest, BuildUpCountsTheTurnsSinceTheLastOne) {
  MstCardEntity& card = Card(C::Runway, 2);
  card.AttackTurn = 2;
  ctx.InBattle = true;
  struct Step {
    int turn;
    bool play;
    int want;
  };
  // The total is read before the play, so a card played on turn 4 still gets its full build-up.
  // After the play on turn 1, counting starts at turn 2: turn 3 is the second turn and gives 2 *
  // 2, turn 4 the third and gives 2 * 3. The play on turn 4 brings turn 5 back to 2 * 1.
  const Step steps[] = {{0, true, 2 + 2}, {1, true, 2 + 2}, {2, false, 2 + 2}, {3, false, 2 + 4}, {4, true, 2 + 6}, {5, false, 2 + 2}};
  for (const Step& s : steps) {
    ctx.Turn = s.turn;
    EXPECT_EQ(ps->GetTotalAttack(card), s.want) << "turn " << s.turn;
    if (s.play) ps->AfterAction(card, false);
  }
}

// Bonuses count per copy held: two Sing cards lend 2 * 2 to attack and to defence, and Laugh adds
// 1 and 3. Heal takes Candy's 4 on top of the 5 asked for.
TEST_F(TotalsTest, CardsInTheHandLendTheirBonuses) {
  Card(C::Sing).AtkDefByInHand = 2;
  Card(C::Laugh).AtkByInHand = 1;
  // Asking for Laugh again must give the same record with AtkByInHand kept, or the attack total
  // below would lose its 1.
  Card(C::Laugh).DefByInHand = 3;
  Card(C::Candy).HealUpByInHand = 4;
  ps->CardHand = {C::Sing, C::Laugh, C::Candy, C::Sing};
  const MstCardEntity& walk = Card(C::Stride, 1, 1);
  EXPECT_EQ(ps->GetTotalAttack(walk), 1 + 4 + 1);
  EXPECT_EQ(ps->GetTotalDefence(walk, false), 1 + 4 + 3);
  EXPECT_EQ(ps->GetTotalHeal(5), 9);
}

// The attack takes twice the plain defence of 3, giving 7. Were the gear's 10 included it would be
// 1 + 2 * 13 = 27, and the gear itself depends on the attack, so the two totals would ask for each
// other.
TEST_F(TotalsTest, AttackByDefenceUsesTheDefenceWithoutItsAttackTerms) {
  Own(G::Bell, S::DefBySmallAtk, 10, 0, 100);  // would add 10 if asked from inside the attack
  MstCardEntity& c = Card(C::Firmly, 1, 3);
  c.AtkByDef = 2;
  EXPECT_EQ(ps->GetTotalAttack(c), 1 + 2 * 3);
  EXPECT_EQ(ps->GetTotalDefence(c, false), 3 + 10);
}

// Half of attack 5 is 2.5, cut to 2. Passing true leaves out this attack-based term, so just the
// card's own 1 remains.
TEST_F(TotalsTest, DefenceFromTheAttackTotal) {
  MstCardEntity& c = Card(C::Heavily, 5, 1);
  c.DefByAtkTemp = 0.5f;
  EXPECT_EQ(ps->GetTotalDefence(c, false), 1 + 2);
  EXPECT_EQ(ps->GetTotalDefence(c, true), 1);
}

// Reading the total does not spend the doubling; the Attack event does, by setting
// DoubleAttackFirstUsed.
TEST_F(TotalsTest, TheFirstAttackOfARoundIsDoubledUntilSpent) {
  Own(G::DoubleAtkFirst, S::DoubleAtkFirst);
  const MstCardEntity& c = Card(C::Stride, 4);
  EXPECT_EQ(ps->GetTotalAttack(c), 8);
  ps->CallGearEvent(BattleEvent::Attack);
  EXPECT_TRUE(ps->DoubleAttackFirstUsed);
  EXPECT_EQ(ps->GetTotalAttack(c), 4);
  MstCardEntity none;
  none.Attack = 4;
  // The flag is cleared again so that the plain 4 below comes from the card having no kind set,
  // not from a doubling already spent.
  ps->DoubleAttackFirstUsed = false;
  EXPECT_EQ(ps->GetTotalAttack(none), 4);
}

// Buffs are added before doubling: (5 + 1 + 2) * 2 = 16, where doubling the card alone would give
// 13. Counting the 7 held for the next turn would give 30.
TEST_F(TotalsTest, SignalDoublesTheWholeDefenceIncludingBuffs) {
  const MstCardEntity& c = Card(C::Stay, 0, 5);
  ps->Conditions.Set(Condition::Type::Signal, 1);
  EXPECT_EQ(ps->GetTotalDefence(c, false), 10);
  ps->BuffTemp.Defence = 1;
  ps->BuffRound.Defence = 2;
  ps->BuffNextTemp.Defence = 7;  // not yet this turn's
  EXPECT_EQ(ps->GetTotalDefence(c, false), 16);
}

// Bad states count by kind: SlipDmg at 3 stacks and CantItem give 2, Prevent is not a bad one, so
// 1 + 2 = 3. In the first case the card's 1 and the temporary 1 are joined by a gear bonus held to
// V2, which is 2.
TEST_F(TotalsTest, DefenceGears) {
  const MstCardEntity& c = Card(C::Stay, 0, 1);
  struct Case {
    const char* name;
    S type;
    int v1, v2;
    void (*setup)(PlayerStatus&);
    int want;
  } cases[] = {
      {"many good states, capped by the V2 sum", S::DefByMulti, 0, 2,
       [](PlayerStatus& p) { p.BuffTemp.Set(1, 1); p.ChainPowCount = 1; p.Conditions.Set(Condition::Type::Prevent, 1); }, 1 + 1 + 2},
      {"bad states", S::DefByMultiBad, 0, 0,
       [](PlayerStatus& p) { p.Conditions.Set(Condition::Type::SlipDmg, 3); p.Conditions.Set(Condition::Type::CantItem, 1); p.Conditions.Set(Condition::Type::Prevent, 1); }, 3},
      {"heat", S::DefByHot, 4, 0, [](PlayerStatus& p) { p.Conditions.Set(Condition::Type::DamageUp, 1); }, 5},
      {"no heat", S::DefByHot, 4, 0, [](PlayerStatus&) {}, 1},
      {"empty battery", S::DefByBatEmpty, 3, 0, [](PlayerStatus&) {}, 4},
      {"charged battery", S::DefByBatEmpty, 3, 0, [](PlayerStatus& p) { p.MBP = 2; p.BP = 1; }, 1},
      {"small attack", S::DefBySmallAtk, 2, 0, [](PlayerStatus&) {}, 3},
  };
  for (const auto& k : cases) {
    // Every case reuses Bell with another special type, so the old record must go first. The card
    // reference c stays valid because the card table is not touched.
    data->Gear.clear();
    PlayerStatus p(ctx);
    Gear(G::Bell, k.type, k.v1, 0, k.v2);
    p.Gears = {G::Bell};
    k.setup(p);
    EXPECT_EQ(p.GetTotalDefence(c, false), k.want) << k.name;
  }
}

// The bonus of 3 starts once the counter reaches V2, here 2; at 1 the card's own defence stands
// alone. Entry returns a reference, so setting g.Counter changes what the climber's total reads.
TEST_F(TotalsTest, RoundCountDefenceReadsTheOwnedGearsCounter) {
  Own(G::Bell, S::DefPlusByRoundCount, 3, 0, 2);
  const MstCardEntity& c = Card(C::Stay, 0, 1);
  OwnedGear& g = Entry(G::Bell);
  g.Counter = 1;
  EXPECT_EQ(ps->GetTotalDefence(c, false), 1);
  g.Counter = 2;
  EXPECT_EQ(ps->GetTotalDefence(c, false), 4);
}

// One gear serves both Nullity kinds, the climber's and the friend's, and leaves other cards
// alone.
TEST_F(TotalsTest, NullityDefenceGear) {
  Own(G::Bell, S::DefByNullity, 3);
  EXPECT_EQ(ps->GetTotalDefence(Card(C::Nullity), false), 3);
  EXPECT_EQ(ps->GetTotalDefence(Card(C::FNullity), false), 3);
  EXPECT_EQ(ps->GetTotalDefence(Card(C::Walk), false), 0);
}

// Full means BP equals MBP, so raising MBP to 2 while BP stays 0 ends the bonus. For the second
// gear, counting stacks would give 2 + 2 * 6 = 14 instead of 6.
TEST_F(TotalsTest, AttackGears) {
  const MstCardEntity& c = Card(C::Stride, 2);
  Own(G::Bell, S::AtkByBatMax, 3);
  EXPECT_EQ(ps->GetTotalAttack(c), 5);  // MBP 0 and BP 0 is a full battery
  ps->MBP = 2;
  EXPECT_EQ(ps->GetTotalAttack(c), 2);
  ps->Gears.clear();
  Own(G::Doll, S::AtkPlusByMulti, 2);
  ps->Conditions.Set(Condition::Type::SlipDmg, 5);
  ps->Conditions.Set(Condition::Type::CantItem, 1);
  EXPECT_EQ(ps->GetTotalAttack(c), 2 + 2 * 2);  // kinds, not stacks
}

// The records go in before Create, which looks up round 0 of "A00" under the label "A00_0". With
// no current enemy the gear adds nothing rather than failing.
TEST_F(TotalsTest, TheSpecialHazardGearLooksAtTheNextHazard) {
  Own(G::Bell, S::AtkPlusBySpAtk, 3);
  HazardKind(EnemyAttack::Type::Wind, 2.0f);
  Round("A00_0", 100);
  Hazard("A00_0", EnemyAttack::Type::Slope, 3);
  Hazard("A00_0", EnemyAttack::Type::Wind, 3);
  Enemy e(ctx, *ps);
  e.Create("A00", 0);
  const MstCardEntity& c = Card(C::Stride, 2);
  EXPECT_EQ(ps->GetTotalAttack(c), 2);  // no enemy known yet
  ctx.CurrentEnemy = &e;
  EXPECT_EQ(ps->GetTotalAttack(c), 2);  // a slope is next
  // Dropping the slope and refreshing the attack type make the wind the next hazard, so the gear's
  // 3 joins the card's 2.
  e.RemoveUsedAttack();
  e.UpdateAttackType();
  EXPECT_EQ(ps->GetTotalAttack(c), 5);
}

// Two gears of the same special type stack: 4 + 2 + 3 = 9.
TEST_F(TotalsTest, HealItemGearAddsItsSum) {
  Own(G::Bell, S::HealByUseHealItem, 2);
  Own(G::Doll, S::HealByUseHealItem, 3);
  EXPECT_EQ(ps->GetTotalHeal(4), 9);
}

// The cost is not held at zero: a free card comes out at -1, and its text shows that same number.
TEST_F(TotalsTest, BatteryCostIsOneLowerUnderBatReduce) {
  const std::pair<int, int> cases[] = {{1, 0}, {0, -1}, {3, 2}};
  ps->Conditions.Set(Condition::Type::BatReduce, 1);
  for (const auto& [cost, want] : cases) {
    MstCardEntity c;
    c.Battery = cost;
    EXPECT_EQ(ps->GetTotalBP(c), want);
    EXPECT_EQ(ps->GetTotalBPText(c), std::to_string(want));
  }
}

// The colour compares the whole bonus with the permanent 1, not the total with the card's number.
// With 1 + 2 the bonus is 3 and shows as up; taking 3 off leaves 0, which shows as down although
// the total of 3 equals the card's own attack.
TEST_F(TotalsTest, TextsAreColouredByTheBonusAgainstThePermanentBonus) {
  const MstCardEntity& c = Card(C::Stride, 3, 2);
  ps->Attack = 1;
  EXPECT_EQ(ps->GetTotalAttackText(c), (NumberText{4, FontColorType::CardNumNormal}));
  ps->BuffTemp.Attack = 2;
  EXPECT_EQ(ps->GetTotalAttackText(c), (NumberText{6, FontColorType::StatusNumUp}));
  ps->Conditions.Set(Condition::Type::AtkDownTurn, 3);
  EXPECT_EQ(ps->GetTotalAttackText(c), (NumberText{3, FontColorType::StatusNumDown}));
  EXPECT_EQ(ps->GetTotalDefenceText(c), (NumberText{2, FontColorType::CardNumNormal}));
}

}  // namespace
}  // namespace alpenglow::testing
