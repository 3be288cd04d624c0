// The camp's rules without the scene: the rest heal after purchases and with the camp gears,
// its text, the music by height, the purchase checks and the camp's cover.
#include <gtest/gtest.h>

#include "../battle/rules_fixture.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "flow/camp/camp_fade.h"
#include "flow/camp/camp_rules.h"

namespace alpenglow {
namespace {

using testing::RulesTest;
using G = Gear::Type;
using S = Gear::SpecialType;

// The rest-heal cases use the fixture's ps, Gear() and AtChallenge(); the other tests on this
// fixture pass plain numbers to free functions.
class CampRules : public RulesTest {};

TEST_F(CampRules, EveryPurchaseTakesOneRestFromTheHeal) {
  struct Case {
    int bought;
    int factor;
  };
  // The factor is 3 minus the purchases, held at 0: with 1 bought it is 2, and with 4 bought it
  // must not become -1, which would turn the rest into damage.
  const Case cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 0}, {9, 0}};
  for (const Case& c : cases) EXPECT_EQ(CampRestFactor(c.bought), c.factor) << c.bought << " bought";
}

TEST_F(CampRules, RestHealByLifeChallengeAndCampGears) {
  struct Case {
    const char* name;
    int mhp;
    ChallengeLevels level;
    int bought;
    bool sleepingBag;  // HealByCamp 10
    int rest;
  };
  // The quarter or eighth of the maximum life is rounded first, then multiplied by the factor, and
  // the bag's bonus comes last. With 50 life 12.5 becomes 12 and three times that is 36;
  // multiplying before rounding would give 37.5 and so 38. The 46 case tells half-to-even from
  // cutting off, which would give 11.
  const Case cases[] = {
      {"50 x 0.25 = 12.5 rounds to the even 12, three times", 50, ChallengeLevels::None, 0, false, 36},
      {"one purchase", 50, ChallengeLevels::None, 1, false, 24},
      {"three purchases leave nothing", 50, ChallengeLevels::None, 3, false, 0},
      {"three purchases and the bag's bonus", 50, ChallengeLevels::None, 3, true, 10},
      {"the bag adds after the factor", 50, ChallengeLevels::None, 1, true, 34},
      {"level 4 still heals a quarter", 50, ChallengeLevels::DisableGearAtDeal, 0, false, 36},
      {"level 5 heals an eighth: 6", 50, ChallengeLevels::RestHealReduce, 0, false, 18},
      {"46 x 0.25 = 11.5 rounds to the even 12", 46, ChallengeLevels::None, 0, false, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ps lives through the whole loop, so a bag left over from an earlier case would add its 10 to
    // the next one.
    ps->Gears.clear();
    // This sets what the gear does but does not equip it: cases without the bag run this line too
    // and expect no bonus. The bonus counts once the type is in ps->Gears.
    Gear(G::Shraf, S::HealByCamp, 10);
    if (c.sleepingBag) ps->Gears.push_back(G::Shraf);
    ps->MHP = c.mhp;
    AtChallenge(c.level);
    EXPECT_EQ(CampRestHP(*ps, c.bought), c.rest);
  }
}

TEST_F(CampRules, TheRestTextTellsWhetherItHealsAndWhetherABoostChangedIt) {
  struct Case {
    int rest;
    int boosted;
    const char* key;
  };
  // The -3 case pins that a rest below zero reads as no heal, just like zero. Otherwise the key
  // depends on whether the boosted value differs from the plain one, as with 36 and 54.
  const Case cases[] = {{0, 0, "Camp_RestNoHeal"},   {-3, 0, "Camp_RestNoHeal"}, {36, 36, "Camp_RestHeal"},
                        {36, 54, "Camp_RestHealBuff"}, {10, 15, "Camp_RestHealBuff"}};
  for (const Case& c : cases) EXPECT_EQ(CampRestTextKey(c.rest, c.boosted), c.key) << c.rest << "/" << c.boosted;
}

TEST_F(CampRules, TheRestOffersOnlyTheLifeItWillReallyGiveBack) {
  struct Case {
    const char* name;
    int rest, heal, missing;
    int healed;
    const char* key;
  };
  // The life given back is the smaller of heal and missing: a boosted 54 with 20 missing gives 20.
  // The text for a full recovery appears when the cap really cuts the heal, and it then wins over
  // the boost text; a heal of 36 for 36 missing keeps the plain text.
  const Case cases[] = {
      {"9 missing of a 36 rest: 9, back to full", 36, 36, 9, 9, "Camp_RestHealToFull"},
      {"more missing than the rest heals", 36, 36, 40, 36, "Camp_RestHeal"},
      {"exactly what is missing", 36, 36, 36, 36, "Camp_RestHeal"},
      {"a boosted heal that fits", 36, 54, 60, 54, "Camp_RestHealBuff"},
      {"a boosted heal capped by the maximum", 36, 54, 20, 20, "Camp_RestHealToFull"},
      {"full life", 36, 36, 0, 0, "Camp_RestFull"},
      {"no rest left after three purchases", 0, 0, 30, 0, "Camp_RestNoHeal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CampRestOffer o = MakeCampRestOffer(c.rest, c.heal, c.missing);
    EXPECT_EQ(o.Healed, c.healed);
    EXPECT_EQ(o.TextKey, c.key);
  }
}

TEST_F(CampRules, TheMusicChangesAt450Metres) {
  EXPECT_EQ(CampBgm(0), "Rest");
  EXPECT_EQ(CampBgm(449), "Rest");
  EXPECT_EQ(CampBgm(450), "RestHigh");
  EXPECT_EQ(CampBgm(2000), "RestHigh");
}

TEST_F(CampRules, APurchaseNeedsAnOpenCampAnUnsoldOfferAndTheStones) {
  struct Case {
    bool open;
    bool sold;
    int money;
    int price;
    CampBuyResult result;
  };
  // A sold offer is reported before the other reasons: the case that is closed, sold and without
  // stones yields Sold. Stones equal to the price are enough, so 0 stones buy an offer priced 0.
  const Case cases[] = {
      {true, false, 30, 30, CampBuyResult::Bought},          {true, false, 31, 30, CampBuyResult::Bought},
      {true, false, 29, 30, CampBuyResult::NotEnoughMoney},  {false, false, 100, 30, CampBuyResult::Closed},
      {true, true, 100, 30, CampBuyResult::Sold},            {false, true, 0, 30, CampBuyResult::Sold},
      {true, false, 0, 0, CampBuyResult::Bought},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCampBuy(c.open, c.sold, c.money, c.price), c.result)
        << c.open << c.sold << " " << c.money << "/" << c.price << ": " << CampBuyResultName(c.result);
  }
}

TEST(CampFadeCover, TheCoverRunsLinearlyAndStopsAtEitherEnd) {
  struct Case {
    const char* name;
    bool fadeIn;
    std::vector<float> steps;
    float alpha;
    bool fading;
  };
  // Alpha 1 is fully covered and 0 is clear, so opening runs down from 1 and leaving runs up from
  // 0. With a fade time of 1, two steps of 0.25 move the cover by 0.5.
  const Case cases[] = {
      {"the camp opens covered", true, {}, 1.0f, true},
      {"half way in", true, {0.25f, 0.25f}, 0.5f, true},
      {"clear after the fade time", true, {0.5f, 0.5f}, 0.0f, false},
      {"and stays clear", true, {0.5f, 0.5f, 0.5f, 3.0f}, 0.0f, false},
      {"leaving: a quarter covered", false, {0.25f}, 0.25f, true},
      {"leaving: fully covered, and no further", false, {0.75f, 0.75f, 0.75f}, 1.0f, false},
      {"one long step covers at once", false, {5.0f}, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampFade f;
    f.FadeTime = 1.0f;
    f.Start(c.fadeIn);
    // Reading the cover before the first step lets the case without steps check the state right
    // after Start.
    float a = f.Alpha();
    for (float s : c.steps) {
      a = f.Step(s);
      // The range is checked after each step, so an overshoot that a later step corrects is still
      // caught.
      EXPECT_GE(a, 0.0f);
      EXPECT_LE(a, 1.0f);
    }
    EXPECT_FLOAT_EQ(a, c.alpha);
    EXPECT_EQ(f.IsFading(), c.fading);
  }
}

TEST(CampFadeCover, AZeroFadeTimeArrivesOnTheFirstStep) {
  CampFade f;
  // Progress measured as step divided by fade time has no finite value here, yet the cover must
  // land exactly on 1 and report that it is done.
  f.FadeTime = 0.0f;
  f.Start(false);
  EXPECT_FLOAT_EQ(f.Step(0.016f), 1.0f);
  EXPECT_FALSE(f.IsFading());
}

}  // namespace
}  // namespace alpenglow
