// The mountain: round set-up, hazard deck and forecast, hazard attack, height and conditions.
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using K = EnemyAttack::Type;
using T = Condition::Type;

// Binds one Enemy to the fixture's context and player. Hazards reach it in two ways: Round and
// Hazard fill the master data that Create deals from, while Single builds a loose record passed
// straight to GetAttackTotal or AddCondition.
class EnemyTest : public RulesTest {
 protected:
  // The body runs after the members are built, so the stored address already points at a finished
  // Enemy.
  EnemyTest() { ctx.CurrentEnemy = &enemy; }

  // A hazard that is not in any deck.
  static MstEnemyDeckEntity Single(K type, int rank, int ex1 = 1, int atk = 0) {
    MstEnemyDeckEntity d;
    d.Type = type;
    d.Rank = rank;
    d.Ex1 = ex1;
    d.Atk = atk;
    return d;
  }
  // All three slots are dereferenced, so call this only after Create has dealt from a deck with
  // hazards; an empty deck leaves NextAttack null.
  std::vector<K> Forecast() const {
    return {enemy.NextAttack->Type, enemy.NextNextAttack->Type, enemy.NextNextNextAttack->Type};
  }

  Enemy enemy{ctx, *ps};
};

// Four hazards stand behind three visible slots, so the second step has to wrap round and show
// Slope again in the last slot.
TEST_F(EnemyTest, TheForecastMovesUpOneHazardPerExchangeAndTheDeckRepeats) {
  Round("A00_0", 100);
  for (K k : {K::Slope, K::Wind, K::Fog, K::Rain}) Hazard("A00_0", k, 3);
  enemy.Create("A00", 0);
  EXPECT_EQ(Forecast(), (std::vector<K>{K::Slope, K::Wind, K::Fog}));
  // One exchange takes both calls in this order: the used hazard leaves first, then the slots are
  // filled again.
  enemy.RemoveUsedAttack();
  enemy.UpdateAttackType();
  EXPECT_EQ(Forecast(), (std::vector<K>{K::Wind, K::Fog, K::Rain}));
  enemy.RemoveUsedAttack();
  enemy.UpdateAttackType();
  EXPECT_EQ(Forecast(), (std::vector<K>{K::Fog, K::Rain, K::Slope}));
}

// The label joins the mountain and the round number. Without a challenge level the record's 200
// and 100 are taken unchanged; at EarlyBranch the same record gives 212 and 148, and the route
// still starts as Normal.
TEST_F(EnemyTest, ARoundTakesItsHeightsThroughTheChallengeRules) {
  Round("A00_3", 200, 100);
  Hazard("A00_3", K::Slope, 3);
  enemy.Create("A00", 3);
  EXPECT_EQ(enemy.mLabel, "A00_3");
  EXPECT_EQ(enemy.HP, 200);
  EXPECT_EQ(enemy.MHP, 200);
  EXPECT_EQ(enemy.BHP, 100);
  AtChallenge(ChallengeLevels::EarlyBranch);
  enemy.Create("A00", 3);
  EXPECT_EQ(enemy.HP, 212);
  EXPECT_EQ(enemy.BHP, 148);
  EXPECT_EQ(enemy.Difficulty, RouteDifficulty::Normal);
}

// The round exists but has no hazards. Create and RemoveUsedAttack each log and carry on, and a
// null hazard totals 0 because the mountain's own Attack is 0 here.
TEST_F(EnemyTest, AnEmptyDeckIsReportedAndTheForecastKeepsItsValues) {
  Round("A00_1", 10);
  LogCapture log;
  enemy.Create("A00", 1);
  EXPECT_TRUE(log.Has("No hazard could be chosen for the next attack"));
  EXPECT_EQ(enemy.NextAttack, nullptr);
  enemy.RemoveUsedAttack();
  EXPECT_TRUE(log.Has("The hazard deck is empty"));
  EXPECT_EQ(enemy.GetAttackTotal(enemy.NextAttack.get()), 0);
}

// Heat multiplies by 1.25 and truncates: 7 gives 8.75, so 8. Other kinds multiply the strength by
// their ratio to the power of Ex1: 10 x 1.5 x 1.5 = 22.5, rounded to the even 22. Scree applies
// its ratio once whatever Ex1 says and cuts 7.5 to 7, where rounding to even would give 8.
TEST_F(EnemyTest, HazardAttackTotals) {
  HazardKind(K::Shine, 3.0f);  // 1.5 times the slope's 2
  HazardKind(K::Scree, 3.0f);
  struct Case {
    const char* name;
    MstEnemyDeckEntity hazard;
    bool hot;
    int want;
  } cases[] = {
      {"slope", Single(K::Slope, 7), false, 7},
      {"slope in the heat", Single(K::Slope, 7), true, 8},
      {"squared ratio, half to even", Single(K::Shine, 10, 2), false, 22},
      {"ratio once", Single(K::Shine, 10, 1), false, 15},
      {"no intensity", Single(K::Shine, 10, 0), false, 10},
      {"scree truncates, no intensity", Single(K::Scree, 5, 3), false, 7},
      {"no strength uses the flat attack", Single(K::Shine, 0, 2, 3), false, 3},
      {"negative strength too", Single(K::Slope, -2, 1, 4), false, 4},
  };
  for (const auto& c : cases) {
    // The player is shared by the rows, so the heat of one row must be removed before the next.
    ps->Conditions.Clear();
    if (c.hot) ps->Conditions.Set(T::DamageUp, 1);
    EXPECT_EQ(enemy.GetAttackTotal(&c.hazard), c.want) << c.name;
  }
}

TEST_F(EnemyTest, TheCompanionFacesStrongerHazards) {
  const MstEnemyDeckEntity h = Single(K::Slope, 5);
  AsFriend();
  ctx.MountainLabel = "B03";
  EXPECT_EQ(enemy.GetAttackTotal(&h), 6);  // 5 x 1.2
  const MstEnemyDeckEntity h10 = Single(K::Slope, 10);
  EXPECT_EQ(enemy.GetAttackTotal(&h10), 12);
  ctx.MountainLabel = "B10";
  EXPECT_EQ(enemy.GetAttackTotal(&h10), 11);  // 11.75
}

// The order shows in the numbers: (5 + 3) x 1.25 = 10, whereas heating first would give 6.25 + 3
// and end at 9. With a null hazard the mountain's Attack is the base, and 6.25 is cut to 6.
TEST_F(EnemyTest, TheMountainsOwnStrengthAddsBeforeTheHeat) {
  const MstEnemyDeckEntity h = Single(K::Slope, 5);
  enemy.Conditions.Set(T::EnemyAtkUp, 3);
  EXPECT_EQ(enemy.GetAttackTotal(&h), 8);
  ps->Conditions.Set(T::DamageUp, 1);
  EXPECT_EQ(enemy.GetAttackTotal(&h), 10);
  enemy.Attack = 2;
  EXPECT_EQ(enemy.GetAttackTotal(nullptr), 6);  // (2 + 3) x 1.25
}

// No HazardKind call is made for Mist, so the ratio falls back to 1 and an Ex1 of 2 leaves the
// strength at 9. The log line names the kind.
TEST_F(EnemyTest, AMissingKindRecordCountsAsASlopeWithALogLine) {
  LogCapture log;
  const MstEnemyDeckEntity h = Single(K::Mist, 9, 2);
  EXPECT_EQ(enemy.GetAttackTotal(&h), 9);
  EXPECT_TRUE(log.Has("Mist"));
}

// The first level raises the strength from 11 to 12; the second keeps that and also raises the
// exponent from 3 to 4. The result is rounded, not cut, as 60.75 becoming 61 shows.
TEST_F(EnemyTest, HighChallengeLevelsStrengthenHazards) {
  HazardKind(K::Shine, 3.0f);
  const MstEnemyDeckEntity h = Single(K::Shine, 11, 3);
  AtChallenge(ChallengeLevels::NormalRouteAttackRate);
  EXPECT_EQ(enemy.GetAttackTotal(&h), 40);  // 1.5^3 x 12 = 40.5, to the even 40
  AtChallenge(ChallengeLevels::NormalRouteExRate);
  EXPECT_EQ(enemy.GetAttackTotal(&h), 61);  // 1.5^4 x 12 = 60.75
}

// Damage returns the height really lost, so 30 against 12 gives 12 and a negative amount gives 0.
// The animation changes at 10 and at 20, and a stroke that reaches height 0 plays Vanish whatever
// its size.
TEST_F(EnemyTest, HeightLostAndHowTheMountainShowsIt) {
  struct Case {
    int hp, dmg, gained, left;
    const char* animation;
    const char* sound;
  } cases[] = {
      {100, 5, 5, 95, "DamageLow", "MountainDamage"},   {100, 9, 9, 91, "DamageLow", "MountainDamage"},
      {100, 10, 10, 90, "Damage", "MountainDamage"},    {100, 20, 20, 80, "DamageHigh", "MountainDamage"},
      {12, 30, 12, 0, "Vanish", "MountainBreak"},       {100, -5, 0, 100, "DamageLow", "MountainDamage"},
  };
  for (const auto& c : cases) {
    enemy.HP = c.hp;
    // Set again for each row, because reaching height 0 drops the mountain's conditions.
    enemy.Conditions.Set(T::EnemyAtkUp, 1);
    EXPECT_EQ(enemy.Damage(c.dmg), c.gained) << c.dmg;
    EXPECT_EQ(enemy.HP, c.left);
    EXPECT_EQ(view.animations.back(), c.animation);
    EXPECT_EQ(view.sounds.back(), c.sound);
    EXPECT_EQ(enemy.Conditions.Has(T::EnemyAtkUp), c.left > 0);
  }
  // The finishing stroke is kept uncapped, 30 and not 12, and the later row that does not finish
  // the mountain leaves it alone.
  EXPECT_EQ(enemy._finishDamage, 30);
}

// The stacks added come from Ex1, here 2, not from the rank of 3. One Prevent stack blocks the
// whole addition and is used up by it.
TEST_F(EnemyTest, RockHazardsStrengthenTheMountainUnlessProtected) {
  HazardKind(K::RockAdd, 2.0f).RockAdd = true;
  const MstEnemyDeckEntity rock = Single(K::RockAdd, 3, 2);
  enemy.AddCondition(rock);
  EXPECT_EQ(enemy.Conditions.Get(T::EnemyAtkUp), 2);
  ps->Conditions.Set(T::Prevent, 1);
  enemy.AddCondition(rock);
  EXPECT_EQ(enemy.Conditions.Get(T::EnemyAtkUp), 2);
  EXPECT_FALSE(ps->Conditions.Has(T::Prevent));
  enemy.AddCondition(Single(K::Slope, 3));
  EXPECT_EQ(enemy.Conditions.Get(T::EnemyAtkUp), 2);
}

// Gaining the helmet starts its counter at 2. Two additions are swallowed, the next two land, and
// the counter rests at 0. StartRound on the player refills the guard but leaves the mountain's two
// stacks in place, so the blocked addition keeps the count at 2.
TEST_F(EnemyTest, TheRockGuardSpendsItsChargesThenLetsRocksThrough) {
  Gear(Gear::Type::Helmet, Gear::SpecialType::PreventRock, 2, 0, 0, Gear::Counter::Down);
  ps->AddGear(Gear::Type::Helmet);
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    enemy.AddCondition(T::EnemyAtkUp, 1);
    counts.push_back(enemy.Conditions.Get(T::EnemyAtkUp));
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(Entry(Gear::Type::Helmet).Counter, 0);
  ps->StartRound();  // the helmet guards again
  enemy.AddCondition(T::EnemyAtkUp, 1);
  EXPECT_EQ(enemy.Conditions.Get(T::EnemyAtkUp), 2);
}

// Shuffling moves the kind together with its Ex1, while the rank belongs to the position. Each Ex1
// is set to the kind's index in the array, so finding the kind again tells which Ex1 it must
// carry.
TEST_F(EnemyTest, AShuffledMountainKeepsTheStrengthsInPlace) {
  Mountain().Random = true;
  Round("A00_2", 50);
  const K kinds[] = {K::Slope, K::Wind, K::Fog, K::Rain, K::Snow, K::Dark};
  for (int i = 0; i < 6; ++i) Hazard("A00_2", kinds[i], 10 + i, i);
  enemy.Create("A00", 2);
  // Fatal on purpose of the loop below, which indexes six entries.
  ASSERT_EQ(enemy.Deck.size(), 6u);
  std::vector<K> dealt;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(enemy.Deck[i]->Rank, 10 + i);
    EXPECT_EQ(enemy.Deck[i]->Atk, 0);
    EXPECT_EQ(enemy.Deck[i]->Ex1, static_cast<int>(std::find(kinds, kinds + 6, enemy.Deck[i]->Type) - kinds));
    dealt.push_back(enemy.Deck[i]->Type);
  }
  // The comparison works only while the kinds array is listed in enum order. It shows that no kind
  // was lost or dealt twice.
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<K>(std::begin(kinds), std::end(kinds))));
}

TEST_F(EnemyTest, TheHardRouteSwitchesDecksAndKeepsTheStruckHazardAlive) {
  Mountain().Random = true;
  Round("A00_4", 50, 20);
  Hazard("A00_4", K::Slope, 3);
  Hazard("A00_4B", K::Wind, 9);
  enemy.Create("A00", 4);
  // Copying the smart pointer shares ownership, so the record outlives the deck it was dealt from.
  const Enemy::Hazard struck = enemy.NextAttack;
  // Setting the route it already has changes nothing; Hard then loads the deck labelled with a
  // trailing B. The forecast moves to the new deck only at the following UpdateAttackType.
  enemy.SetRouteDifficulty(RouteDifficulty::Normal);
  EXPECT_EQ(enemy.Deck.size(), 1u);
  enemy.SetRouteDifficulty(RouteDifficulty::Hard);
  EXPECT_TRUE(enemy.UseDeckIndexes.empty());
  enemy.UpdateAttackType();
  EXPECT_EQ(enemy.NextAttack->Type, K::Wind);
  EXPECT_EQ(struck->Type, K::Slope);  // still readable
  EXPECT_EQ(enemy.Difficulty, RouteDifficulty::Hard);
}

// Two hazards fill the three slots as Fog, Slope, Fog. The last slot is hidden without a
// condition, HiddenNextAtk also hides the middle one, and the next hazard stays visible in both
// cases.
TEST_F(EnemyTest, FogHidesTheLaterForecastSlots) {
  Round("A00_5", 50);
  Hazard("A00_5", K::Fog, 3);
  Hazard("A00_5", K::Slope, 3);
  enemy.Create("A00", 5);
  EXPECT_FALSE(enemy.IsForecastHidden(0));
  EXPECT_FALSE(enemy.IsForecastHidden(1));
  EXPECT_TRUE(enemy.IsForecastHidden(2));
  ps->Conditions.Set(T::HiddenNextAtk, 1);
  EXPECT_TRUE(enemy.IsForecastHidden(1));
  EXPECT_FALSE(enemy.IsForecastHidden(0));
}

// Only a height of 0 is lifted to 1; a mountain still at 7 keeps its height.
TEST_F(EnemyTest, AClearedMountainRevivesAtHeightOne) {
  enemy.HP = 0;
  enemy.Revive();
  EXPECT_EQ(enemy.HP, 1);
  EXPECT_EQ(view.animations.back(), "IdleReady");
  enemy.SetHP(7);
  enemy.Revive();
  EXPECT_EQ(enemy.HP, 7);
}

}  // namespace
}  // namespace alpenglow::testing
