// Auto gears: building, the turn step, releasing and the end of the round.
#include "battle/auto_gear_type.h"
#include "battle/item_use.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using T = Condition::Type;
using S = Gear::SpecialType;
using A = AutoGearType;
using C = Card::Type;
using E = BattleEvent;

class AutoGearsTest : public RulesTest {};

// Each row sets a single field through a member pointer and expects the auto gear of that name, so
// a swapped pair in the mapping shows up under its own name.
TEST_F(AutoGearsTest, ACardBuildsTheAutoGearOfItsFieldsName) {
  struct Case {
    int MstCardEntity::*field;
    A want;
  } cases[] = {
      {&MstCardEntity::Walker, A::Walker},     {&MstCardEntity::Roader, A::Roader},   {&MstCardEntity::Floater, A::Floater},
      {&MstCardEntity::Balbum, A::Balbum},     {&MstCardEntity::Cheerer, A::Cheerer}, {&MstCardEntity::Charm, A::Charm},
      {&MstCardEntity::Generator, A::Generator}, {&MstCardEntity::Turbine, A::Turbine}, {&MstCardEntity::Charger, A::Charger},
  };
  for (const auto& c : cases) {
    MstCardEntity card;
    card.*c.field = 1;
    EXPECT_EQ(GetAutoGear(card), c.want) << EnumName(c.want);
  }
  // Generator is assigned first here, yet Charm is expected: the order in which a card's fields
  // were filled has no influence.
  MstCardEntity both;
  both.Generator = 1;
  both.Charm = 1;
  EXPECT_EQ(GetAutoGear(both), A::Charm);  // the card's field order decides
}

// None of the auto gear fields is set, so there is nothing to build; the log names the card's type
// to help find the faulty card.
TEST_F(AutoGearsTest, ACardWithoutAnAutoGearIsReportedAndBuildsNothing) {
  LogCapture log;
  MstCardEntity card;
  card.Type = C::FOrder;
  EXPECT_EQ(ps->CreateAutoGear(card), A::None);
  EXPECT_TRUE(ps->AutoGears.empty());
  EXPECT_TRUE(log.Has("Unknown AutoGear FOrder"));
}

// Here the card does name an auto gear, but the master data holds no record for it. Creation must
// fail before the list is touched, otherwise an entry without effects would remain.
TEST_F(AutoGearsTest, AnAutoGearWithoutARecordIsReportedAndBuildsNothing) {
  LogCapture log;
  MstCardEntity card;
  card.Turbine = 1;
  EXPECT_EQ(ps->CreateAutoGear(card), A::None);
  EXPECT_TRUE(ps->AutoGears.empty());
  EXPECT_TRUE(log.Has("Turbine"));
}

// ProgressAutoGear is not called in this test: the Defence of 2 comes from the step that
// CreateAutoGear takes itself. The owned Bell adds its 1 Attack for the round on the same build.
TEST_F(AutoGearsTest, BuildingTakesOneStepAtOnceAndRaisesTheGearEvent) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn, 2);
  Own(Gear::Type::Bell, S::AtkRoundByAutoGear, 1);
  MstCardEntity& card = Card(C::FWalker);
  card.Walker = 1;
  EXPECT_EQ(ps->CreateAutoGear(card), A::Walker);
  EXPECT_EQ(ps->AutoGears, (std::vector<A>{A::Walker}));
  EXPECT_EQ(ps->BuffTemp.Defence, 2);
  EXPECT_EQ(ps->BuffRound.Attack, 1);
  EXPECT_EQ(view.built, (std::vector<A>{A::Walker}));
}

// Two Walkers at 2 Defence give 4 per step. With Tuning the whole list steps twice, 2 x 2 x 2 = 8.
TEST_F(AutoGearsTest, TwoWalkersStepTogetherAndTwiceUnderTuning) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn, 2);
  ps->AddAutoGear(A::Walker);
  ps->AddAutoGear(A::Walker);
  ps->ProgressAutoGear();
  EXPECT_EQ(ps->BuffTemp.Defence, 4);
  ps->BuffTemp.Clear();
  ps->Conditions.Set(T::Tuning, 1);
  ps->ProgressAutoGear();
  EXPECT_EQ(ps->BuffTemp.Defence, 8);
  // The view is told once per ProgressAutoGear call, so the doubled step under Tuning does not
  // count as another turn.
  EXPECT_EQ(view.turns, 2);
}

// Tuning 2 doubles the gizmos' turn for two turns, the one it is used in included: that turn's
// step has already run, so the second comes at once; the next turn steps twice; then once.
TEST_F(AutoGearsTest, TuningDoublesTheTurnItIsUsedInAndTheNext) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn, 2);
  ps->AddAutoGear(A::Walker);
  MstCardEntity tuning;
  tuning.Type = C::FCare;
  tuning.Category = Card::Category::Item;
  tuning.Tuning = 2;
  // Turn 0 gets 2 from its normal step and 2 from the item. One stack is left after that turn,
  // which doubles turn 1 to 4; turn 2 is back at 2.
  const int want[] = {4, 4, 2};
  for (int turn = 0; turn < 3; ++turn) {
    // Cleared on every pass so that each expectation measures a single turn rather than a running
    // total.
    ps->BuffTemp.Clear();
    ps->ProgressAutoGear();
    if (turn == 0) ItemUse::ApplyEffects(*ps, tuning);
    EXPECT_EQ(ps->BuffTemp.Defence, want[turn]) << "turn " << turn;
    ps->AfterActionCondition();
  }
  // Used again while it lasts, it lengthens Tuning without a third step this turn.
  ps->BuffTemp.Clear();
  // One stack is already present, so this turn's step is doubled to 4 before the item is used. The
  // item must add nothing to that, because the extra step is owed only when Tuning was absent.
  ps->Conditions.Set(T::Tuning, 1);
  ps->ProgressAutoGear();
  ItemUse::ApplyEffects(*ps, tuning);
  EXPECT_EQ(ps->BuffTemp.Defence, 4);
}

// For the effects with a second value, that value is the number of steps between payouts.
// AtkRoundByTurn with 2 and 2 pays once in three steps, giving 2; HealByTurn with 3 and 2 pays
// twice in four, taking HP from 40 to 46.
TEST_F(AutoGearsTest, TurnSteps) {
  struct Case {
    S type;
    int v1, v2, steps;
    Buff temp, round;
    int hp, bp;
    T kind;
    int stacks;
  } cases[] = {
      {S::DefTempByTurn, 2, 0, 2, {0, 4}, {}, 40, 0, T::None, 0},
      {S::AtkTempByTurn, 1, 0, 3, {3, 0}, {}, 40, 0, T::None, 0},
      {S::AtkRoundByTurn, 2, 2, 3, {}, {2, 0}, 40, 0, T::None, 0},
      {S::HealByTurn, 3, 2, 4, {}, {}, 46, 0, T::None, 0},
      {S::BatPlusByTurn, 1, 1, 2, {}, {}, 40, 2, T::None, 0},
      {S::PreventByTurn, 1, 2, 2, {}, {}, 40, 0, T::Prevent, 1},
      {S::CarryOverDefByTurn, 2, 1, 2, {}, {}, 40, 0, T::CarryOverDef, 4},
      {S::AtkPlus, 5, 0, 2, {}, {}, 40, 0, T::None, 0},  // not an auto gear effect
  };
  for (const auto& c : cases) {
    // Every row describes the same Roader, so the record of the previous row has to go before the
    // next is added; the new player likewise keeps buffs and counters from carrying over.
    data->AutoGear.clear();
    PlayerStatus p(ctx);
    p.HP = 40;
    p.MBP = 3;
    AutoGear(A::Roader, C::FRoader, c.type, c.v1, c.v2, 0, Gear::Counter::Up);
    p.AddAutoGear(A::Roader);
    for (int i = 0; i < c.steps; ++i) p.ProgressAutoGear();
    const std::string name = EnumName(c.type);
    EXPECT_EQ(p.BuffTemp, c.temp) << name;
    EXPECT_EQ(p.BuffRound, c.round) << name;
    EXPECT_EQ(p.HP, c.hp) << name;
    EXPECT_EQ(p.BP, c.bp) << name;
    // T::None marks a row without a condition to look up.
    if (c.kind != T::None) {
      EXPECT_EQ(p.Conditions.Get(c.kind), c.stacks) << name;
    }
  }
}

// The counter reaches 4, one step from CreateAutoGear and three from the loop. The release pays
// count x release value x factor: 4 x 3 x 2 = 24.
TEST_F(AutoGearsTest, ACountingAutoGearReleasedByPackingPaysForEveryCount) {
  MstAutoGearEntity& r = AutoGear(A::Balbum, C::FBalbum, S::CountUp, 0, 0, 3, Gear::Counter::Up);
  // The helper hands back a reference to the stored record, so the release effect can be changed
  // after adding it; the DB lookup below confirms that the game sees this same object.
  r.ReleaseType = S::AtkTempByCount;
  MstCardEntity& card = Card(C::FBalbum);
  card.Balbum = 1;
  ps->CreateAutoGear(card);
  for (int i = 0; i < 3; ++i) ps->ProgressAutoGear();
  EXPECT_EQ(ps->AutoGearCounter(A::Balbum), 4);
  EXPECT_EQ(DB::AutoGear(A::Balbum), &r);
  ps->RemoveAutoGear(1, 2);
  EXPECT_EQ(ps->BuffTemp.Attack, 24);
  EXPECT_TRUE(ps->AutoGears.empty());
}

// AddAutoGear takes no step of its own, unlike CreateAutoGear, so the two calls below leave the
// counter at 2. With a release value of 1 and a factor of 1, that gives 2 battery, and the heat
// comes on top as DamageUp.
TEST_F(AutoGearsTest, ACountingChargerReleasesBatteryAndHeat) {
  MstAutoGearEntity& r = AutoGear(A::Charger, C::FCharger, S::CountUp, 0, 0, 1, Gear::Counter::Up);
  r.ReleaseType = S::BatPlusByCountWithHot;
  r.ReleaseValue2 = 2;
  ps->MBP = 10;
  ps->AddAutoGear(A::Charger);
  ps->ProgressAutoGear();
  ps->ProgressAutoGear();
  ps->RemoveAutoGear(1, 1);
  EXPECT_EQ(ps->BP, 2);
  EXPECT_EQ(ps->Conditions.Get(T::DamageUp), 2);
}

// The payout is the release value times the factor: DefTempByTurn with 2 and 3 gives 6 Defence,
// HealByTurn with 3 and 2 heals 6. Unlike in a turn step, the effect is paid at once, with no
// waiting for a number of turns.
TEST_F(AutoGearsTest, ReleaseEffectsAreMultipliedByTheFactor) {
  struct Case {
    S type;
    int r1, factor;
    Buff temp, round;
    int hp, bp;
    T kind;
    int stacks;
  } cases[] = {
      {S::DefTempByTurn, 2, 3, {0, 6}, {}, 40, 0, T::None, 0},
      {S::AtkTempByTurn, 2, 1, {2, 0}, {}, 40, 0, T::None, 0},
      {S::AtkRoundByTurn, 1, 2, {}, {2, 0}, 40, 0, T::None, 0},
      {S::HealByTurn, 3, 2, {}, {}, 46, 0, T::None, 0},
      {S::BatPlusByTurn, 1, 2, {}, {}, 40, 2, T::None, 0},
      {S::PreventByTurn, 1, 2, {}, {}, 40, 0, T::Prevent, 2},
      {S::CarryOverDefByTurn, 2, 1, {}, {}, 40, 0, T::CarryOverDef, 2},
  };
  for (const auto& c : cases) {
    data->AutoGear.clear();
    PlayerStatus p(ctx);
    p.HP = 40;
    p.MBP = 3;
    // The turn values are 0 and 99, so a release that wrongly read them instead of the release
    // value would miss the expected result.
    AutoGear(A::Cheerer, C::FCheerer, c.type, 0, 99, c.r1);
    // Put into the list directly, which skips the step and the events of building; what is
    // measured below comes from the release alone.
    p.AutoGears = {A::Cheerer};
    p.RemoveAutoGear(1, c.factor);
    const std::string name = EnumName(c.type);
    EXPECT_EQ(p.BuffTemp, c.temp) << name;
    EXPECT_EQ(p.BuffRound, c.round) << name;
    EXPECT_EQ(p.HP, c.hp) << name;
    EXPECT_EQ(p.BP, c.bp) << name;
    if (c.kind != T::None) {
      EXPECT_EQ(p.Conditions.Get(c.kind), c.stacks) << name;
    }
  }
}

TEST_F(AutoGearsTest, ReleasingMoreThanThereAreStopsEarly) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn, 0, 0, 1);
  AutoGear(A::Floater, C::FFloater, S::AtkTempByTurn, 0, 0, 1);
  // The front of the list is the oldest auto gear. The request for three must end after these two,
  // without reading past the end.
  ps->AutoGears = {A::Floater, A::Walker};
  ps->RemoveAutoGear(3, 1);
  EXPECT_TRUE(ps->AutoGears.empty());
  EXPECT_EQ(view.released, (std::vector<A>{A::Floater, A::Walker}));  // oldest first
  EXPECT_EQ(ps->BuffTemp, Buff(1, 1));
}

// The card comes back only in exchange for its copy in the trash.
TEST_F(AutoGearsTest, AReleasedAutoGearReturnsItsCardOnlyFromTheTrash) {
  // The record ties the Walker to its card, which is how a release knows what to look for. The
  // card moves from CardTrash to CardUsed, so the total number of cards stays the same; in the
  // third row the copy already in CardUsed stays untouched.
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn);
  struct Case {
    const char* name;
    std::vector<C> trash;
    std::vector<C> usedBefore;
    std::vector<C> wantTrash;
    std::vector<C> wantUsed;
  } cases[] = {
      {"card in the trash comes back", {C::FWalk, C::FWalker}, {}, {C::FWalk}, {C::FWalker}},
      {"two copies: one comes back", {C::FWalker, C::FWalker}, {}, {C::FWalker}, {C::FWalker}},
      {"no copy in the trash: nothing is made", {C::FWalk}, {C::FWalker}, {C::FWalk}, {C::FWalker}},
      {"empty trash", {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    p.CardTrash = c.trash;
    p.CardUsed = c.usedBefore;
    p.AutoGears = {A::Walker};
    p.RemoveAutoGear(1, 1);
    EXPECT_EQ(p.CardTrash, c.wantTrash) << c.name;
    EXPECT_EQ(p.CardUsed, c.wantUsed) << c.name;
  }
}

// Two gears share the effect and the Bell's record comes first in the data. Only that record is
// consulted, so owning the Doll pays nothing, and its 9 never appears.
TEST_F(AutoGearsTest, TheReleaseGearPaysWhenItsFirstRecordIsOwned) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn);
  // Gear adds just a record; ownership is decided by the Gears list set below.
  Gear(Gear::Type::Bell, S::AtkRoundByRelease, 5);
  Gear(Gear::Type::Doll, S::AtkRoundByRelease, 9);
  ps->Gears = {Gear::Type::Doll};  // owns a gear of the type, but not the first record's
  ps->AutoGears = {A::Walker};
  ps->RemoveAutoGear(1, 1);
  EXPECT_EQ(ps->BuffRound.Attack, 0);
  ps->Gears = {Gear::Type::Bell};
  // The bonus is paid once per released auto gear: 2 x 5 = 10.
  ps->AutoGears = {A::Walker, A::Walker};
  ps->RemoveAutoGear(2, 1);
  EXPECT_EQ(ps->BuffRound.Attack, 10);
}

// Counters belong to the type, not to the single auto gear. A second Generator therefore resets
// the count of 2 to 0, and afterwards one ProgressAutoGear raises it by 2.
TEST_F(AutoGearsTest, BuildingAnotherOfATypeRestartsTheSharedCounter) {
  AutoGear(A::Generator, C::FGenerator, S::CountUp, 0, 0, 0, Gear::Counter::Up);
  ps->AddAutoGear(A::Generator);
  ps->ProgressAutoGear();
  ps->ProgressAutoGear();
  EXPECT_EQ(ps->AutoGearCounter(A::Generator), 2);
  ps->AddAutoGear(A::Generator);
  EXPECT_EQ(ps->AutoGearCounter(A::Generator), 0);
  ps->ProgressAutoGear();
  EXPECT_EQ(ps->AutoGearCounter(A::Generator), 2);  // both step the one counter
  // A new climb starts every counter from nothing.
  ps->StartMountain();
  EXPECT_EQ(ps->AutoGearCounter(A::Generator), 0);
}

// The release value of 5 would show up as Defence if clearing went through the release path, and
// the Walker would leave the trash. Neither may happen at the end of a round.
TEST_F(AutoGearsTest, TheRoundEndRemovesAutoGearsWithoutEffect) {
  AutoGear(A::Walker, C::FWalker, S::DefTempByTurn, 0, 0, 5);
  ps->AutoGears = {A::Walker, A::Walker};
  ps->CardTrash = {C::FWalker};
  ps->ClearAutoGears();
  EXPECT_TRUE(ps->AutoGears.empty());
  EXPECT_EQ(ps->BuffTemp, Buff());
  EXPECT_EQ(ps->CardTrash, (std::vector<C>{C::FWalker}));
  // One notice covers the whole list, although two auto gears were removed.
  EXPECT_EQ(view.cleared, 1);
}

// The list is empty, so index 0 is already out of range and must be reported instead of read.
TEST_F(AutoGearsTest, AnEventOutsideTheListIsReported) {
  LogCapture log;
  ps->CallAutoGearEvent(0, E::StartTurn, 1);
  EXPECT_TRUE(log.Has("no auto gear at 0"));
  ps->CallAutoGearEvent(0, E::UseCard, 1);  // other events do nothing at all
}

// Neither the step nor the release may depend on finding a record. If the release stopped at the
// failed lookup, the entry would stay in the list for good.
TEST_F(AutoGearsTest, AnAutoGearWithoutARecordStillLeavesOnRelease) {
  LogCapture log;
  ps->AutoGears = {A::Turbine};
  ps->ProgressAutoGear();
  ps->RemoveAutoGear(1, 1);
  EXPECT_TRUE(ps->AutoGears.empty());
}

}  // namespace
}  // namespace alpenglow::testing
