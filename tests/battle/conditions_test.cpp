// Adding conditions, their countdown and the kinds that act at once.
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using T = Condition::Type;
using Tm = Condition::TimingType;
using S = Gear::SpecialType;
using G = Gear::Type;
using C = Card::Type;

class ConditionsTest : public RulesTest {};

// Heat is DamageUp and cold is SlipDmg; they cancel one for one, and Prevent is asked only about
// what remains. Adding 3 cold to 2 heat leaves 1, which Prevent blocks at the cost of its stack.
// If the heat absorbs everything, Prevent is not spent.
TEST_F(ConditionsTest, HeatAndColdCancel) {
  struct Case {
    const char* name;
    T first;
    int firstCount;
    T added;
    int addCount;
    bool prevent;
    int wantHot, wantCold, wantPrevent;
  } cases[] = {
      {"cold beats heat", T::DamageUp, 2, T::SlipDmg, 3, false, 0, 1, 0},
      {"the rest is blocked by prevent", T::DamageUp, 2, T::SlipDmg, 3, true, 0, 0, 0},
      {"heat absorbs cold", T::DamageUp, 3, T::SlipDmg, 2, true, 1, 0, 1},
      {"equal amounts vanish", T::SlipDmg, 2, T::DamageUp, 2, false, 0, 0, 0},
      {"heat beats cold", T::SlipDmg, 1, T::DamageUp, 4, false, 3, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    // Set writes the starting state directly; AddCondition would already apply the rules under
    // test.
    p.Conditions.Set(c.first, c.firstCount);
    if (c.prevent) p.Conditions.Set(T::Prevent, 1);
    p.AddCondition(c.added, c.addCount);
    EXPECT_EQ(p.Conditions.Get(T::DamageUp), c.wantHot) << c.name;
    EXPECT_EQ(p.Conditions.Get(T::SlipDmg), c.wantCold) << c.name;
    EXPECT_EQ(p.Conditions.Get(T::Prevent), c.wantPrevent) << c.name;
  }
}

// The two owned gears add up, 2 + 1 = 3. The bonus depends on snow actually arriving, so it has to
// be paid after heat and Prevent have had their say.
TEST_F(ConditionsTest, TheSnowGearRewardsEverySnowThatIsNotStopped) {
  Own(G::Bell, S::AtkRoundBySnow, 2);
  Own(G::Doll, S::AtkRoundBySnow, 1);
  ps->AddCondition(T::SlipDmg, 1);
  EXPECT_EQ(ps->BuffRound.Attack, 3);
  ps->Conditions.Set(T::DamageUp, 3);
  ps->AddCondition(T::SlipDmg, 2);  // absorbed by the heat: no bonus
  EXPECT_EQ(ps->BuffRound.Attack, 3);
  ps->Conditions.Clear();
  ps->Conditions.Set(T::Prevent, 1);
  ps->AddCondition(T::SlipDmg, 2);  // blocked: no bonus
  EXPECT_EQ(ps->BuffRound.Attack, 3);
}

// The gear takes 1 off each addition: 1 becomes 0 and 3 becomes 2. Even an addition reduced to
// nothing still goes through the Prevent check, so the stacks fall from 2 to 1.
TEST_F(ConditionsTest, TheRainGearShrinksRainButPreventIsStillSpent) {
  Own(G::Rainware, S::ResistRain);
  ps->AddCondition(T::CantItem, 1);
  EXPECT_FALSE(ps->Conditions.Has(T::CantItem));
  ps->AddCondition(T::CantItem, 3);
  EXPECT_EQ(ps->Conditions.Get(T::CantItem), 2);
  ps->Conditions.Clear();
  ps->Conditions.Set(T::Prevent, 2);
  ps->AddCondition(T::CantItem, 1);  // nothing left to add, and still a stack is spent
  EXPECT_EQ(ps->Conditions.Get(T::Prevent), 1);
  EXPECT_TRUE(Entry(G::Rainware).NeedFlash);
}

// One stack stops an addition of any size, here all 5 of HandSeal. The good TurnHeal passes
// through and leaves the stack in place.
TEST_F(ConditionsTest, PreventBlocksOneWholeBadAdditionAndNoGoodOne) {
  ps->Conditions.Set(T::Prevent, 1);
  ps->AddCondition(T::TurnHeal, 2);
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 2);
  EXPECT_EQ(ps->Conditions.Get(T::Prevent), 1);
  ps->AddCondition(T::HandSeal, 5);
  EXPECT_FALSE(ps->Conditions.Has(T::HandSeal));
  EXPECT_FALSE(ps->Conditions.Has(T::Prevent));
}

// These kinds turn into cards, one per stack, and leave no entry in Conditions. The cards are also
// listed in Penalties, so both collections must agree.
TEST_F(ConditionsTest, PenaltyKindsPutCardsIntoTheDeckAndAreNotStored) {
  struct Case {
    T kind;
    C card;
  } cases[] = {{T::Gust, C::Balance},   {T::Hypoxia, C::Yawn},      {T::Blast, C::Glow},   {T::Blizzard, C::Shiver},
               {T::Stagger, C::Stagger}, {T::Saturate, C::Saturate}, {T::Curtain, C::Grope}};
  for (bool asFriend : {false, true}) {
    save.PlayerType = asFriend ? PlayerTypes::Friend : PlayerTypes::Player;
    for (const auto& c : cases) {
      PlayerStatus p(ctx);
      p.AddCondition(c.kind, 2);
      // The Friend's version of each penalty card lies 42 above the player's in the enum, so
      // inserting a card type between them would break this relation.
      const C want = asFriend ? static_cast<C>(static_cast<int>(c.card) + 42) : c.card;
      EXPECT_EQ(Count(p.Deck, want), 2) << EnumName(c.kind) << " " << asFriend;
      EXPECT_EQ(p.Penalties, (std::vector<C>{want, want}));
      EXPECT_FALSE(p.Conditions.Has(c.kind));
    }
  }
}

// The mapping covers penalty cards only: Grope is exchanged for its twin, while Walk is added as
// it is.
TEST_F(ConditionsTest, TheCompanionsPenaltyTwinsAreHerOwnCards) {
  AsFriend();
  ps->AddDeckPenalty(C::Grope);
  ps->AddDeckPenalty(C::Walk);  // not a penalty card: unchanged
  EXPECT_EQ(ps->Penalties, (std::vector<C>{C::FGrope, C::Walk}));
}

// Both effects are paid per penalty card. Gust 2 makes two cards, so HP rises by 2 x 2 and Attack
// by 2 x 1.
TEST_F(ConditionsTest, APenaltyGearHealsAndStrengthens) {
  Own(G::Bell, S::HealAndPowByDeckPenalty, 2, 0, 1);
  ps->HP = 40;
  ps->AddCondition(T::Gust, 2);
  EXPECT_EQ(ps->HP, 44);
  EXPECT_EQ(ps->BuffRound.Attack, 2);
}

// Halves go up toward positive infinity: 5 becomes 3, -3 becomes -1, and 1 stays 1. Brocken acts
// at once on buffs, the chain count and conditions, and is not stored itself.
TEST_F(ConditionsTest, BrockenHalvesEverythingRoundingUp) {
  ps->BuffRound.Set(5, -3);
  ps->ChainPowCount = 1;
  ps->Conditions.Set(T::SlipDmg, 3);
  ps->AddCondition(T::Brocken, 1);
  EXPECT_EQ(ps->BuffRound, Buff(3, -1));
  EXPECT_EQ(ps->ChainPowCount, 1);
  EXPECT_EQ(ps->Conditions.Get(T::SlipDmg), 2);
  EXPECT_FALSE(ps->Conditions.Has(T::Brocken));
  ps->BuffTemp.Set(8, 8);
  // The stack count is the number of halvings, so 8 goes to 4 and then to 2.
  ps->AddCondition(T::Brocken, 2);
  EXPECT_EQ(ps->BuffTemp, Buff(2, 2));
  ps->AddCondition(T::Brocken, 1000000);  // many halvings end at 1
  EXPECT_EQ(ps->BuffTemp, Buff(1, 1));
}

// The flags on the hazard's kind choose what is inflicted, while Ex1 of the deck entry sets how
// much. Snow gives SlipDmg, Wind gives AtkReduce and DrawCold gives Shiver cards, 2 of each here.
TEST_F(ConditionsTest, AHazardInflictsItsFlaggedKindsWithItsIntensity) {
  MstEnemyAtkEntity& k = HazardKind(EnemyAttack::Type::Blizzard, 3.0f);
  k.Snow = true;
  k.Wind = true;
  k.DrawCold = true;
  MstEnemyDeckEntity e;
  e.Type = EnemyAttack::Type::Blizzard;
  e.Ex1 = 2;
  ps->AddCondition(e);
  EXPECT_EQ(ps->Conditions.Get(T::SlipDmg), 2);
  EXPECT_EQ(ps->Conditions.Get(T::AtkReduce), 2);
  EXPECT_EQ(Count(ps->Deck, C::Shiver), 2);
  // The challenge scales the intensity before it is handed out, so a new player is used to keep
  // the first hazard's stacks out of the count.
  AtChallenge(ChallengeLevels::NormalRouteExRate);
  PlayerStatus p(ctx);
  e.Ex1 = 3;
  p.AddCondition(e);
  EXPECT_EQ(p.Conditions.Get(T::SlipDmg), 4);  // 3 x 1.333 rounds to 4
}

// Aurora still counts itself down while it holds the rest. With one stack it is gone after the
// first turn start, and TurnHeal loses its first stack on the second.
TEST_F(ConditionsTest, AuroraHoldsEveryOtherCountdown) {
  ps->Conditions.Set(T::Aurora, 1);
  ps->Conditions.Set(T::TurnHeal, 2);
  ps->TurnStartCondition();
  EXPECT_FALSE(ps->Conditions.Has(T::Aurora));
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 2);
  ps->TurnStartCondition();
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 1);
}

TEST_F(ConditionsTest, EachKindCountsDownAtItsOwnTiming) {
  ps->Conditions.Set(T::TurnDrawOne, 1);  // AfterDraw
  ps->Conditions.Set(T::Signal, 2);       // AfterAction
  ps->Conditions.Set(T::Prevent, 1);      // Eternal
  // Neither of these two timings belongs to the kinds above, so all three must survive both calls.
  ps->BeforeDrawCondition();
  ps->TurnStartCondition();
  EXPECT_EQ(ps->Conditions.Size(), 3);
  ps->AfterDrawCondition();
  EXPECT_FALSE(ps->Conditions.Has(T::TurnDrawOne));
  ps->AfterActionCondition();
  EXPECT_EQ(ps->Conditions.Get(T::Signal), 1);
  EXPECT_EQ(ps->Conditions.Get(T::Prevent), 1);
}

// The timing and the good or bad nature of a kind both come from its master record. Without one,
// the stack has to stay as it is and the kind must not be treated as bad.
TEST_F(ConditionsTest, AKindWithoutARecordNeverCountsDownAndIsNotBad) {
  data->Condition.erase(std::remove_if(data->Condition.begin(), data->Condition.end(),
                                       [](const MstConditionEntity& c) { return c.Type == T::HandSeal; }),
                        data->Condition.end());
  LogCapture log;
  ps->Conditions.Set(T::HandSeal, 1);
  ps->TurnStartCondition();
  EXPECT_EQ(ps->Conditions.Get(T::HandSeal), 1);
  EXPECT_FALSE(PlayerStatus::IsBadCondition(T::HandSeal));
}

// The gear's value replaces the usual step of 1 instead of adding to it: DamageUp goes from 3 to
// 1, whereas adding would have removed it. TurnHeal is neither heat nor cold and loses 1 as usual.
// On the next turn the last stack is smaller than the step, and the condition is simply removed.
TEST_F(ConditionsTest, TheHotColdGearSpeedsUpTheirCountdown) {
  Own(G::Bell, S::ReduceHotColdByTurn, 2);
  ps->Conditions.Set(T::DamageUp, 3);
  ps->Conditions.Set(T::TurnHeal, 3);
  ps->TurnStartCondition();
  EXPECT_EQ(ps->Conditions.Get(T::DamageUp), 1);
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 2);
  ps->TurnStartCondition();
  EXPECT_FALSE(ps->Conditions.Has(T::DamageUp));
  EXPECT_TRUE(Entry(G::Bell).NeedFlash);
}

TEST_F(ConditionsTest, HeatAndColdCountingDownFlashTheirGearOnlyWhenItIsOwned) {
  // The jacket's record exists but is not owned: a plain countdown, no stale flash for later.
  Gear(G::Bell, S::ReduceHotColdByTurn, 2);
  // Heat and cold can stand side by side only because Set bypasses the cancelling in AddCondition.
  // That lets both countdowns be checked in one turn.
  ps->Conditions.Set(T::SlipDmg, 2);
  ps->Conditions.Set(T::DamageUp, 2);
  ps->TurnStartCondition();
  EXPECT_EQ(ps->Conditions.Get(T::SlipDmg), 1);
  EXPECT_EQ(ps->Conditions.Get(T::DamageUp), 1);
  EXPECT_TRUE(view.flashes.empty());
}

TEST_F(ConditionsTest, ReducingBadConditionsLeavesGoodOnes) {
  ps->Conditions.Set(T::SlipDmg, 5);
  ps->Conditions.Set(T::CantItem, 2);
  ps->Conditions.Set(T::HandSeal, 7);
  ps->Conditions.Set(T::TurnHeal, 3);
  // Each bad kind loses up to 5 on its own; the 5 is not shared out between them. SlipDmg 5 and
  // CantItem 2 disappear, and HandSeal 7 keeps 2.
  ps->ReduceBadCondition(5);
  EXPECT_FALSE(ps->Conditions.Has(T::SlipDmg));
  EXPECT_FALSE(ps->Conditions.Has(T::CantItem));
  EXPECT_EQ(ps->Conditions.Get(T::HandSeal), 2);
  EXPECT_EQ(ps->Conditions.Get(T::TurnHeal), 3);
  ps->ReduceCondition(T::Hold, 1);  // absent: nothing happens
  EXPECT_FALSE(ps->Conditions.Has(T::Hold));
}

// A new player counts as zero, so the final total comes entirely from the states set here.
TEST_F(ConditionsTest, GoodStatesAreCountedForTheMultiGear) {
  EXPECT_EQ(ps->CountPositiveStates(), 0);
  ps->BuffTemp.Set(1, -1);
  ps->BuffNextTemp.Set(1, 1);
  ps->BuffRound.Set(1, 1);
  ps->ChainPowCount = 1;
  // Written with Set because AddCondition would let the Prevent stack block SlipDmg.
  for (T t : {T::CarryOverDef, T::TurnDrawOne, T::Prevent, T::Hold, T::Signal, T::TurnHeal, T::Tuning, T::BatReduce, T::SlipDmg}) {
    ps->Conditions.Set(t, 1);
  }
  EXPECT_EQ(ps->CountPositiveStates(), 15);
}

}  // namespace
}  // namespace alpenglow::testing
