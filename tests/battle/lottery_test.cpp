// The card and gear lotteries and the offers drawn from them.
#include "battle/card_lottery.h"
#include "battle/deal_lottery.h"
#include "battle/gear_lottery.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using C = Card::Type;
using G = Gear::Type;
using S = Gear::SpecialType;
using K = EnemyAttack::Type;

// Fills the master data and the save with chosen cards and gears, then checks which of them the
// lotteries admit, at what weight, and what the offers make of them. SetupCard and SetupGear write
// weighted records into a WeightBox for one occasion; GetWinCards, GetCampGears, GetBranchGear and
// GetDeals turn such lotteries into offers, with fallbacks when too little is left. The results
// depend on the save's unlocks, the climber's deck, gears, life and money, and the round and
// mountain in the context. Tests therefore set those before asking for a weight, and change them
// between calls to see the weight move.
class LotteryTest : public RulesTest {
 protected:
  // An unlocked card the lotteries may offer.
  MstCardEntity& Offer(C t, Card::Rarity rarity = Card::Rarity::Normal) {
    // An entry in the master data is not enough to be offered; the card must also be enabled in
    // the save. The reference is returned so that a test can adjust the card afterwards, before
    // the lottery reads it.
    MstCardEntity& c = Card(t);
    c.Rarity = rarity;
    save.EnableCard(t);
    return c;
  }
  MstGearEntity& OfferGear(G g, Gear::Rarity rarity = Gear::Rarity::Normal, int price = 10) {
    // The gear gets no effect, so owning or offering it cannot disturb the weights under test.
    MstGearEntity& r = Gear(g, S::None);
    r.Rarity = rarity;
    r.Price = price;
    save.EnableGear(g);
    return r;
  }
  // Returns -1 for an item that has no record, because 0 is a real weight: an item can be in the
  // box and still have no chance to be drawn.
  template <typename T>
  static int WeightOf(const WeightBox<T>& box, T item) {
    for (const auto& r : box.Records()) {
      if (r.Item == item) return r.Weight;
    }
    return -1;  // not offered
  }
  // Each call fills a new box, so a test can change the climber or the context and ask again
  // without old records mixing in.
  int CardWeight(GetGearType occasion, C t) const {
    WeightBox<C> box;
    SetupCard(box, occasion, *ps);
    return WeightOf(box, t);
  }
  int GearWeight(GetGearType occasion, G g, const EnemyAttackTypes& kinds = {}) const {
    WeightBox<G> box;
    SetupGear(box, occasion, *ps, kinds);
    return WeightOf(box, g);
  }
};

// The first copy costs the most, 100 down to 20; two copies give 10, and 21 copies reach 0. These
// values fit 20 divided by the copies, truncated. At 0 the card keeps its record, so it is not
// reported as -1.
TEST_F(LotteryTest, CopiesInTheDeckLowerTheBaseWeight) {
  Offer(C::Run);
  const std::pair<int, int> cases[] = {{0, 100}, {1, 20}, {2, 10}, {21, 0}};
  for (const auto& [copies, weight] : cases) {
    ps->Deck.assign(copies, C::Run);
    EXPECT_EQ(CardWeight(GetGearType::Camp, C::Run), weight) << copies;
  }
}

TEST_F(LotteryTest, WalkWeighsHalfButTheCompanionsWalkDoesNot) {
  Offer(C::Walk);
  Offer(C::FWalk);
  EXPECT_EQ(CardWeight(GetGearType::Camp, C::Walk), 50);
  AsFriend();
  EXPECT_EQ(CardWeight(GetGearType::Camp, C::FWalk), 100);
}

// A row counts as offered when the card has a record at all, whatever its weight. Rank 99 keeps a
// card out while 98 does not, and a battery card is refused once a copy is in the deck, where an
// ordinary card would just weigh less.
TEST_F(LotteryTest, CardEligibility) {
  struct Case {
    const char* name;
    void (*setup)(MstCardEntity&, SaveData&, PlayerStatus&);
    bool offered;
  } cases[] = {
      {"plain", [](MstCardEntity&, SaveData&, PlayerStatus&) {}, true},
      {"locked", [](MstCardEntity& c, SaveData& s, PlayerStatus&) { s.enabled_cards.clear(); (void)c; }, false},
      {"no drop", [](MstCardEntity& c, SaveData&, PlayerStatus&) { c.Drop = false; }, false},
      {"rank 99", [](MstCardEntity& c, SaveData&, PlayerStatus&) { c.Rank = 99; }, false},
      {"rank 98", [](MstCardEntity& c, SaveData&, PlayerStatus&) { c.Rank = 98; }, true},
      {"companion's card", [](MstCardEntity& c, SaveData&, PlayerStatus&) { c.Friend = true; }, false},
      {"battery card already held", [](MstCardEntity& c, SaveData&, PlayerStatus& p) { c.Battery = 1; p.Deck = {C::Jump}; }, false},
      {"battery card not held", [](MstCardEntity& c, SaveData&, PlayerStatus&) { c.Battery = 1; }, true},
  };
  for (const auto& k : cases) {
    // Rows edit the master entry and the unlocks directly, so both are emptied to keep one row's
    // change out of the next.
    data->Card.clear();
    save.enabled_cards.clear();
    PlayerStatus p(ctx);
    MstCardEntity& c = Offer(C::Jump);
    // Runs after Offer has unlocked the card, which lets the locked row take the unlock away
    // again.
    k.setup(c, save, p);
    WeightBox<C> box;
    SetupCard(box, GetGearType::Camp, p);
    EXPECT_EQ(WeightOf(box, C::Jump) >= 0, k.offered) << k.name;
  }
}

TEST_F(LotteryTest, SingleCopyCardsAreNotOfferedTwice) {
  Offer(C::Contact);
  EXPECT_EQ(CardWeight(GetGearType::Camp, C::Contact), 100);
  ps->Deck = {C::Contact};
  // An ordinary card would still weigh 20 with one copy in the deck; this one loses its record.
  EXPECT_EQ(CardWeight(GetGearType::Camp, C::Contact), -1);
}

TEST_F(LotteryTest, TheDealOffersOnlyPlainNormalCards) {
  Offer(C::Run);
  Offer(C::Skip, Card::Rarity::Rare);
  Offer(C::Food).Heal = 5;
  EXPECT_EQ(CardWeight(GetGearType::Deal, C::Run), 100);
  EXPECT_EQ(CardWeight(GetGearType::Deal, C::Skip), -1);
  EXPECT_EQ(CardWeight(GetGearType::Deal, C::Food), -1);
}

// A reward weight starts at 10 and adds a share for rarity, 30 for a normal card, plus 2 for each
// round. In round 2 a normal card gets 10 + 30 + 4 = 44 and a rare one 24.
TEST_F(LotteryTest, RewardWeightsByRarityRoundAndCopies) {
  Offer(C::Run, Card::Rarity::Normal);
  Offer(C::Skip, Card::Rarity::Rare);
  Offer(C::Jump, Card::Rarity::SRare);
  Offer(C::Mind, Card::Rarity::Legend);
  ctx.Round = 2;
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Skip), 24);
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Run), 44);
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Jump), 19);
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Mind), 14);
  ps->Deck = {C::Run, C::Run};
  // Copies divide the weight here by four each: 44 / 8 = 5.5, truncated to 5.
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Run), 5);
}

// The gear adds 10 to both rarities compared with the same round without it: 24 becomes 34 and 19
// becomes 29.
TEST_F(LotteryTest, TheRarityGearRaisesRareCardsAndLightsUp) {
  Offer(C::Skip, Card::Rarity::Rare);
  Offer(C::Jump, Card::Rarity::SRare);
  Own(G::Compass, S::RarityUp);
  ctx.Round = 2;
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Skip), 34);
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Jump), 29);
  EXPECT_TRUE(Entry(G::Compass).NeedFlash);
  EXPECT_TRUE(Entry(G::Compass).Activate);
}

TEST_F(LotteryTest, HealCardsAreRewardedByLife) {
  Offer(C::Food).Heal = 5;
  // Round 0 adds nothing, so a normal card's bare 40 shows up in the middle band of life.
  ctx.Round = 0;
  // With a maximum of 50, low life makes a heal card far likelier, and it drops out of the reward
  // between 33 and 34, about two thirds of the maximum.
  const std::pair<int, int> cases[] = {{20, 100}, {25, 40}, {33, 40}, {34, -1}};
  for (const auto& [hp, weight] : cases) {
    ps->HP = hp;
    EXPECT_EQ(CardWeight(GetGearType::Win, C::Food), weight) << hp;
  }
}

TEST_F(LotteryTest, TheRewardOffersThreeDifferentCardsOrFourWithTheGear) {
  for (C c : {C::Run, C::Skip, C::Jump, C::Mind, C::Stay, C::Check}) Offer(c);
  // The draw is random, so one good result would prove little. Sorting puts equal cards side by
  // side, which is what adjacent_find needs to spot a repeat.
  for (int i = 0; i < 20; ++i) {
    std::vector<C> cards = GetWinCards(*ps);
    EXPECT_EQ(cards.size(), 3u);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
  }
  Own(G::Whistle, S::WinCardPlus);
  EXPECT_EQ(GetWinCards(*ps).size(), 4u);
  EXPECT_TRUE(Entry(G::Whistle).NeedFlash);
  Mountain().AddChoice = 1;
  // The gear and the mountain each add one choice to the three, and the six offered cards are
  // enough to fill all five.
  EXPECT_EQ(GetWinCards(*ps).size(), 5u);
}

TEST_F(LotteryTest, AThinRewardLotteryOffersWhatItHas) {
  Offer(C::Run);
  Offer(C::Skip);
  Own(G::Whistle, S::WinCardPlus);
  // Four cards are asked for and two exist. The offer comes back short; it neither repeats a card
  // nor tops itself up from the fallback cards.
  std::vector<C> cards = GetWinCards(*ps);
  std::sort(cards.begin(), cards.end());
  EXPECT_EQ(cards, (std::vector<C>{C::Run, C::Skip}));
}

TEST_F(LotteryTest, AnEmptyRewardLotteryFallsBackToTheClimbersOwnCards) {
  Own(G::Whistle, S::WinCardPlus);  // asks for 4 of the 3 fallback cards
  struct Case {
    PlayerTypes who;
    std::vector<C> want;
  } cases[] = {{PlayerTypes::Player, {C::Walk, C::Run, C::ZigZag}}, {PlayerTypes::Friend, {C::FWalk, C::FRun, C::FZigZag}}};
  for (const auto& c : cases) {
    // Changed after ps was built, and still followed: the fallback looks at the save when the
    // offer is made.
    save.PlayerType = c.who;
    std::vector<C> cards = GetWinCards(*ps);
    std::vector<C> want = c.want;
    std::sort(cards.begin(), cards.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(cards, want);
  }
}

TEST_F(LotteryTest, ALotteryOfOnlyZeroWeightsAlsoFallsBack) {
  Offer(C::Skip);
  ps->Deck.assign(40, C::Skip);  // 10 + 30 over 160 copies is 0
  // The card is still in the box, so testing for an empty box would not be enough to trigger the
  // fallback. What counts is that nothing in it can be drawn.
  EXPECT_EQ(CardWeight(GetGearType::Win, C::Skip), 0);
  std::vector<C> cards = GetWinCards(*ps);
  EXPECT_EQ(cards.size(), 3u);
  EXPECT_EQ(std::count(cards.begin(), cards.end(), C::Skip), 0);
}

// The round limits are checked at their edges: the late gear is refused in round 4 and admitted in
// round 5, and the finder is admitted in round 5 and refused in round 6. The lamp needs a camp
// still to come, here the one in round 3 seen from round 2.
TEST_F(LotteryTest, GearEligibility) {
  struct Case {
    const char* name;
    G gear;
    void (*setup)(MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext&);
    bool offered;
    int campRound = -1;  // the mountain's second camp round
  } cases[] = {
      {"plain", G::Bell, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext&) {}, true},
      {"owned", G::Bell, [](MstGearEntity&, SaveData&, PlayerStatus& p, ClimbContext&) { p.Gears = {G::Bell}; }, false},
      {"locked", G::Bell, [](MstGearEntity&, SaveData& s, PlayerStatus&, ClimbContext&) { s.enabled_gears.clear(); }, false},
      {"not for the main climber", G::Bell, [](MstGearEntity& r, SaveData&, PlayerStatus&, ClimbContext&) { r.Player = false; }, false},
      {"mountain not cleared", G::Bell, [](MstGearEntity& r, SaveData&, PlayerStatus&, ClimbContext&) { r.Mountain = "A03"; }, false},
      {"mountain cleared", G::Bell, [](MstGearEntity& r, SaveData& s, PlayerStatus&, ClimbContext&) { r.Mountain = "A03"; s.mountain_cleared = {"A03"}; }, true},
      {"rank 99", G::Bell, [](MstGearEntity& r, SaveData&, PlayerStatus&, ClimbContext&) { r.Rank = 99; }, false},
      {"photo at a challenge level", G::Photo, [](MstGearEntity&, SaveData& s, PlayerStatus&, ClimbContext&) { s.player_difficulty[PlayerTypes::Player].Current = ChallengeLevels::NormalRouteLong; }, false},
      {"late gear in round 4", G::Luna, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 4; }, false},
      {"late gear in round 5", G::Luna, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 5; }, true},
      {"finder before round 6", G::Finder, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 5; }, true},
      {"finder from round 6", G::Finder, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 6; }, false},
      {"staff from round 4", G::Staff, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 4; }, false},
      {"lamp without a camp ahead", G::Lamp, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext&) {}, false},
      {"lamp with a camp ahead", G::Lamp, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext& x) { x.Round = 2; }, true, 3},
      {"rainware without rain", G::Rainware, [](MstGearEntity&, SaveData&, PlayerStatus&, ClimbContext&) {}, false},
  };
  for (const auto& k : cases) {
    data->Gear.clear();
    save.Reset();
    // A copy, so that a row can change the round without touching the fixture's context. The
    // climber is built on the copy, since the lottery finds the round through it.
    ClimbContext x = ctx;
    PlayerStatus p(x);
    // Written in every row, including those with -1, so that the lamp's camp does not stay on the
    // shared mountain.
    Mountain().CampRound1 = k.campRound;
    MstGearEntity& r = OfferGear(k.gear);
    k.setup(r, save, p, x);
    WeightBox<G> box;
    SetupGear(box, GetGearType::Win, p, {});
    EXPECT_EQ(WeightOf(box, k.gear) >= 0, k.offered) << k.name;
  }
}

TEST_F(LotteryTest, HazardGearsNeedTheirHazardsOnTheMountain) {
  // Both references are used after the second gear is added, so the master table must not move its
  // entries when it grows.
  MstGearEntity& rain = OfferGear(G::Rainware);
  MstGearEntity& horse = OfferGear(G::Horse);
  const struct {
    EnemyAttackTypes kinds;
    bool rainware, horse;
  } cases[] = {{{K::Slope}, false, false}, {{K::Squall}, true, true}, {{K::Rain}, true, false}, {{K::Mist, K::Slope}, false, true}};
  // One matching hazard is enough, as Mist beside Slope shows for the horse gear. Squall admits
  // both gears, while Rain and Mist each admit one.
  for (const auto& c : cases) {
    EXPECT_EQ(IsVariable(ctx, rain, false, c.kinds), c.rainware);
    EXPECT_EQ(IsVariable(ctx, horse, false, c.kinds), c.horse);
  }
}

TEST_F(LotteryTest, TheMountainsHazardKindsComeFromAllTenRounds) {
  Hazard("A00_0", K::Slope, 1);
  Hazard("A00_9", K::Rain, 1);
  Hazard("A00_9B", K::Mist, 1);  // the hard route's deck is not a round
  Hazard("A01_3", K::Gust, 1);
  // Rounds 0 and 9 are the two ends of the range, so a loop that stops one short would lose Rain.
  // The A01 entry shows that another mountain's hazards stay out.
  EXPECT_EQ(GetMountainAttackTypes("A00"), (EnemyAttackTypes{K::Slope, K::Rain}));
}

TEST_F(LotteryTest, CampGearWeights) {
  OfferGear(G::Bell, Gear::Rarity::Normal, 12);
  OfferGear(G::Doll, Gear::Rarity::Rare, 12);
  OfferGear(G::Treasure, Gear::Rarity::Normal, 12);
  ps->MoneyByMountain = 100;
  ctx.Round = 5;
  const std::pair<int, int> cases[] = {{40, 20}, {30, 10}, {20, 0}};
  // The bonus depends on the money in hand, here against a price of 12: 40 gives 20, 30 gives 10
  // and 20 gives none.
  for (const auto& [money, bonus] : cases) {
    ps->Money = money;
    EXPECT_EQ(GearWeight(GetGearType::Camp, G::Bell), 15 + 50 + bonus) << money;
    EXPECT_EQ(GearWeight(GetGearType::Camp, G::Doll), 15 + 30 + bonus) << money;
    // The halving comes before the money bonus: with 40 in hand, 65 / 2 = 32 and then 20 more make
    // 52. Halving the whole sum would give 42.
    EXPECT_EQ(GearWeight(GetGearType::Camp, G::Treasure), (15 + 50) / 2 + bonus) << money;
  }
  // Admission looks at the money gained on this climb, not the money in hand: 11 is below the
  // price of 12, so the gear drops out.
  ps->MoneyByMountain = 11;
  EXPECT_EQ(GearWeight(GetGearType::Camp, G::Bell), -1);
}

// Branch and deal draw from opposite ends. In round 2 the branch takes the SRare gear and refuses
// the normal and the rare one, while the deal refuses the SRare gear and takes normal gears up to
// a price of 30, but not 31.
TEST_F(LotteryTest, BranchAndDealGearWeights) {
  OfferGear(G::Bell, Gear::Rarity::Normal, 30);
  OfferGear(G::Doll, Gear::Rarity::SRare, 10);
  OfferGear(G::Sack, Gear::Rarity::Rare, 10);
  OfferGear(G::Pack, Gear::Rarity::Normal, 31);
  ctx.Round = 2;
  EXPECT_EQ(GearWeight(GetGearType::Branch, G::Bell), -1);
  EXPECT_EQ(GearWeight(GetGearType::Branch, G::Doll), 31);
  EXPECT_EQ(GearWeight(GetGearType::Branch, G::Sack), -1);
  EXPECT_EQ(GearWeight(GetGearType::Deal, G::Bell), 1);
  EXPECT_EQ(GearWeight(GetGearType::Deal, G::Doll), -1);
  EXPECT_EQ(GearWeight(GetGearType::Deal, G::Pack), -1);
}

// With nothing to draw, a fixed gear is returned, so a branch has something to promise even then.
// As soon as one gear can be drawn, that one is given instead.
TEST_F(LotteryTest, TheBranchGearFallsBackWithAWarning) {
  LogCapture log;
  EXPECT_EQ(GetBranchGear(*ps, {}), G::AtkByCardUse);
  EXPECT_TRUE(log.Has("No gear left to promise at a branch"));
  OfferGear(G::Doll, Gear::Rarity::Rare);
  EXPECT_EQ(GetBranchGear(*ps, {}), G::Doll);
}

TEST_F(LotteryTest, CampOffersAreDifferentGearsToppedUpWithGearsNotOwned) {
  // Gears priced above the climb's takings are left out of the camp lottery, so without this Bell
  // at 10 would never be drawn.
  ps->MoneyByMountain = 100;
  OfferGear(G::Bell);
  // Owned on purpose: it must be passed over when the two places Bell cannot fill are topped up.
  Own(G::AtkByDamage, S::None);
  LogCapture log;
  std::vector<G> gears = GetCampGears(*ps, {});
  std::sort(gears.begin(), gears.end());
  EXPECT_EQ(gears.size(), 3u);
  EXPECT_EQ(std::adjacent_find(gears.begin(), gears.end()), gears.end());
  EXPECT_EQ(std::count(gears.begin(), gears.end(), G::AtkByDamage), 0);
  EXPECT_TRUE(log.Has("No gear left to sell"));
}

TEST_F(LotteryTest, TheCompanionAndTheGearCreationGearWidenTheCampOffer) {
  ps->MoneyByMountain = 100;
  // Seven gears leave enough for the widest offer even after Ribbon is owned, so the sizes below
  // come from the rules and not from a shortage.
  for (G g : {G::Bell, G::Doll, G::Pack, G::Bull, G::Wire, G::Boots, G::Pole}) OfferGear(g);
  EXPECT_EQ(GetCampGears(*ps, {}).size(), 3u);
  Own(G::Ribbon, S::GearCreatePlus);
  EXPECT_EQ(GetCampGears(*ps, {}).size(), 4u);
  EXPECT_TRUE(Entry(G::Ribbon).Activate);
  AsFriend();
  // The gear's extra place and the companion's add up: 3 + 1 + 1.
  EXPECT_EQ(GetCampGears(*ps, {}).size(), 5u);
}

TEST_F(LotteryTest, TheDealOffersFiveDifferentItems) {
  for (C c : {C::Run, C::Skip, C::Jump, C::Mind, C::Stay, C::Check}) Offer(c);
  for (G g : {G::Bell, G::Doll, G::Pack}) OfferGear(g);
  for (int i = 0; i < 30; ++i) {
    const std::vector<DealOffer> offers = GetDeals(*ps, {});
    ASSERT_EQ(offers.size(), 5u);
    for (size_t a = 0; a < offers.size(); ++a) {
      // An index of 0 would be an offer without an item.
      EXPECT_NE(offers[a].ItemIndex, 0);
      // Compares every pair, since two equal offers need not stand next to each other.
      for (size_t b = a + 1; b < offers.size(); ++b) EXPECT_FALSE(offers[a] == offers[b]);
    }
  }
}

TEST_F(LotteryTest, ADealThatCannotFillFiveOffersWhatItHasAndNoGearsWhenDisabled) {
  Offer(C::Run);
  Offer(C::Skip);
  OfferGear(G::Bell);
  std::vector<DealOffer> offers = GetDeals(*ps, {});
  EXPECT_EQ(offers.size(), 3u);
  // Gears leave the deal altogether, and their places are not filled by repeating cards: one gear
  // less turns three offers into two.
  AtChallenge(ChallengeLevels::DisableGearAtDeal);
  offers = GetDeals(*ps, {});
  ASSERT_EQ(offers.size(), 2u);
  for (const auto& o : offers) EXPECT_EQ(o.CategoryType, DealCategory::Card);
  // Bell is still unlocked here, but the challenge level keeps it out, so without cards the deal
  // is empty.
  data->Card.clear();
  EXPECT_TRUE(GetDeals(*ps, {}).empty());
}

TEST_F(LotteryTest, DealCategoriesKeepTheirTwoToOneOdds) {
  // One card and one gear: the first offer is a card two times in three.
  Offer(C::Run);
  OfferGear(G::Bell);
  int cardFirst = 0;
  const int n = 6000;
  // The index is valid because one card and one gear are on offer, so the list is never empty.
  for (int i = 0; i < n; ++i) cardFirst += GetDeals(*ps, {})[0].CategoryType == DealCategory::Card ? 1 : 0;
  // The spread of such a share over 6000 trials is about 0.006, so 0.03 leaves roughly five times
  // that before chance alone fails the test.
  EXPECT_NEAR(static_cast<double>(cardFirst) / n, 2.0 / 3.0, 0.03);
}

TEST_F(LotteryTest, WithoutASaveNothingIsUnlocked) {
  Offer(C::Run);
  // No save means that no unlock can be looked up, so each card counts as locked; the reward then
  // relies on its fallback.
  ctx.Save = nullptr;
  EXPECT_EQ(CardWeight(GetGearType::Camp, C::Run), -1);
  EXPECT_EQ(GetWinCards(*ps).size(), 3u);  // the fallback
}

}  // namespace
}  // namespace alpenglow::testing
