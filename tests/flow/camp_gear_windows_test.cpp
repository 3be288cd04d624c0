// Gears bought at the camp that open a window do so there as in a battle: the Stuff Sack's deck
// list takes one card out of the deck for the rest of the climb, the Photo of Two's gift adds the
// card chosen, and the camp sells nothing more and does not rest until the window is answered.
// The deal, where such a gear could be taken too, waits for it before the climb starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"
#include "deal_camp_fixture.h"
#include "flow/battle/search_dialog.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {
namespace {

using testing::CountIn;
using testing::FlowGame;

// A camp whose only unlocked gear is iGear, with the stones for it: the lottery offers it
// (the fallback gears it adds weigh 1 against its 50 and more).
struct GearCamp {
  GearCamp(const std::string& name, Gear::Type iGear) : g(name) {
    g.StartClimb("A02");
    g.save().enabled_gears = {iGear};
    g.save().mountain_cleared.push_back("A06");  // the Photo of Two's mountain
    g.ps().GainMoney(1000);
    if (!g.Open(Util::Scenes::GameCamp)) return;
    g.RunUntil([] { return CampSequence::inst() != nullptr; }, 10);
    camp = CampSequence::inst();
    if (camp == nullptr) return;
    for (size_t i = 0; i < camp->Offers().size(); ++i) {
      if (camp->Offers()[i].Type == iGear) offer = static_cast<int>(i);
    }
  }
  // Every choice of the camp is disabled.
  bool AllDisabled() const {
    const FlowChoices cs = camp->Choices();
    return std::none_of(cs.begin(), cs.end(), [](const FlowChoice& c) { return c.enabled; });
  }
  int OtherOffer() const { return offer == 0 ? 1 : 0; }

  FlowGame g;
  CampSequence* camp = nullptr;
  int offer = -1;
};

TEST(CampGearWindows, TheStuffSackOpensTheDeckListAndThePickedCardLeavesTheDeckForTheClimb) {
  struct Case {
    const char* name;
    bool pick;  // pick a card, or close the list
  };
  for (const Case& k : {Case{"pick", true}, Case{"close", false}}) {
    SCOPED_TRACE(k.name);
    GearCamp c(std::string("camp_sack_") + k.name, Gear::Type::Sack);
    ASSERT_NE(c.camp, nullptr);
    ASSERT_GE(c.offer, 0) << "the Stuff Sack is not offered";
    std::vector<Card::Type> deck = c.g.ps().Deck;
    ASSERT_GT(deck.size(), 3u);
    EXPECT_EQ(c.camp->Dialog(), nullptr);

    ASSERT_EQ(c.camp->BuyGear(c.offer), CampBuyResult::Bought);
    SearchDialog* list = c.camp->Dialog();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type(), SearchDialog::Type::TrushDeck);
    std::vector<Card::Type> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(list->Cards(), sorted);  // the whole deck
    EXPECT_TRUE(Util::IsModal());
    // The camp waits: nothing more is bought and there is no rest while the list is open.
    EXPECT_TRUE(c.AllDisabled());
    EXPECT_EQ(c.camp->BuyGear(c.OtherOffer()), CampBuyResult::Waiting);
    EXPECT_FALSE(c.camp->Choose("Rest"));
    c.camp->DecideRest();
    EXPECT_TRUE(c.camp->CanDecideGear());
    c.g.RunFrames(5);
    ASSERT_EQ(c.camp->Dialog(), list);

    // The last card of the sorted list: one copy of it goes, nothing else.
    const Card::Type gone = sorted.back();
    ASSERT_TRUE(list->Choose(k.pick ? "Pick:" + std::to_string(sorted.size() - 1) : "Close"));
    EXPECT_EQ(c.camp->Dialog(), nullptr);
    if (k.pick) deck.erase(std::find(deck.begin(), deck.end(), gone));
    EXPECT_EQ(c.g.ps().Deck, deck);
    c.g.RunFrames(2);
    EXPECT_FALSE(Util::IsModal());

    // The camp goes on: rest, and the next battle starts from the deck as it is now.
    EXPECT_TRUE(c.camp->Choose("Rest"));
    ASSERT_TRUE(c.g.RunUntil([&] { return c.g.scene() == "GameMain"; }, 300));
    c.g.RunFrames(5);
    std::vector<Card::Type> all = c.g.ps().Deck;
    for (const auto* pile : {&c.g.ps().CardHand, &c.g.ps().CardUsed, &c.g.ps().CardTrash}) {
      all.insert(all.end(), pile->begin(), pile->end());
    }
    std::sort(all.begin(), all.end());
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(all, deck);
  }
}

TEST(CampGearWindows, ThePhotoOfTwoOpensTheGiftAndTheChosenCardJoinsTheDeck) {
  struct Case {
    const char* choice;
    Card::Type card;  // None: declined
  };
  const Case cases[] = {{"Take:1", Card::Type::Thanks}, {"Take:2", Card::Type::Friend}, {"Button", Card::Type::None}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.choice);
    GearCamp c(std::string("camp_gift_") + std::to_string(static_cast<int>(k.card)), Gear::Type::Photo);
    ASSERT_NE(c.camp, nullptr);
    ASSERT_GE(c.offer, 0) << "the Photo of Two is not offered";
    const std::vector<Card::Type> deck = c.g.ps().Deck;

    ASSERT_EQ(c.camp->BuyGear(c.offer), CampBuyResult::Bought);
    UIWin* gift = c.camp->GiftWindow();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->kind(), UIWin::Kind::Friend);
    const std::vector<UIWin::Item> offered = {{DealCategory::Card, static_cast<int>(Card::Type::Ale)},
                                              {DealCategory::Card, static_cast<int>(Card::Type::Thanks)},
                                              {DealCategory::Card, static_cast<int>(Card::Type::Friend)}};
    EXPECT_EQ(gift->Items(), offered);
    EXPECT_TRUE(c.AllDisabled());
    EXPECT_EQ(c.camp->BuyGear(c.OtherOffer()), CampBuyResult::Waiting);
    // The gift does not bind the camp, yet the camp keeps it open frame after frame.
    c.g.RunFrames(5);
    ASSERT_EQ(c.camp->GiftWindow(), gift);

    ASSERT_TRUE(gift->Choose(k.choice));
    EXPECT_EQ(c.camp->GiftWindow(), nullptr);
    std::vector<Card::Type> expected = deck;
    if (k.card != Card::Type::None) expected.push_back(k.card);
    EXPECT_EQ(c.g.ps().Deck, expected);
    EXPECT_EQ(c.camp->BuyGear(c.OtherOffer()), CampBuyResult::Bought);
    EXPECT_TRUE(c.camp->Choose("Rest"));
  }
}

TEST(CampGearWindows, ADealThatHandsOutSuchAGearWaitsForItsWindowBeforeTheClimb) {
  for (const Gear::Type gear : {Gear::Type::Sack, Gear::Type::Photo}) {
    SCOPED_TRACE(EnumName(gear));
    FlowGame g("deal_window_" + EnumName(gear));
    ASSERT_TRUE(g.started());
    // The deal gives only cheap plain gears: this test's gear is made one, and the only one unlocked.
    MstGearEntity* r = nullptr;
    for (MstGearEntity& e : FlowGame::Tables().Gear) r = e.Type == gear ? &e : r;
    ASSERT_NE(r, nullptr);
    struct Restore {
      MstGearEntity& r;
      MstGearEntity was;
      ~Restore() { r = was; }
    } restore{*r, *r};
    r->Price = 30;
    r->Rarity = Gear::Rarity::Normal;
    for (const char* t : {"Deal_2", "Deal_3", "Deal_F", "Deal_F2"}) g.save().ReadTalk(t);
    g.save().enabled_gears = {gear};
    g.save().mountain_cleared.push_back("A06");
    g.StartClimb("A02");
    ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
    ASSERT_TRUE(g.RunUntil([] {
      return DealSequence::inst() != nullptr && DealSequence::inst()->seq() == DealSequence::Sequence::Select;
    }));
    DealSequence* d = DealSequence::inst();
    int offer = -1;
    for (size_t i = 0; i < d->Offers().size(); ++i) {
      const DealSelected& s = d->Offers()[i];
      if (s.CategoryType == DealCategory::Gear && s.ItemIndex == static_cast<int>(gear)) offer = static_cast<int>(i);
    }
    ASSERT_GE(offer, 0) << "the deal does not offer it";
    std::vector<Card::Type> deck = g.ps().Deck;

    ASSERT_TRUE(d->Choose("Take:" + std::to_string(offer)));
    ASSERT_TRUE(d->Choose("Depart"));
    SearchDialog* list = d->Dialog();
    UIWin* gift = d->GiftWindow();
    ASSERT_NE(gear == Gear::Type::Sack ? static_cast<void*>(list) : static_cast<void*>(gift), nullptr);
    g.RunFrames(120);
    EXPECT_EQ(g.scene(), "GameDeal");
    EXPECT_EQ(d->seq(), DealSequence::Sequence::Select);

    if (list != nullptr) {
      const Card::Type gone = list->Cards().front();
      ASSERT_TRUE(list->Choose("Pick:0"));
      deck.erase(std::find(deck.begin(), deck.end(), gone));
    } else {
      ASSERT_TRUE(gift->Choose("Take:0"));
      deck.push_back(Card::Type::Ale);
    }
    EXPECT_EQ(g.ps().Deck, deck);
    ASSERT_TRUE(g.RunUntil([&] { return g.scene() == "GameMain"; }, 300));
  }
}

}  // namespace
}  // namespace alpenglow
