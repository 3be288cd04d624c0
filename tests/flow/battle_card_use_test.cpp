// The hand and the command phase: how many cards are dealt, items and where they and their slot
// go, the hand put away after an action, the fallback card, refused decisions and the search.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "flow/battle/search_dialog.h"
#include "flow/reward/ui_win.h"

namespace alpenglow {
namespace {

using testing::BattleTest;
using testing::CountOf;
using C = Card::Type;

class BattleCardUse : public BattleTest {};

// ---- Hand size ----------------------------------------------------------------------------

struct DealCase {
  const char* name;
  int deck;        // cards in the deck
  int used;        // cards in the used pile
  bool turnDraw;   // TurnDrawOne
  int expected;    // cards in the first hand
};

class BattleHandSize : public BattleTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(BattleHandSize, TheHandIsTheSmallerOfHandCardsAndThePilesPlusTheBonuses) {
  const DealCase& c = GetParam();
  StartBattle(std::vector<Card::Type>(static_cast<size_t>(c.deck), C::Walk));
  // Moves cards to the used pile after the round set up, before the first command phase.
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  for (int i = 0; i < c.used; ++i) ps().CardUsed.push_back(C::Breath);
  if (c.turnDraw) ps().AddCondition(Condition::Type::TurnDrawOne, 1);
  ASSERT_TRUE(ToCommand());
  EXPECT_EQ(static_cast<int>(ps().CardHand.size()), c.expected);
  if (c.deck + c.used < c.expected) {
    EXPECT_TRUE(HasLog("TryDrawFromDeck: the deck and the used pile are empty"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleHandSize,
                         ::testing::Values(DealCase{"full", 6, 0, false, 3}, DealCase{"deckOneUsedOne", 1, 1, false, 2},
                                           DealCase{"turnDraw", 6, 0, true, 4},
                                           // The bonus is asked for even when no card is left.
                                           DealCase{"turnDrawShort", 1, 1, true, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Items --------------------------------------------------------------------------------

struct ItemCase {
  const char* name;
  int draw;        // the item's Draw
  bool round, discard, ether;
  bool lastCard;   // the item is the only card in hand
  // after the item:
  int usedItems;   // copies of the item in the used pile
  int trashItems;  // in the trash
  int hand;        // active slots
  bool slotActive; // the item's slot shows a new card
};

class BattleItems : public BattleTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(BattleItems, TheItemGoesToItsPileAndItsSlotIsRefilledOrPutAway) {
  const ItemCase& c = GetParam();
  MstCardEntity& item = CardRec(C::Candy);
  item.Category = Card::Category::Item;
  item.Draw = c.draw;
  item.Round = c.round;
  item.Discard = c.discard;
  item.Ether = c.ether;
  ps().HandCards = 3;
  std::vector<Card::Type> deck = {C::Candy, C::Walk, C::Walk, C::Breath, C::Breath, C::Breath, C::Breath};
  if (c.lastCard) deck = {C::Candy, C::Walk, C::Walk};
  StartBattle(deck);
  if (c.lastCard) ps().HandCards = 1;
  // The deck is shuffled when the round starts; put the item on top again.
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  ps().Deck = deck;
  ASSERT_TRUE(ToCommand());
  const int slot = Slot(C::Candy);
  ASSERT_GE(slot, 0);
  UseItem(slot);
  EXPECT_EQ(CountOf(ps().CardUsed, C::Candy), c.usedItems);
  EXPECT_EQ(CountOf(ps().CardTrash, C::Candy), c.trashItems);
  EXPECT_EQ(b().ActiveHandNum(), c.hand);
  EXPECT_EQ(ps().SlotShown(slot), c.slotActive);
  EXPECT_EQ(b().Mode(), Mode::Command);
  EXPECT_EQ(pd().DecidedCard.CardType, Card::Type::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleItems,
    ::testing::Values(ItemCase{"plain", 0, false, false, false, false, 1, 0, 2, false},
                      ItemCase{"roundItem", 0, true, false, false, false, 0, 1, 2, false},
                      ItemCase{"discarded", 0, false, true, false, false, 0, 0, 2, false},
                      ItemCase{"ethereal", 0, false, false, true, false, 0, 0, 2, false},
                      // The only card in hand is replaced from the deck.
                      ItemCase{"lastCard", 0, false, false, false, true, 1, 0, 1, true},
                      // A drawing item draws the replacement and exactly one more, whatever Draw says.
                      ItemCase{"drawOne", 1, false, false, false, false, 1, 0, 4, true},
                      ItemCase{"drawThree", 3, false, false, false, false, 1, 0, 4, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleCardUse, AnItemTakesEffectOnTheFrameAfterItsDecisionAndIsPlacedOnTheNext) {
  StartBattleOrdered({C::Food, C::Walk, C::Walk, C::Breath, C::Breath});
  ps().HP = 30;
  ASSERT_TRUE(ToCommand());
  ASSERT_TRUE(b().DecideHandCard(Slot(C::Food)));
  EXPECT_TRUE(b().WaitingForCommand() == false);
  b().Step(0.01f);
  EXPECT_EQ(ps().HP, 35);
  EXPECT_TRUE(b().ItemInProgress());
  EXPECT_EQ(CountOf(ps().CardUsed, C::Food), 0);
  b().Step(0.01f);
  EXPECT_FALSE(b().ItemInProgress());
  EXPECT_EQ(CountOf(ps().CardUsed, C::Food), 1);
  EXPECT_EQ(rec.Count("director:Battle_Command_UseItem Food"), 1);
}

// ---- Decisions that are refused -----------------------------------------------------------

TEST_F(BattleCardUse, DecisionsAreRefusedOutsideTheCommandPhaseDuringAnItemAndForUnusableSlots) {
  StartBattle({C::Food, C::Walk, C::Shiver, C::Breath, C::Breath});
  EXPECT_FALSE(b().DecideHandCard(0));  // introduction
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  ps().Deck = {C::Food, C::Walk, C::Shiver, C::Breath, C::Breath};
  ASSERT_TRUE(ToCommand());
  EXPECT_FALSE(b().DecideHandCard(2));                 // a card that cannot be used
  EXPECT_FALSE(b().DecideHandCard(7));                 // no such slot
  ASSERT_TRUE(b().DecideHandCard(Slot(C::Food)));
  EXPECT_FALSE(b().DecideHandCard(Slot(C::Walk)));  // a card is decided already
  b().Step(0.01f);
  ASSERT_TRUE(b().ItemInProgress());
  EXPECT_FALSE(b().DecideHandCard(Slot(C::Walk)));  // the item is in progress
  EXPECT_TRUE(b().Choices().empty());
  // A decision written past the widgets while the item is in progress is dropped with the item.
  pd().DecideCard(Slot(C::Walk), C::Walk);
  b().Step(0.01f);
  EXPECT_FALSE(b().ItemInProgress());
  EXPECT_EQ(pd().DecidedCard.CardType, Card::Type::None);
  EXPECT_EQ(b().Mode(), Mode::Command);
  // A decision that does not match its slot is refused by the command frame.
  pd().DecideCard(0, C::Run);
  b().Step(0.01f);
  EXPECT_EQ(b().Mode(), Mode::Command);
  EXPECT_EQ(pd().DecidedCard.CardType, Card::Type::None);
}

// ---- The hand after an action -------------------------------------------------------------

struct DiscardCase {
  const char* name;
  std::vector<Card::Type> hand;  // the hand, in order; the first Walk is played
  bool discard;                  // the played card has Discard
  int usedWalk, trashZigZag, usedBreath;
};

class BattleDiscard : public BattleTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(BattleDiscard, TheHandGoesToItsPilesAfterTheAction) {
  const DiscardCase& c = GetParam();
  Round(0, 100);
  CardRec(C::Walk).Discard = c.discard;
  CardRec(C::ZigZag).Ether = true;
  ps().HandCards = static_cast<int>(c.hand.size());
  StartBattle(c.hand);
  ps().HandCards = static_cast<int>(c.hand.size());
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  ps().Deck = c.hand;
  ps().Deck.push_back(C::Run);
  ASSERT_TRUE(ToCommand());
  ASSERT_TRUE(b().DecideHandCard(Slot(C::Walk)));
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  EXPECT_EQ(CountOf(ps().CardUsed, C::Walk), c.usedWalk);
  EXPECT_EQ(CountOf(ps().CardTrash, C::ZigZag), c.trashZigZag);
  EXPECT_EQ(CountOf(ps().CardUsed, C::Breath), c.usedBreath);
  EXPECT_TRUE(ps().CardHand.empty());
  EXPECT_TRUE(b().Held().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleDiscard,
    ::testing::Values(DiscardCase{"plain", {C::Walk, C::Breath, C::Breath}, false, 1, 0, 2},
                      DiscardCase{"twoCopies", {C::Walk, C::Walk, C::Breath}, false, 2, 0, 1},
                      DiscardCase{"twoCopiesDiscarded", {C::Walk, C::Walk, C::Breath}, true, 0, 0, 1},
                      DiscardCase{"etherealToTrash", {C::Walk, C::ZigZag, C::Breath}, false, 1, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BattleCardUse, TheHandWaitsWhileTheCompanionsGiftIsOpen) {
  StartBattle({C::Walk, C::Walk, C::Walk, C::Breath, C::Breath});
  ASSERT_TRUE(ToCommand());
  pd().Climb().Screen().OpenFriendGift({C::Walk, C::Breath, C::Walk});
  UIWin* gift = b().GiftWindow();
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(b().DecideHandCard(Slot(C::Walk)));
  ASSERT_TRUE(gift->Choose("Take:0"));
  Frame();
  EXPECT_TRUE(b().DecideHandCard(Slot(C::Walk)));
}

TEST_F(BattleCardUse, HoldKeepsOneOfTheRestForTheNextHandAndAWinPutsItBack) {
  Round(0, 100);
  StartBattle({C::Walk, C::Breath, C::ZigZag, C::Run, C::Run, C::Run});
  ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
  ps().Deck = {C::Walk, C::Breath, C::Breath, C::Run, C::Run, C::Run};
  ps().AddCondition(Condition::Type::Hold, 1);
  ASSERT_TRUE(ToCommand());
  PlayAttack(C::Walk);
  ASSERT_EQ(b().Held().size(), 1u);
  EXPECT_EQ(b().Held()[0], C::Breath);
  EXPECT_EQ(CountOf(ps().CardUsed, C::Breath), 1);
  ASSERT_TRUE(ToCommand());
  // The held card is added to the fresh hand.
  EXPECT_EQ(ps().CardHand.back(), C::Breath);
  EXPECT_EQ(ps().CardHand.size(), 4u);
}

TEST_F(BattleCardUse, AHandWithNothingUsableGetsTheFallbackCardAndTheBalloon) {
  StartBattleOrdered({C::Shiver, C::Shiver, C::Shiver, C::Walk});
  ASSERT_TRUE(ToCommand());
  ASSERT_EQ(ps().CardHand.size(), 4u);
  EXPECT_EQ(ps().CardHand.back(), C::Nullity);
  EXPECT_EQ(rec.Count("stage:Balloon CantUseAll"), 1);
  EXPECT_EQ(b().Choices(), (std::vector<std::string>{"Card:3", "Friend"}));
  // The fallback is played like any card and is gone afterwards.
  PlayAttack(C::Nullity);
  EXPECT_EQ(CountOf(ps().CardUsed, C::Nullity) + CountOf(ps().CardTrash, C::Nullity), 0);
}

// ---- Searching ----------------------------------------------------------------------------

TEST_F(BattleCardUse, ASearchBindsTheBattleAndThePickedCardTakesTheItemsSlot) {
  MstCardEntity& grope = CardRec(C::Grope);
  grope.Category = Card::Category::Item;
  grope.SearchDeck = 1;
  StartBattleOrdered({C::Grope, C::Walk, C::Walk, C::Run, C::Breath});
  ASSERT_TRUE(ToCommand());
  const int slot = Slot(C::Grope);
  UseItem(slot);
  SearchDialog* d = b().Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Util::IsModal());
  EXPECT_TRUE(b().IsBind());
  EXPECT_FALSE(b().CallFriend());
  const float e = b().Elapsed();
  Frames(5);
  EXPECT_FLOAT_EQ(b().Elapsed(), e);
  EXPECT_EQ(d->Cards(), (std::vector<Card::Type>{C::Run, C::Breath}));
  ASSERT_TRUE(d->Choose("Pick:0"));
  EXPECT_FALSE(b().IsBind());
  ASSERT_TRUE(RunUntil([&] { return b().WaitingForCommand(); }));
  EXPECT_EQ(ps().CardHand[static_cast<size_t>(slot)], C::Run);
  EXPECT_EQ(ps().Deck, std::vector<Card::Type>{C::Breath});
  EXPECT_EQ(CountOf(ps().CardUsed, C::Grope), 1);
}

TEST_F(BattleCardUse, ASearchClosedWithoutAPickPutsTheSlotAway) {
  MstCardEntity& grope = CardRec(C::Grope);
  grope.Category = Card::Category::Item;
  grope.SearchUsed = 1;
  StartBattleOrdered({C::Grope, C::Walk, C::Walk, C::Run});
  ASSERT_TRUE(ToCommand());
  const int slot = Slot(C::Grope);
  UseItem(slot);
  ASSERT_NE(b().Dialog(), nullptr);
  ASSERT_TRUE(b().Dialog()->Choose("Close"));
  ASSERT_TRUE(RunUntil([&] { return b().WaitingForCommand(); }));
  EXPECT_FALSE(ps().SlotShown(slot));
  EXPECT_EQ(b().ActiveHandNum(), 2);
}

// ---- Auto gears ---------------------------------------------------------------------------

TEST_F(BattleCardUse, AnAutoGearAppearsWithItsSoundActsEachTurnAndLeavesWithItsOwn) {
  MstAutoGearEntity walker;
  walker.Type = AutoGearType::Walker;
  walker.Card = C::FWalker;
  walker.AutoType = Gear::SpecialType::DefTempByTurn;
  walker.AutoValue1 = 2;
  data->AutoGear.push_back(walker);
  MstCardEntity& build = CardRec(C::FWalker);
  build.Category = Card::Category::Item;
  build.Walker = 1;
  MstCardEntity& release = CardRec(C::FRelease);
  release.Category = Card::Category::Item;
  release.Release = 1;
  StartBattleOrdered({C::FWalker, C::Walk, C::Walk, C::Walk, C::FRelease, C::Walk, C::Walk, C::Walk});
  ASSERT_TRUE(ToCommand());
  rec.Clear();
  UseItem(Slot(C::FWalker));
  const int built = rec.Find("stage:AutoGear Built Walker");
  ASSERT_GE(built, 0);
  EXPECT_EQ(rec.Find("sound:se SE2_AGUp", built), built + 1);
  EXPECT_EQ(rec.Count("sound:se SE2_AGBack"), 0);
  // Its turn step shows on the stage at the next command phase.
  PlayAttack(C::Walk);
  rec.Clear();
  ASSERT_TRUE(ToCommand());
  ASSERT_EQ(ps().AutoGears.size(), 1u);
  EXPECT_EQ(rec.Count("stage:AutoGear Turn None"), 1);
  rec.Clear();
  UseItem(Slot(C::FRelease));
  const int released = rec.Find("stage:AutoGear Released Walker");
  ASSERT_GE(released, 0);
  EXPECT_EQ(rec.Find("sound:se SE2_AGBack", released), released + 1);
  EXPECT_EQ(rec.Count("sound:se SE2_AGUp"), 0);
}

}  // namespace
}  // namespace alpenglow
