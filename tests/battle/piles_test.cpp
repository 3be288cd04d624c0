// The climber's lifecycle, the piles and the draw contract.
#include <utility>

#include "battle/shuffle_keys.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "rules_fixture.h"

namespace alpenglow::testing {
namespace {

using C = Card::Type;

// Follows a climber's cards from the start of a climb through drawing, playing and putting away to
// the end of the round. Deck, hand, used, trash and held cards are separate lists on PlayerStatus,
// and drawing turns the used pile back into the deck when it runs out. Hand slots have their own
// shown state and seals, which have to keep step with CardHand. The start and end methods for
// climb, round and turn decide which of this state survives. Later tests cover the shuffle order,
// the save's collection and the friend call, which builds on the same piles.
class PilesTest : public RulesTest {};

TEST_F(PilesTest, ANewClimberHasTheStartingValues) {
  EXPECT_EQ(ps->MHP, 50);
  EXPECT_EQ(ps->HP, 50);
  EXPECT_EQ(ps->HandCards, 3);
  EXPECT_EQ(ps->HandChangeMax, 1);
  EXPECT_EQ(ps->RestHandChange, 1);
  EXPECT_EQ(ps->MBP, 0);
  EXPECT_TRUE(ps->Deck.empty());
  EXPECT_TRUE(ps->Conditions.Empty());
}

// A later challenge level keeps the earlier cut: ReduceStartMHP lowers the maximum to 46 and still
// starts below it. Both reduced values fit 85 percent truncated, 42.5 to 42 and 39.1 to 39.
TEST_F(PilesTest, AClimbStartsByClimberAndChallengeLevel) {
  struct Case {
    PlayerTypes who;
    ChallengeLevels level;
    int mhp, hp, mbp;
    std::vector<C> deck;
    std::vector<Gear::Type> gears;
  } cases[] = {
      {PlayerTypes::Player, ChallengeLevels::None, 50, 50, 0, {C::Walk, C::Walk, C::Walk, C::Breath, C::ZigZag, C::Food}, {}},
      {PlayerTypes::Friend, ChallengeLevels::None, 46, 46, 3,
       {C::FWalk, C::FWalk, C::FZigZag, C::FFood, C::FRelease, C::FWalker}, {Gear::Type::FriendFirst}},
      {PlayerTypes::Player, ChallengeLevels::ReduceStartHP, 50, 42, 0, {C::Walk, C::Walk, C::Walk, C::Breath, C::ZigZag, C::Food}, {}},
      {PlayerTypes::Player, ChallengeLevels::ReduceStartMHP, 46, 39, 0, {C::Walk, C::Walk, C::Walk, C::Breath, C::ZigZag, C::Food}, {}},
  };
  for (const auto& c : cases) {
    save.PlayerType = c.who;
    AtChallenge(c.level);
    PlayerStatus p(ctx);
    // Leftovers from an earlier climb, here a gear and money, must be gone after StartMountain.
    p.Gears.push_back(Gear::Type::Bell);
    p.Money = 99;
    p.StartMountain();
    EXPECT_EQ(p.MHP, c.mhp);
    EXPECT_EQ(p.HP, c.hp);
    EXPECT_EQ(p.MBP, c.mbp);
    EXPECT_EQ(p.BP, 0);
    EXPECT_EQ(p.Money, 0);
    EXPECT_EQ(p.Gears, c.gears);
    EXPECT_EQ(p.Deck_Picked, c.deck);  // in order of gain
    // The deck is compared sorted, since its order after the start is not promised, unlike the
    // picked list above.
    std::vector<C> deck = p.Deck, want = c.deck;
    std::sort(deck.begin(), deck.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(deck, want);
  }
}

TEST_F(PilesTest, AClimbStartLeavesNoGearStateBehind) {
  Own(Gear::Type::Bell, Gear::SpecialType::HoldByTurn);
  Entry(Gear::Type::Bell).Counter = 7;
  ps->StartMountain();
  EXPECT_TRUE(ps->Gears.empty());
  ps->AddGear(Gear::Type::Bell);
  // Emptying the gear list is not enough: if the old entry survived, the gear would come back with
  // its counter at 7.
  EXPECT_EQ(Entry(Gear::Type::Bell).Counter, 0);
}

TEST_F(PilesTest, ARoundStartClearsTheRoundState) {
  Gear(Gear::Type::Helmet, Gear::SpecialType::PreventRock, 2, 0, 0, Gear::Counter::Down);
  Gear(Gear::Type::Boots, Gear::SpecialType::DmgReduceByTime, 2, 0, 3, Gear::Counter::Down);
  ps->Gears = {Gear::Type::Helmet, Gear::Type::Boots};
  // These references are read again after StartRound, which must therefore reset the entries in
  // place and not rebuild them.
  OwnedGear& helmet = Entry(Gear::Type::Helmet);
  OwnedGear& boots = Entry(Gear::Type::Boots);
  helmet.Counter = boots.Counter = 0;
  helmet.NeedFlash = boots.Activate = true;
  ps->BP = 2;
  ps->ChainPowCount = 3;
  ps->BuffRound.Set(1, 2);
  ps->Conditions.Set(Condition::Type::SlipDmg, 2);
  ps->HandChangeMax = 2;
  ps->CardHand = {C::Walk};
  ps->DoubleAttackFirstUsed = true;
  ps->StartRound();
  EXPECT_EQ(ps->BP, 0);
  EXPECT_EQ(ps->ChainPowCount, 0);
  EXPECT_EQ(ps->BuffRound, Buff(0, 0));
  EXPECT_TRUE(ps->Conditions.Empty());
  EXPECT_EQ(ps->RestHandChange, 2);
  EXPECT_TRUE(ps->CardHand.empty());
  EXPECT_FALSE(ps->DoubleAttackFirstUsed);
  EXPECT_FALSE(helmet.NeedFlash || boots.Activate);
  EXPECT_EQ(helmet.Counter, 2);  // the helmet guards again every round
  EXPECT_EQ(boots.Counter, 0);   // no other gear starts again
}

TEST_F(PilesTest, ATurnStartMovesNextTurnsBuffAndKeepsHalves) {
  Own(Gear::Type::AtkTempStayHalf, Gear::SpecialType::AtkTempStayHalf, 0, 0.5f);
  Own(Gear::Type::DefTempStayHalf, Gear::SpecialType::DefNextTempStayHalf, 0, 0.5f);
  ps->BuffTemp.Set(4, 2);
  ps->BuffNextTemp.Set(1, 6);
  ps->Penalties = {C::Balance};
  ps->StartTurn();
  // Attack keeps half of its old 4 and adds the 1 waiting for this turn: 2 + 1 = 3. No gear keeps
  // the old defence of 2, so the waiting 6 replaces it.
  EXPECT_EQ(ps->BuffTemp, Buff(3, 6));
  // The second gear leaves half of the moved defence for the turn after, 6 * 0.5 = 3; attack has
  // no such gear and is cleared.
  EXPECT_EQ(ps->BuffNextTemp, Buff(0, 3));
  EXPECT_TRUE(ps->Penalties.empty());
}

TEST_F(PilesTest, CarriedOverDefenceJoinsThisTurnsBuff) {
  ps->SurplusDef = 4;
  // Without the condition the surplus is not used, but it is not thrown away either: the second
  // StartTurn still finds the 4.
  ps->StartTurn();
  EXPECT_EQ(ps->BuffTemp.Defence, 0);
  ps->Conditions.Set(Condition::Type::CarryOverDef, 1);
  ps->StartTurn();
  EXPECT_EQ(ps->BuffTemp.Defence, 4);
  EXPECT_EQ(ps->SurplusDef, 0);
}

TEST_F(PilesTest, TheRoundEndRemovesEveryPenaltyCard) {
  Card(C::Walk);
  Card(C::Balance).Rarity = Card::Rarity::Penalty;
  Card(C::Glow).Rarity = Card::Rarity::Penalty;
  // The penalty cards stand first, in the middle and twice, so removing one copy of each or
  // skipping an element while erasing would show.
  ps->Deck = {C::Balance, C::Walk, C::Glow, C::Balance, C::Walk};
  ps->EndRound();
  EXPECT_EQ(ps->Deck, (std::vector<C>{C::Walk, C::Walk}));
}

TEST_F(PilesTest, GameOverClearsTheRoundBuffsAndConditions) {
  ps->ChainPowCount = 2;
  ps->BuffRound.Set(3, 3);
  ps->BuffNextTemp.Set(1, 1);
  ps->BuffTemp.Set(5, 5);
  ps->Conditions.Set(Condition::Type::Prevent, 1);
  ps->GameOver();
  EXPECT_EQ(ps->ChainPowCount, 0);
  EXPECT_EQ(ps->BuffRound, Buff());
  EXPECT_EQ(ps->BuffNextTemp, Buff());
  EXPECT_EQ(ps->BuffTemp, Buff(5, 5));  // the flow clears this one itself
  EXPECT_TRUE(ps->Conditions.Empty());
}

TEST_F(PilesTest, ShufflingKeepsTheCards) {
  ps->Deck = {C::Walk, C::Run, C::Stay, C::Jump, C::Skip, C::Walk};
  std::vector<C> before = ps->Deck;
  ps->ShuffleDeck(false);
  std::sort(before.begin(), before.end());
  std::vector<C> after = ps->Deck;
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
}

// Every way of gaining a card goes through one rule: the deck, the picked list and, for all but
// the starting deck, the save's collection at once (a climb cut short keeps what it found).
TEST_F(PilesTest, AGainedCardJoinsTheDeckThePickedListAndTheCollection) {
  const std::pair<CardSource, bool> cases[] = {{CardSource::StartDeck, false}, {CardSource::Reward, true},
                                               {CardSource::Gift, true},       {CardSource::Deal, true},
                                               {CardSource::Handover, true}};
  for (const auto& [source, collected] : cases) {
    save.used_cards.clear();
    PlayerStatus p(ctx);
    p.Deck = {C::Walk};
    p.GainCard(C::Jump, source);
    EXPECT_EQ(p.Deck, (std::vector<C>{C::Walk, C::Jump}));
    EXPECT_EQ(p.Deck_Picked, (std::vector<C>{C::Jump}));
    // Comparing the whole list also shows that Walk, which was put into the deck directly, does
    // not enter the collection.
    EXPECT_EQ(save.used_cards == std::vector<C>{C::Jump}, collected) << static_cast<int>(source);
  }
}

TEST_F(PilesTest, RemovingACardTakesTheFirstCopyFromTheDeckOnly) {
  ps->Deck = {C::Run, C::Walk, C::Walk};
  ps->AddPick(C::Walk);
  // The picked list is a record of what was gained, so a removed card stays in it. Removing a card
  // that is not in the deck, as below, changes nothing.
  ps->TrushCard(C::Walk);
  EXPECT_EQ(ps->Deck, (std::vector<C>{C::Run, C::Walk}));
  EXPECT_EQ(ps->Deck_Picked, (std::vector<C>{C::Walk}));
  ps->TrushCard(C::Jump);
  EXPECT_EQ(ps->Deck.size(), 2u);
}

TEST_F(PilesTest, DrawingRefillsTheDeckFromTheUsedPileWithTheShuffleEvent) {
  Own(Gear::Type::Bell, Gear::SpecialType::DrawPlusByShuffle, 1, 0, 1);
  ps->CardUsed = {C::Run};
  C drawn = C::None;
  ASSERT_TRUE(ps->TryDrawFromDeck(drawn));
  EXPECT_EQ(drawn, C::Run);
  EXPECT_TRUE(ps->CardUsed.empty());
  EXPECT_EQ(ps->Conditions.Get(Condition::Type::TurnDrawOne), 1);  // DeckShuffled reached the gear
}

TEST_F(PilesTest, DrawingFromNothingGivesNoCardAndAWarning) {
  LogCapture log;
  // Starts as a real card, so the check for None proves that a failed draw overwrites it.
  C drawn = C::Walk;
  EXPECT_FALSE(ps->TryDrawFromDeck(drawn));
  EXPECT_EQ(drawn, C::None);
  EXPECT_TRUE(log.Has("TryDrawFromDeck: the deck and the used pile are empty"));
}

TEST_F(PilesTest, CommandHandSize) {
  Gear(Gear::Type::DrawPlus, Gear::SpecialType::DrawPlusByFirst);
  struct Case {
    int deck, used;
    bool turnDrawOne, gear, firstTurn;
    int want;
  } cases[] = {
      {5, 0, false, false, false, 3}, {1, 1, false, false, false, 2}, {1, 1, true, false, false, 3},
      {1, 1, true, true, true, 4},    {1, 1, false, true, false, 2},  {0, 0, false, true, true, 1},
  };
  // The hand of 3 is first limited to the cards in the deck and the used pile together; the extra
  // draws come on top without that limit. With 1 + 1 cards, the condition and the first-turn gear
  // give 2 + 1 + 1 = 4, and with no cards the gear still gives 1.
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    p.Deck.assign(c.deck, C::Walk);
    p.CardUsed.assign(c.used, C::Walk);
    if (c.turnDrawOne) p.Conditions.Set(Condition::Type::TurnDrawOne, 1);
    if (c.gear) p.Gears.push_back(Gear::Type::DrawPlus);
    EXPECT_EQ(p.CommandDrawCount(c.firstTurn), c.want) << c.deck << "/" << c.used;
  }
}

TEST_F(PilesTest, DrawingAHandAppliesTheDrawEffects) {
  Card(C::Walk);
  Card(C::Shiver).DrawCold = 2;
  // Card returns the same entry for a type it already has, so this adds the rarity and keeps the
  // DrawCold set above.
  Card(C::Shiver).Rarity = Card::Rarity::Penalty;
  Card(C::Candy).DrawPowRound = 3;
  Card(C::Candy).DrawDefBuffNextTemp = 2;
  Card(C::Yawn).DrawRain = 1;
  Card(C::Grope).DrawDark = 1;
  Own(Gear::Type::Bell, Gear::SpecialType::AtkRoundByDrawPenalty, 5);
  ps->Deck = {C::Shiver, C::Candy, C::Yawn, C::Grope, C::Walk};
  ps->DrawHandAll(4);
  EXPECT_EQ(ps->CardHand, (std::vector<C>{C::Shiver, C::Candy, C::Yawn, C::Grope}));
  EXPECT_EQ(ps->Conditions.Get(Condition::Type::SlipDmg), 2);
  EXPECT_EQ(ps->Conditions.Get(Condition::Type::CantItem), 1);
  EXPECT_EQ(ps->Conditions.Get(Condition::Type::HandSeal), 1);
  // Candy brings 3, and the gear adds 5 for Shiver, the one penalty card drawn.
  EXPECT_EQ(ps->BuffRound.Attack, 3 + 5);
  EXPECT_EQ(ps->BuffNextTemp.Defence, 2);
}

TEST_F(PilesTest, ADrawnUnplayableCardIsCollected) {
  Card(C::Kill).Category = Card::Category::CantUse;
  ps->Deck = {C::Kill};
  ps->DrawHandAll(1);
  // Drawing it is enough; the card cannot be played, so no later use could enter it.
  EXPECT_TRUE(std::find(save.used_cards.begin(), save.used_cards.end(), C::Kill) != save.used_cards.end());
}

TEST_F(PilesTest, ADrawnCardCanStrengthenTheMountain) {
  Card(C::Stagger).DrawEnemyPow = 2;
  Enemy e(ctx, *ps);
  // The draw effect reaches the mountain through this pointer, so it has to be set before
  // CheckDrawEffect runs.
  ctx.CurrentEnemy = &e;
  ps->CheckDrawEffect(Card(C::Stagger));
  EXPECT_EQ(e.Conditions.Get(Condition::Type::EnemyAtkUp), 2);
}

// Where each hand card goes after an action.
TEST_F(PilesTest, PuttingTheHandAway) {
  Card(C::Walk);
  Card(C::Run);
  Card(C::Jump).Discard = true;
  Card(C::Glow).Ether = true;
  Card(C::Yawn).Ether = true;
  Card(C::Yawn).Discard = true;
  struct Case {
    const char* name;
    std::vector<C> hand;
    C played;
    // An empty list leaves all slots in place; a false puts that slot away before the hand is
    // discarded.
    std::vector<bool> active;
    bool hold;
    std::vector<C> used, trash;
    int held;  // number of cards kept
  } cases[] = {
      {"played goes to used, rest too", {C::Walk, C::Run}, C::Walk, {}, false, {C::Walk, C::Run}, {}, 0},
      {"two copies of the played card", {C::Walk, C::Walk}, C::Walk, {}, true, {C::Walk, C::Walk}, {}, 0},
      {"played discard card is gone", {C::Jump, C::Walk}, C::Jump, {}, false, {C::Walk}, {}, 0},
      {"inactive slot goes nowhere", {C::Walk, C::Run}, C::Walk, {true, false}, false, {C::Walk}, {}, 0},
      {"ether left in hand goes to trash", {C::Walk, C::Glow}, C::Walk, {}, true, {C::Walk}, {C::Glow}, 0},
      {"played ether goes to trash", {C::Glow, C::Walk}, C::Glow, {}, false, {C::Walk}, {C::Glow}, 0},
      {"ether with discard is gone", {C::Walk, C::Yawn}, C::Walk, {}, false, {C::Walk}, {}, 0},
      {"hold keeps one of the rest", {C::Walk, C::Run}, C::Walk, {}, true, {C::Walk}, {}, 1},
  };
  for (const auto& c : cases) {
    PlayerStatus p(ctx);
    p.CardHand = c.hand;
    if (c.hold) p.Conditions.Set(Condition::Type::Hold, 1);
    for (size_t i = 0; i < c.active.size(); ++i) {
      if (!c.active[i]) p.PutSlotAway(static_cast<int>(i));
    }
    // Discard beats Ether, so a card with both lands in no pile. A second copy of the played card
    // goes to the used pile even under Hold, and an Ether card left in hand goes to the trash and
    // cannot be held. The return value is the held card, or None.
    const C held = p.DiscardHand(c.played);
    EXPECT_EQ(p.CardUsed, c.used) << c.name;
    EXPECT_EQ(p.CardTrash, c.trash) << c.name;
    EXPECT_EQ(held != C::None ? 1 : 0, c.held) << c.name;
    EXPECT_EQ(p.CardHeld.size(), static_cast<size_t>(c.held)) << c.name;
    EXPECT_TRUE(p.CardHand.empty()) << c.name;
    EXPECT_EQ(p.ShownSlotCount(), 0) << c.name;
  }
}

// The hand's slots live with the hand: a card appended takes a shown slot, a fresh deal shows
// every slot again, and the end of a round brings every pile and the held card back.
TEST_F(PilesTest, HandSlotsFollowTheHandAndCollectAllBringsEveryPileBack) {
  Card(C::Walk);
  Card(C::Run);
  ps->Deck = {C::Walk, C::Walk, C::Walk, C::Walk};
  ps->DrawHandAll(3);
  ps->PutSlotAway(1);
  EXPECT_EQ(ps->ShownSlotCount(), 2);
  ps->AddHand(C::Run);
  // The new card gets slot 3 behind the hidden slot 1; it does not reopen that slot, so the count
  // goes from 2 to 3.
  EXPECT_TRUE(ps->SlotShown(3));
  EXPECT_EQ(ps->ShownSlotCount(), 3);
  ps->DrawHandAll(1);
  EXPECT_EQ(ps->ShownSlotCount(), 1);

  ps->Deck = {C::Jump};
  ps->CardHand = {C::Walk};
  ps->CardUsed = {C::Run};
  ps->CardTrash = {C::Glow};
  ps->CardHeld = {C::Stay};
  // A hidden slot still owns its card at this point, so CollectAll has to bring that Walk back as
  // well.
  ps->PutSlotAway(0);
  ps->CollectAll();
  // The piles are appended in a fixed order behind the deck: hand, used, trash, held.
  EXPECT_EQ(ps->Deck, (std::vector<C>{C::Jump, C::Walk, C::Run, C::Glow, C::Stay}));
  EXPECT_TRUE(ps->CardHand.empty() && ps->CardUsed.empty() && ps->CardTrash.empty() && ps->CardHeld.empty());
  ps->CardHand = {C::Walk};
  // The slot put away before CollectAll must not hide the first card of the next hand.
  EXPECT_TRUE(ps->SlotShown(0));
}

TEST_F(PilesTest, HoldKeepsEachRestCardWithEvenChance) {
  for (C t : {C::Walk, C::Run, C::Stay, C::Jump}) Card(t);
  int kept[4] = {};
  for (int i = 0; i < 400; ++i) {
    PlayerStatus p(ctx);
    p.CardHand = {C::Walk, C::Run, C::Stay, C::Jump};
    p.Conditions.Set(Condition::Type::Hold, 1);
    const C held = p.DiscardHand(C::Walk);
    // The played card is never the one held, so the choice lies among the other three.
    ASSERT_NE(held, C::Walk);
    const C hand[] = {C::Walk, C::Run, C::Stay, C::Jump};
    for (int k = 1; k < 4; ++k) kept[k] += held == hand[k] ? 1 : 0;
  }
  // Hold kept exactly one card in each of the 400 runs.
  EXPECT_EQ(kept[1] + kept[2] + kept[3], 400);
  // An even chance gives about 133 each with a spread near 9, so 80 catches a lopsided choice
  // without failing by bad luck.
  for (int k = 1; k < 4; ++k) EXPECT_GT(kept[k], 80) << k;
}

TEST_F(PilesTest, SealsAndTheirPriority) {
  Card(C::Walk);
  Card(C::Food).Category = Card::Category::Item;
  Card(C::Run).Battery = 2;
  Card(C::Candy).Category = Card::Category::Item;
  Card(C::Candy).Battery = 1;
  ps->CardHand = {C::Walk, C::Food, C::Run, C::Candy};
  ps->Conditions.Set(Condition::Type::CantItem, 1);
  ps->SealedIndex = 1;
  ps->UpdateSeals();
  using T = Condition::Type;
  // One slot shows one seal, and the battery comes first: Candy is a barred item and also lacks
  // battery. Food is barred as an item and covered by the hand seal, and shows CantItem, so the
  // hand seal ranks last.
  EXPECT_EQ(ps->HandSeals, (std::vector<T>{T::None, T::CantItem, T::LackBattery, T::LackBattery}));
  ps->SealedIndex = 0;
  ps->UpdateSeals();
  EXPECT_EQ(ps->HandSeals[0], T::HandSeal);
  // A slot put away is not asked for its battery.
  ps->SealedIndex = -1;
  ps->PutSlotAway(2);
  ps->UpdateSeals();
  EXPECT_EQ(ps->HandSeals[2], T::None);
  // An empty seal does not make a slot playable; a slot that was put away is refused all the same.
  EXPECT_FALSE(ps->CanPlaySlot(2));
}

TEST_F(PilesTest, ABadSealedSlotIsReportedAndSlotZeroIsSealed) {
  Card(C::Walk);
  ps->CardHand = {C::Walk, C::Walk};
  LogCapture log;
  ps->SealedIndex = 5;
  ps->UpdateSeals();
  // The bad index itself is corrected, so later code reading SealedIndex finds a slot that exists.
  EXPECT_EQ(ps->SealedIndex, 0);
  EXPECT_EQ(ps->HandSeals[0], Condition::Type::HandSeal);
  EXPECT_TRUE(log.Has("HandSeal covers slot 5 of a hand of 2"));
}

TEST_F(PilesTest, AnUnusableHandGetsTheClimbersFallbackCard) {
  Card(C::Walk);
  Card(C::Nullity);
  Card(C::FNullity);
  for (bool asFriend : {false, true}) {
    save.PlayerType = asFriend ? PlayerTypes::Friend : PlayerTypes::Player;
    PlayerStatus p(ctx);
    p.CardHand = {C::Walk};
    p.UpdateSeals();
    EXPECT_FALSE(p.SafeDraw());
    // Sealing the single card leaves nothing playable. The seals must be updated first, since
    // SafeDraw judges the hand by them.
    p.SealedIndex = 0;
    p.UpdateSeals();
    EXPECT_TRUE(p.SafeDraw());
    EXPECT_EQ(p.CardHand.back(), asFriend ? C::FNullity : C::Nullity);
    // The list grows to two without another UpdateSeals in the test, so SafeDraw refreshes the
    // seals itself. Stopping here if it did not also protects the index below.
    ASSERT_EQ(p.HandSeals.size(), 2u);
    EXPECT_EQ(p.HandSeals[1], Condition::Type::None);  // the fallback's slot is not sealed
  }
}

}  // namespace
}  // namespace alpenglow::testing

namespace alpenglow::testing {
namespace {

// Two generators with the same seed must lead both shuffles to the same order, so one can stand in
// for the other without changing a seeded game. The sizes include 0 and 1, where nothing can move,
// and 120, where types repeat after 96.
TEST(ShufflePile, GivesTheOrderOfTheGameWideShuffleFromTheSameKeys) {
  for (size_t n : {0u, 1u, 2u, 7u, 32u, 33u, 120u}) {
    std::vector<Card::Type> a;
    for (size_t i = 0; i < n; ++i) a.push_back(static_cast<Card::Type>(i % 96));
    std::vector<Card::Type> b = a;
    Random r1(42 + n), r2(42 + n);
    r1.ShuffleByKeys(a);
    ShufflePile(r2, b);
    EXPECT_EQ(a, b) << n;
  }
}

}  // namespace
}  // namespace alpenglow::testing

namespace alpenglow::testing {
namespace {

// Checks that CollectDeck enters each card type of the deck once in the save's collection, and
// does not trust an earlier pass when the collection or the save has changed since.
class CollectTest : public RulesTest {};

TEST_F(CollectTest, TheDeckIsCollectedOnceAndAgainAfterTheCollectionChanges) {
  ps->Deck = {C::Walk, C::Run, C::Walk};
  ps->CollectDeck();
  EXPECT_EQ(save.used_cards, (std::vector<C>{C::Walk, C::Run}));
  save.used_cards.clear();  // erased elsewhere: found again
  ps->Deck = {C::Run, C::Jump};
  ps->CollectDeck();
  EXPECT_EQ(save.used_cards, (std::vector<C>{C::Run, C::Jump}));
  SaveData other;
  // The deck is the same as in the last call, so a shortcut that remembers the deck alone would
  // leave the new save empty.
  ctx.Save = &other;
  ps->CollectDeck();
  EXPECT_EQ(other.used_cards, (std::vector<C>{C::Run, C::Jump}));
}

}  // namespace
}  // namespace alpenglow::testing

namespace alpenglow::testing {
namespace {

// Covers CallFriend, which spends a hand change to throw away the hand and deal another.
class FriendCallTest : public RulesTest {};

TEST_F(FriendCallTest, TheCallThrowsTheHandAwayAndDealsAFreshOne) {
  Card(C::Walk);
  Card(C::Run);
  Card(C::Glow).Ether = true;
  Own(Gear::Type::FTeaSet, Gear::SpecialType::DefTempByFriend, 2);
  ps->RestHandChange = 1;
  ps->CardHand = {C::Walk, C::Glow, C::Candy};
  ps->Deck = {C::Run, C::Run};
  // Stands for an item already used: its card must not be moved to a pile a second time by the
  // call.
  ps->PutSlotAway(2);
  // Walk goes to the used pile and Glow to the trash. The new hand takes both Runs, and with the
  // deck empty the used pile is reshuffled, which brings Walk back as the third card.
  EXPECT_TRUE(ps->CallFriend());
  EXPECT_EQ(ps->RestHandChange, 0);
  EXPECT_EQ(ps->CardTrash, (std::vector<C>{C::Glow}));
  EXPECT_EQ(ps->CardHand.size(), 3u);  // two from the deck, then the reshuffled used pile
  EXPECT_EQ(Count(ps->CardHand, C::Walk), 1);
  EXPECT_EQ(Count(ps->CardHand, C::Candy), 0);  // the used item's slot was not moved again
  EXPECT_EQ(ps->BuffTemp.Defence, 2);
  // The first call spent the single change left, so this one is refused.
  EXPECT_FALSE(ps->CallFriend());
}

TEST_F(FriendCallTest, TheDrawGearAddsACard) {
  Card(C::Walk);
  Own(Gear::Type::Bell, Gear::SpecialType::DrawByFriend);
  // Six cards are more than the hand needs, so the size below is the usual 3 plus the gear's one
  // and not a limit of the deck.
  ps->Deck.assign(6, C::Walk);
  ps->CallFriend();
  EXPECT_EQ(ps->CardHand.size(), 4u);
}

}  // namespace
}  // namespace alpenglow::testing
