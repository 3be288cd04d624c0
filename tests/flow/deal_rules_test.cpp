// The deal's rules without the scene: the talk order, the limit on picks and the stones for the
// unused ones, the companion's cards and the departure poses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/card_enums.h"
#include "flow/deal_camp_choices.h"
#include "flow/deal/deal_rules.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

// A talk is chosen from what the save has marked as read, the mountain's deal and the climber. An
// empty label means that no talk is left to play.
TEST(DealTalk, EachTalkPlaysOnceInItsOrder) {
  struct Case {
    const char* name;
    std::vector<const char*> read;
    int deal;
    bool fuji;
    bool isFriend;
    const char* label;
  };
  // Deal_2 goes before everything else: the second row has a deal of 3 on the Fuji mountain and
  // still gets Deal_2. Each climber has a Fuji talk of its own, so having read Deal_F does not use
  // up Deal_F2. In the last row Deal_F2 is unread, but the main climber is not given it.
  const Case cases[] = {
      {"the first deal ever", {}, 2, false, false, "Deal_2"},
      {"the first deal ever, even on the Fuji mountain", {}, 3, true, false, "Deal_2"},
      {"a mountain that deals 3", {"Deal_2"}, 3, false, false, "Deal_3"},
      {"a mountain that deals 2 has no second talk", {"Deal_2"}, 2, false, false, ""},
      {"the Fuji mountain of the main climber", {"Deal_2"}, 2, true, false, "Deal_F"},
      {"the Fuji mountain of the companion climber", {"Deal_2", "Deal_3"}, 3, true, true, "Deal_F2"},
      {"the companion's Fuji talk is its own", {"Deal_2", "Deal_F"}, 2, true, true, "Deal_F2"},
      {"every talk read", {"Deal_2", "Deal_3", "Deal_F"}, 3, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData save;
    for (const char* r : c.read) save.ReadTalk(r);
    EXPECT_EQ(DealTalkLabel(save, c.deal, c.fuji, c.isFriend), c.label);
  }
}

// Five offers alternating card and gear, starting with a card, with item indexes 10 to 14. Offer 1
// is therefore the gear with index 11, which a later test relies on.
std::vector<DealSelected> FiveOffers() {
  std::vector<DealOffer> offers;
  for (int i = 0; i < 5; ++i) {
    offers.push_back({i % 2 == 0 ? DealCategory::Card : DealCategory::Gear, 10 + i});
  }
  return MakeDealSelection(offers);
}

// Taps are replayed on one list, since whether a tap is allowed depends on how many offers the
// earlier ones left taken.
TEST(DealPicks, TakingStaysWithinTheLimitAndUnusedPicksGiveStones) {
  struct Case {
    const char* name;
    int limit;
    std::vector<int> taps;       // offers tapped in order (each tap flips when allowed)
    std::vector<bool> flipped;   // whether each tap flipped
    std::vector<int> taken;      // offers taken in the end
    int stones;
  };
  // With taps 0, 3, 4, 0, 4 and a limit of 2, offers 0 and 3 are taken, 4 is refused, 0 is put
  // back and 4 then fits, which leaves 3 and 4. Stones follow the unused picks: none of two taken
  // and one of three taken both leave two unused and give 20.
  const Case cases[] = {
      {"nothing taken with Deal 2", 2, {}, {}, {}, 20},
      {"two taken with Deal 2", 2, {0, 3}, {true, true}, {0, 3}, 0},
      {"a third cannot be taken", 2, {0, 3, 4}, {true, true, false}, {0, 3}, 0},
      {"until one is put back", 2, {0, 3, 4, 0, 4}, {true, true, false, true, true}, {3, 4}, 0},
      {"one of three", 3, {2}, {true}, {2}, 20},
      {"Deal 0 takes nothing and gives nothing", 0, {0, 1}, {false, false}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DealSelected> list = FiveOffers();
    for (size_t i = 0; i < c.taps.size(); ++i) EXPECT_EQ(ToggleDeal(list, c.taps[i], c.limit), c.flipped[i]) << "tap " << i;
    std::vector<int> taken;
    // Collected by position in the list, so the expected offers are written in ascending order
    // whatever the order of the taps.
    for (int i = 0; i < 5; ++i) {
      if (list[static_cast<size_t>(i)].Selected) taken.push_back(i);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(DealStoneNum(c.limit, CountTaken(list)), c.stones);
  }
}

// The indexes -1 and 5 lie just outside the five offers, one on each side. Both must be refused
// without taking anything.
TEST(DealPicks, OffersOutsideTheListAreRefusedAndKeepTheirKind) {
  std::vector<DealSelected> list = FiveOffers();
  EXPECT_FALSE(ToggleDeal(list, -1, 2));
  EXPECT_FALSE(ToggleDeal(list, 5, 2));
  EXPECT_EQ(CountTaken(list), 0);
  EXPECT_EQ(list[1].CategoryType, DealCategory::Gear);
  EXPECT_EQ(list[1].ItemIndex, 11);
}

// The vectors are compared element by element, so the order in which the cards are handed over is
// checked as well.
TEST(DealCompanion, EachClimberHandsOverItsOwnThreeCards) {
  using C = Card::Type;
  EXPECT_EQ(DealCompanionCards(false), (std::vector<C>{C::Ale, C::Thanks, C::Friend}));
  EXPECT_EQ(DealCompanionCards(true), (std::vector<C>{C::FAle, C::FThanks, C::FFriend}));
}

TEST(DealDeparture, OneDrawChoosesTheClimbersPose) {
  struct Case {
    bool companion;
    float r;
    const char* climber;
    const char* companionPose;
    float duration;
  };
  // With a companion, draws below 0.05 give Firmly, those from there up to 0.15 give Item, and
  // 0.15 itself gives GameStart. The values 0.049 and 0.149 pin the two edges. Without a
  // companion, 0.01 gives GameStart with an empty companion pose and the longer duration.
  const Case cases[] = {
      {true, 0.0f, "Firmly", "Clear2", 0.075f},   {true, 0.049f, "Firmly", "Clear2", 0.075f},
      {true, 0.05f, "Item", "Clear2", 0.075f},    {true, 0.149f, "Item", "Clear2", 0.075f},
      {true, 0.15f, "GameStart", "Clear2", 0.075f}, {false, 0.01f, "GameStart", "", 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const DealDeparturePose p = DealDeparture(c.companion, c.r);
    EXPECT_EQ(p.Climber, c.climber);
    EXPECT_EQ(p.Companion, c.companionPose);
    EXPECT_FLOAT_EQ(p.Duration, c.duration);
  }
}

TEST(FlowChoices, IndexedNamesParseOnlyInTheirOwnForm) {
  struct Case {
    const char* name;
    const char* prefix;
    int index;
  };
  // The number must follow the prefix and a colon. Another prefix, a missing or non-numeric index,
  // a negative one and one too large for a 32-bit int all give -1, which callers can tell from a
  // real index because those start at 0.
  const Case cases[] = {{"Take:0", "Take", 0}, {"Take:12", "Take", 12}, {"Buy:3", "Take", -1},
                        {"Take:", "Take", -1}, {"Take:x", "Take", -1},  {"Take", "Take", -1},
                        {"Take:-1", "Take", -1}, {"Take:99999999999", "Take", -1}};
  for (const Case& c : cases) EXPECT_EQ(ChoiceIndex(c.name, c.prefix), c.index) << c.name;
  // Disabled choices are dropped and the rest keep their order.
  EXPECT_EQ(EnabledChoiceNames({{"Take:0", true}, {"Take:1", false}, {"Depart", true}}),
            (std::vector<std::string>{"Take:0", "Depart"}));
}

}  // namespace
}  // namespace alpenglow
