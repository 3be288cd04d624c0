// The camp scene driven headless through its choices: the offer, purchases with stones at the
// challenge price, sold offers, the rest and its heal, and the way out to a fresh battle.
#include <gtest/gtest.h>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "flow/camp/camp_sequence.h"

namespace alpenglow {
namespace {

using testing::FlowGame;

// Opens the camp and waits, up to the limit of 10, for its sequence to exist. The result is null
// if the scene does not open or the sequence does not appear, so callers assert on it first. The
// pointer is good only while the camp scene lasts: after the change to the battle inst() is null.
CampSequence* OpenCamp(FlowGame& g) {
  if (!g.Open(Util::Scenes::GameCamp)) return nullptr;
  g.RunUntil([] { return CampSequence::inst() != nullptr; }, 10);
  return CampSequence::inst();
}

struct CampGame {
  // The mountain has to be added before the climb that names it starts. addChoice is handed to
  // that mountain and widens the camp's offer; with 0 the camp shows three gears.
  explicit CampGame(const std::string& name, int addChoice = 0) : g(name) {
    g.AddMountain("T10", 2, addChoice);
    g.StartClimb("T10");
  }
  FlowGame g;
};

TEST(CampScene, BuyingTakesThePriceMarksTheOfferSoldAndShrinksTheRest) {
  CampGame c("camp_buy");
  ASSERT_TRUE(c.g.started());
  c.g.ps().Money = 1000;
  c.g.ps().MHP = 50;
  // With 10 of 50 life 40 is missing, more than the 36 the rest heals, so the text stays the plain
  // one and not the one for a full recovery.
  c.g.ps().HP = 10;
  CampSequence* camp = OpenCamp(c.g);
  ASSERT_NE(camp, nullptr);
  ASSERT_EQ(camp->Offers().size(), 3u);
  EXPECT_EQ(camp->RestHP(), 36);  // 3 x 12 (50 x 0.25 = 12.5 rounds to 12)
  EXPECT_EQ(camp->RestTextKey(), "Camp_RestHeal");
  EXPECT_FALSE(Util::IsModal());

  const int price = camp->Price(0);
  const Gear::Type gear = camp->Offers()[0].Type;
  EXPECT_EQ(camp->BuyGear(0), CampBuyResult::Bought);
  EXPECT_EQ(c.g.ps().Money, 1000 - price);
  EXPECT_TRUE(camp->Offers()[0].Sold);
  EXPECT_EQ(c.g.ps().Gears.size(), 1u);
  EXPECT_EQ(c.g.ps().Gears[0], gear);
  EXPECT_EQ(camp->RestHP(), 24);
  // The stones would still pay for it, so the refusal comes from the sold mark alone, and the next
  // line checks that no stones were taken.
  EXPECT_EQ(camp->BuyGear(0), CampBuyResult::Sold);  // once only
  EXPECT_EQ(c.g.ps().Money, 1000 - price);
  EXPECT_FALSE(camp->Choices()[0].enabled);

  // The number in the choice is the index of the offer. These two make three purchases in all,
  // which brings the rest factor from 3 down to 0.
  EXPECT_TRUE(camp->Choose("Buy:1"));
  EXPECT_TRUE(camp->Choose("Buy:2"));
  EXPECT_EQ(camp->RestHP(), 0);
  EXPECT_EQ(camp->RestTextKey(), "Camp_RestNoHeal");
  EXPECT_EQ(camp->GearCreatedCount(), 3);
  // An index past the three offers and a suffix that is no number are both refused; the latter
  // must not be read as offer 0.
  EXPECT_EQ(camp->BuyGear(7), CampBuyResult::NoSuchOffer);
  EXPECT_FALSE(camp->Choose("Buy:x"));
}

TEST(CampScene, TooFewStonesBuyNothing) {
  CampGame c("camp_poor");
  ASSERT_TRUE(c.g.started());
  CampSequence* camp = OpenCamp(c.g);
  ASSERT_NE(camp, nullptr);
  ASSERT_FALSE(camp->Offers().empty());
  // One stone short is the nearest failing amount. Below, the exact price succeeds and leaves 0.
  c.g.ps().Money = camp->Price(0) - 1;
  EXPECT_EQ(camp->BuyGear(0), CampBuyResult::NotEnoughMoney);
  EXPECT_FALSE(camp->Offers()[0].Sold);
  EXPECT_EQ(c.g.ps().Gears.size(), 0u);
  EXPECT_FALSE(camp->Choices()[0].enabled);
  c.g.ps().Money = camp->Price(0);
  // No frame runs between the change of stones and this check, so Choices() has to work from the
  // current amount and not from a state kept since the camp opened.
  EXPECT_TRUE(camp->Choices()[0].enabled);
  EXPECT_EQ(camp->BuyGear(0), CampBuyResult::Bought);
  EXPECT_EQ(c.g.ps().Money, 0);
}

TEST(CampScene, TheChallengeRaisesThePriceByRound) {
  struct Case {
    ChallengeLevels level;
    int round;
    bool surcharge;
  };
  // The surcharge begins with HighPriceGear and still holds at EarlyBranch, while NormalRouteLong
  // pays the plain price even in round 5. Round 0 gives a factor of 1, so the surcharge changes
  // nothing there.
  const Case cases[] = {{ChallengeLevels::None, 5, false},
                        {ChallengeLevels::NormalRouteLong, 5, false},
                        {ChallengeLevels::HighPriceGear, 0, true},
                        {ChallengeLevels::HighPriceGear, 3, true},
                        {ChallengeLevels::EarlyBranch, 6, true}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(n);
    CampGame c("camp_price_" + std::to_string(n++));
    ASSERT_TRUE(c.g.started());
    // Both values of the pair get the same level, so the case does not depend on which of them is
    // read.
    c.g.save().player_difficulty[PlayerTypes::Player] = {k.level, k.level};
    c.g.pd().SetRound(k.round);
    c.g.ps().Money = 5000;
    CampSequence* camp = OpenCamp(c.g);
    ASSERT_NE(camp, nullptr);
    ASSERT_FALSE(camp->Offers().empty());
    const MstGearEntity* g = DB::Gear(camp->Offers()[0].Type);
    ASSERT_NE(g, nullptr);
    // 30 % more per round: 1.9 x in round 3.
    const float factor = k.surcharge ? static_cast<float>(k.round) * 0.3f + 1.0f : 1.0f;
    // The product is formed in float and widened only for the rounding. Formed in double, a price
    // close to a half could round to the other neighbour. A gear of 30 in round 3 costs 30 x 1.9 =
    // 57.
    const int expected = RoundHalfEven(static_cast<double>(factor * static_cast<float>(g->Price)));
    EXPECT_EQ(camp->Price(0), expected);
    EXPECT_EQ(camp->BuyGear(0), CampBuyResult::Bought);
    EXPECT_EQ(c.g.ps().Money, 5000 - expected);
  }
}

TEST(CampScene, TheOfferGrowsForTheCompanionTheHeadlampAndTheMountainsExtraChoice) {
  struct Case {
    bool companion;
    bool headlamp;  // GearCreatePlus
    int addChoice;
    size_t offers;
  };
  // The base is 3 offers, and the companion, the headlamp and the mountain's extra choice add one
  // each: headlamp and extra choice together make 3 + 1 + 1 = 5.
  const Case cases[] = {{false, false, 0, 3}, {true, false, 0, 4}, {false, false, 1, 4},
                        {false, true, 0, 4},  {false, true, 1, 5}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(n);
    CampGame c("camp_count_" + std::to_string(n++), k.addChoice);
    ASSERT_TRUE(c.g.started());
    if (k.companion) {
      c.g.save().PlayerType = PlayerTypes::Friend;
      // CampGame has already started a climb with the former player type, so the climb is started
      // again for the companion.
      c.g.StartClimb("T10");
    }
    if (k.headlamp) c.g.ps().AddGear(Gear::Type::Lamp);
    // Every gear unlocked and the stones of a good climb, so the lottery can fill the largest offer.
    for (const MstGearEntity& gear : DB::Data()->Gear) c.g.save().EnableGear(gear.Type);
    c.g.ps().GainMoney(5000);
    CampSequence* camp = OpenCamp(c.g);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->Offers().size(), k.offers);
    for (size_t i = 0; i < camp->Offers().size(); ++i) {
      // Comparing each pair proves that no gear type appears twice in one offer.
      for (size_t j = i + 1; j < camp->Offers().size(); ++j) EXPECT_NE(camp->Offers()[i].Type, camp->Offers()[j].Type);
    }
  }
}

TEST(CampScene, RestingHealsEndsSellingCoversTheCampAndOpensAFreshBattle) {
  CampGame c("camp_rest");
  ASSERT_TRUE(c.g.started());
  c.g.ps().MHP = 50;
  c.g.ps().HP = 5;
  c.g.ps().Money = 1000;
  CampSequence* camp = OpenCamp(c.g);
  ASSERT_NE(camp, nullptr);
  c.g.RunFrames(90);
  EXPECT_FLOAT_EQ(camp->Fade().Alpha(), 0.0f);  // the camp's cover has cleared and stays so
  EXPECT_FALSE(camp->Fade().IsFading());

  EXPECT_TRUE(camp->Choose("Rest"));
  // 5 + 3 x 12 = 41, which stays below the maximum of 50, so no cap hides a wrong heal.
  EXPECT_EQ(c.g.ps().HP, 41);
  EXPECT_FALSE(camp->CanDecideGear());
  // The offer is unsold and the stones are there; the rest alone closes the sale, at once and
  // before the scene changes.
  EXPECT_EQ(camp->BuyGear(0), CampBuyResult::Closed);
  EXPECT_EQ(c.g.ps().Gears.size(), 0u);
  EXPECT_FALSE(camp->Choose("Rest"));  // once only
  EXPECT_EQ(c.g.ps().HP, 41);

  // The cover closes and never runs past full cover while the scene changes.
  bool overrun = false;
  ASSERT_TRUE(c.g.RunUntil(
      [&] {
        // The sequence is looked up anew each time because it goes away with the scene, and the
        // pointer held in camp would then dangle. The flag keeps its value once set, so a single
        // frame past full cover fails the test.
        if (CampSequence* live = CampSequence::inst()) overrun = overrun || live->Fade().Alpha() > 1.0f;
        return c.g.scene() == "GameMain";
      },
      200));
  EXPECT_FALSE(overrun);
  EXPECT_EQ(CampSequence::inst(), nullptr);
}

TEST(CampScene, TheCampGearsAddToTheRest) {
  CampGame c("camp_gears");
  ASSERT_TRUE(c.g.started());
  c.g.ps().AddGear(Gear::Type::Shraf);    // +10 at every rest
  c.g.ps().AddGear(Gear::Type::MHPPlus2);  // +5 maximum life, healed too
  // Life is set after the gears are added, so whatever adding them did to it is overwritten and
  // the sums below start from 50 and 1.
  c.g.ps().MHP = 50;
  c.g.ps().HP = 1;
  CampSequence* camp = OpenCamp(c.g);
  ASSERT_NE(camp, nullptr);
  c.g.RunFrames(2);
  // 3 x 12 + 10 = 46, still counted from a maximum of 50. The 5 extra maximum life waits in
  // AddMHP; counted already, it would give 55 x 0.25 = 13.75, rounded to 14, and so 52.
  EXPECT_EQ(camp->RestHP(), 46);
  EXPECT_EQ(camp->AddMHP, 5);
  camp->DecideRest();
  // The rest raises the maximum to 50 + 5 = 55 and heals 46 + 5, so life goes from 1 to 52, short
  // of the new maximum.
  EXPECT_EQ(c.g.ps().MHP, 55);
  EXPECT_EQ(c.g.ps().HP, 52);
}

TEST(CampScene, TheMusicFollowsTheHeightClimbed) {
  struct Case {
    int height;
    const char* cue;
  };
  // The two heights sit on either side of the switch, this time followed through the scene to the
  // track the sound manager reports.
  const Case cases[] = {{449, "Rest"}, {450, "RestHigh"}};
  int n = 0;
  for (const Case& k : cases) {
    CampGame c("camp_music_" + std::to_string(n++));
    ASSERT_TRUE(c.g.started());
    // The height is in place before the camp opens, and two frames then pass before the current
    // track is read.
    c.g.pd().SetHeight(k.height);
    ASSERT_NE(OpenCamp(c.g), nullptr);
    c.g.RunFrames(2);
    EXPECT_EQ(SoundManager::Inst().CurrentBgm(), k.cue) << k.height;
  }
}

}  // namespace
}  // namespace alpenglow
