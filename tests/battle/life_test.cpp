// Life, battery and money.
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using S = Gear::SpecialType;
using G = Gear::Type;

// Drives the PlayerStatus methods that change life, battery, money and the chain count, and checks
// the limits each value is held to. Gears given through Own or the Gears list react inside those
// calls, so a single Heal, Damage, BHeal or UseBP can also change buffs. The fixture's view
// records the numbers and sounds that the player would notice. AfterAction and AfterItem then
// apply what a card leaves behind once it has been used.
class LifeTest : public RulesTest {};

// The maximum is the starting 50, so 45 + 10 stops there. A negative heal is accepted and stops at
// zero: 3 - 10 gives 0.
TEST_F(LifeTest, HealStaysWithinZeroAndTheMaximum) {
  const struct {
    int hp, heal, want;
  } cases[] = {{45, 10, 50}, {20, 5, 25}, {3, -10, 0}, {50, 0, 50}};
  for (const auto& c : cases) {
    ps->HP = c.hp;
    ps->Heal(c.heal, false, false);
    EXPECT_EQ(ps->HP, c.want) << c.hp << "+" << c.heal;
  }
}

TEST_F(LifeTest, HealShowsItsNumberUnlessToldNotToAndAlwaysSounds) {
  ps->HP = 10;
  ps->Heal(4, true, false);
  ps->Heal(2, false, true);
  // The second argument decides about the number, so the heal of 4 is recorded and the heal of 2
  // is not.
  ASSERT_EQ(view.numbers.size(), 1u);
  EXPECT_EQ(view.numbers[0].Kind, EffectiveType::HealText);
  EXPECT_EQ(view.numbers[0].Value, 4);
  EXPECT_FLOAT_EQ(view.numbers[0].Scale, 0.125f);
  EXPECT_EQ(view.Sounds("BagIn"), 2);
}

TEST_F(LifeTest, HealBoostsMultiplyOneAfterTheOtherTruncatingEachTime) {
  Own(G::HealBoost, S::HealBoost, 0, 1.5f);
  Own(G::Bell, S::HealBoost, 0, 1.5f);
  EXPECT_EQ(ps->GetBoostedHeal(7), 15);  // 10.5 -> 10, then 15
}

TEST_F(LifeTest, AHealItemOverTheMaximumBecomesAttackWithCheetTime) {
  MstCardEntity& c = Card(Card::Type::Candy);
  c.Heal = 8;
  c.CheetTime = true;
  Own(G::HealBoost, S::HealBoost, 0, 1.0f);
  ps->HP = 47;
  ps->Heal(c);
  // A boost of 1.0 leaves the heal at 8, and 47 + 8 is 5 over the maximum of 50. The gear still
  // flashes although it changed nothing.
  EXPECT_EQ(ps->BuffTemp.Attack, 5);
  EXPECT_EQ(ps->HP, 50);
  EXPECT_TRUE(Entry(G::HealBoost).NeedFlash);
}

// The View's overflow is the heal as the player sees it: 8 boosted to 12 at 47 of 50 gives 9.
TEST_F(LifeTest, TheOverflowIsTakenAfterTheHealBoost) {
  MstCardEntity& c = Card(Card::Type::View);
  c.Heal = 8;
  c.CheetTime = true;
  Own(G::HealBoost, S::HealBoost, 0, 1.5f);
  ps->HP = 47;
  ps->Heal(c);
  EXPECT_EQ(ps->BuffTemp.Attack, 9);
  EXPECT_EQ(ps->HP, 50);
}

TEST_F(LifeTest, MaximumLifeRisesWithoutHealing) {
  ps->HP = 30;
  ps->MHPUp(5, true);
  EXPECT_EQ(ps->MHP, 55);
  EXPECT_EQ(ps->HP, 30);
  EXPECT_EQ(view.Sounds("SE2_MaxUpC"), 1);
  EXPECT_FLOAT_EQ(view.numbers.back().Scale, 0.25f);
}

// Damage from a Mountain strike may reach 0, while Slip and Card damage stop at 1, so 3 - 7 gives
// 1 for those. Negative damage adds life: 10 - (-4) = 14.
TEST_F(LifeTest, OnlyAHazardsStrikeCanEndAClimb) {
  const struct {
    DamageType type;
    int hp, dmg, want;
  } cases[] = {
      {DamageType::Slip, 3, 7, 1}, {DamageType::Mountain, 3, 7, 0}, {DamageType::Card, 3, 7, 1}, {DamageType::Mountain, 10, -4, 14},
  };
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    p.HP = c.hp;
    p.Damage(c.dmg, c.type);
    EXPECT_EQ(p.HP, c.want) << static_cast<int>(c.type) << " " << c.hp << "-" << c.dmg;
  }
}

// Slip damage normally leaves at least 1 life, which here lies above the maximum of 0. The maximum
// has to win, both for the damage and for the heal after it.
TEST_F(LifeTest, SlipDamageWithAMaximumBelowOneIsStillDefined) {
  ps->MHP = 0;
  ps->HP = 0;
  ps->Damage(3, DamageType::Slip);
  EXPECT_EQ(ps->HP, 0);
  ps->Heal(5, false, false);
  EXPECT_EQ(ps->HP, 0);
}

TEST_F(LifeTest, TwoHalvingGearsHalveAStrikeTwice) {
  Own(G::Bell, S::DmgReduceByTime, 0, 0, 1);
  Own(G::Doll, S::DmgReduceByTime, 0, 0, 1);
  ps->Damage(9, DamageType::Mountain);
  // Each gear truncates its own half: 9 becomes 4, then 2, and 50 - 2 = 48. The number shown is
  // the reduced damage.
  EXPECT_EQ(ps->HP, 48);
  EXPECT_EQ(view.numbers.back().Value, 2);
}

// The kind of damage matters as much as its size. The no-damage gear needs a Mountain strike of 0
// and ignores a Slip of 0. AtkPlusByDamage also answers Slip damage, but not a strike of 0. The
// half gear turns 7 into 3, as 3.5 is truncated, and ignores Slip.
TEST_F(LifeTest, GearsReactToAHitInListOrder) {
  struct Case {
    S type;
    int v1;
    float f;
    int v2;
    DamageType dmgType;
    int dmg;
    Buff next;
    int bp;
  } cases[] = {
      {S::DefNextTempByNoDamage, 3, 0, 0, DamageType::Mountain, 0, {0, 3}, 0},
      {S::DefNextTempByNoDamage, 3, 0, 0, DamageType::Mountain, 2, {0, 0}, 0},
      {S::DefNextTempByNoDamage, 3, 0, 0, DamageType::Slip, 0, {0, 0}, 0},
      {S::AtkPlusByDamage, 2, 0, 0, DamageType::Slip, 1, {2, 0}, 0},
      {S::AtkPlusByDamage, 2, 0, 0, DamageType::Mountain, 0, {0, 0}, 0},
      {S::AtkTempByDamageHalf, 0, 0.5f, 0, DamageType::Mountain, 7, {3, 0}, 0},
      {S::AtkTempByDamageHalf, 0, 0.5f, 0, DamageType::Slip, 7, {0, 0}, 0},
      {S::BatPlusByHike, 2, 0, 1, DamageType::Mountain, 0, {0, 0}, 2},
  };
  for (const auto& c : cases) {
    // Each row gives the same Bell another effect, so the previous master entry must go first.
    data->Gear.clear();
    PlayerStatus p(ctx);
    // A new climber has a battery maximum of 0, which would swallow the charge the last row
    // expects.
    p.MBP = 5;
    Gear(G::Bell, c.type, c.v1, c.f, c.v2);
    p.Gears = {G::Bell};
    p.Damage(c.dmg, c.dmgType);
    EXPECT_EQ(p.BuffNextTemp, c.next) << static_cast<int>(c.type);
    EXPECT_EQ(p.BP, c.bp) << static_cast<int>(c.type);
  }
}

// The third is an integer: 50 / 3 is 16, so 15 is a pinch and 16 is not, although 16 is below the
// exact 16.67.
TEST_F(LifeTest, PinchIsBelowAThirdOfTheMaximum) {
  const std::pair<int, bool> cases[] = {{15, true}, {16, false}, {0, true}};
  for (const auto& [hp, pinch] : cases) {
    ps->HP = hp;
    EXPECT_EQ(ps->IsPinch(), pinch) << hp;
  }
}

// With the gear, charge above the maximum becomes round attack: 2 + 5 is 3 over 4. Without it the
// surplus is lost. A negative charge drains the battery and stops at 0.
TEST_F(LifeTest, BatteryCharge) {
  Gear(G::Condenser, S::AtkRoundByOverBat);
  const struct {
    bool gear;
    int bp, mbp, charge, wantBP, wantRound;
  } cases[] = {{true, 2, 4, 5, 4, 3}, {false, 2, 4, 5, 4, 0}, {true, 1, 4, 2, 3, 0}, {true, 3, 4, -5, 0, 0}};
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    if (c.gear) p.Gears = {G::Condenser};
    p.BP = c.bp;
    p.MBP = c.mbp;
    p.BHeal(c.charge);
    EXPECT_EQ(p.BP, c.wantBP);
    EXPECT_EQ(p.BuffRound.Attack, c.wantRound);
  }
}

// The gear answers a payment that empties the battery, not a battery that was empty before: 2 - 2
// gives 1 attack, 0 - 0 gives none. A negative payment charges, so 2 becomes 3.
TEST_F(LifeTest, BatteryPayment) {
  Gear(G::Discharger, S::AtkRoundByZeroBat);
  const struct {
    int bp, pay, wantBP, wantRound;
  } cases[] = {{2, 2, 0, 1}, {2, 1, 1, 0}, {0, 0, 0, 0}, {2, -1, 3, 0}};
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    p.Gears = {G::Discharger};
    p.MBP = 3;
    p.BP = c.bp;
    p.UseBP(c.pay);
    EXPECT_EQ(p.BP, c.wantBP) << c.bp << "-" << c.pay;
    EXPECT_EQ(p.BuffRound.Attack, c.wantRound) << c.bp << "-" << c.pay;
  }
}

TEST_F(LifeTest, MoneyNeverGoesBelowZeroAndTheClimbsTakeOnlyGrows) {
  ps->GainMoney(30);
  ps->UseMoney(12);
  EXPECT_EQ(ps->Money, 18);
  ps->UseMoney(50);
  EXPECT_EQ(ps->Money, 0);
  // Spending never touches this total, so it still holds the full 30 gained.
  EXPECT_EQ(ps->MoneyByMountain, 30);
}

TEST_F(LifeTest, TheCardsAfterEffects) {
  MstCardEntity& c = Card(Card::Type::Strong, 3);
  c.AtkBuffRound = 1;
  c.DefBuffRound = 2;
  c.AtkBuffNextTemp = 3;
  c.DefBuffNextTemp = 4;
  c.ChainPow = 1;
  c.AttackTurn = 1;
  c.MHPPlusByDefeat = 5;
  c.CarryOverDef = 2;
  c.ChargeBattery = 2;
  ctx.InBattle = true;
  ctx.Turn = 4;
  ps->MBP = 3;
  ps->HP = 40;
  // The defeat bonus of 5 raises current life along with the maximum, 40 to 45 and 50 to 55,
  // unlike the plain MHPUp tested above.
  ps->AfterAction(c, true);
  EXPECT_EQ(ps->BuffRound, Buff(1, 2));
  EXPECT_EQ(ps->BuffNextTemp, Buff(3, 4));
  EXPECT_EQ(ps->ChainPowCount, 1);
  EXPECT_EQ(ps->AtkChargeUseTurn, 5);  // Build-up counts again from the next turn
  EXPECT_EQ(ps->MHP, 55);
  EXPECT_EQ(ps->HP, 45);
  EXPECT_EQ(ps->Conditions.Get(Condition::Type::CarryOverDef), 2);
  EXPECT_EQ(ps->BP, 2);
}

// Without the gear a plain card resets the chain to 0. With it the chain loses 2 instead, 5 to 3,
// and stops at 0 when 1 - 2 would go below.
TEST_F(LifeTest, AChainEndsOrIsDampedByACardWithoutChain) {
  MstCardEntity& plain = Card(Card::Type::Walk);
  ps->ChainPowCount = 5;
  ps->AfterAction(plain, false);
  EXPECT_EQ(ps->ChainPowCount, 0);
  Own(G::Bell, S::ChainReduceDamp, 2);
  ps->ChainPowCount = 5;
  ps->AfterAction(plain, false);
  EXPECT_EQ(ps->ChainPowCount, 3);
  ps->ChainPowCount = 1;
  ps->AfterAction(plain, false);
  EXPECT_EQ(ps->ChainPowCount, 0);
}

// Kept at namespace scope because the height source is a plain function pointer and cannot capture
// a local.
int gHeight = 0;
int Height() { return gHeight; }

TEST_F(LifeTest, AnItemsTemporaryBuffEchoesTheClimbedHeight) {
  SetClimbedHeightSource(&Height);
  gHeight = 1299;
  MstCardEntity& c = Card(Card::Type::Yahho);
  c.AtkBuffTemp = 2;
  c.DefBuffTemp = 1;
  ps->AfterItem(c);
  EXPECT_EQ(ps->BuffTemp, Buff(2, 1));
  c.Echo = 1;
  ps->AfterItem(c);
  // The first call left 2/1. The echo adds 1299 / 100 = 12 to the attack bonus, so 2 + 12 = 14
  // joins the earlier 2, while defence gains its plain 1.
  EXPECT_EQ(ps->BuffTemp, Buff(2 + 14, 2));
  // The source is set outside the fixture, so it is taken back here to keep Height out of later
  // tests.
  SetClimbedHeightSource(nullptr);
}

TEST_F(LifeTest, StatisticsCountUsesAndAttack) {
  ps->UseCard(Card::Type::Walk);
  ps->UseCard(Card::Type::Walk);
  ps->AttackCard(Card::Type::Walk, 5);
  ps->AttackCard(Card::Type::Walk, 3);
  EXPECT_EQ(ps->DicUseCards[Card::Type::Walk], 2);
  EXPECT_EQ(ps->DicAttackCards[Card::Type::Walk], 8);
}

}  // namespace
}  // namespace alpenglow::testing
