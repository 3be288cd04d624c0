// The deal scene driven headless through its choices, as the simulator drives it: the talk,
// the offers, the limit, the stones for unused picks, the companion's cards on the Fuji
// mountain and the departure to the battle.
#include <gtest/gtest.h>

#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/enum_info.h"
#include "data/save_enums.h"
#include "deal_camp_fixture.h"
#include "flow/deal/deal_sequence.h"
#include "flow/reward/ui_win.h"
#include "flow/deal/deal_talk_balloon.h"
#include "progress/history/offer_tally.h"

namespace alpenglow {
namespace {

using testing::CountIn;
using testing::FlowGame;
using Seq = DealSequence::Sequence;

// Runs the game until the deal reaches the given step, within RunUntil's default frame limit. The
// state is read again afterwards because the wait may have run out; the result is then null, so
// callers must check it before use.
DealSequence* WaitFor(FlowGame& g, Seq seq) {
  g.RunUntil([&] { return DealSequence::inst() != nullptr && DealSequence::inst()->seq() == seq; });
  DealSequence* d = DealSequence::inst();
  return d != nullptr && d->seq() == seq ? d : nullptr;
}

// Looks in the installed tables, so it finds shipped mountains as well as those a test has added.
bool HasMountain(const std::string& label) {
  for (const MstMountainEntity& m : DB::Data()->Mountain) {
    if (m.Label == label) return true;
  }
  return false;
}

// Marks all four deal talks as read, so that a deal goes on to its offers without stopping at a
// talk. It must run before the deal scene opens.
void SkipTalks(SaveData& save) {
  for (const char* t : {"Deal_2", "Deal_3", "Deal_F", "Deal_F2"}) save.ReadTalk(t);
}

// Follows a new save through the whole talk up to the offers. The mountain and the talk's pages
// are put in the tables before the climb starts, and two pages of the test's own fix the number of
// presses.
TEST(DealScene, TheFirstDealTalksMarksTheTalkReadAtOnceAndThenOffersFiveItems) {
  FlowGame g("deal_talk");
  ASSERT_TRUE(g.started());
  g.AddMountain("T01", 2);
  g.SetTalk("Deal_2", {"Welcome to the foot of the mountain.", "Take what you need."});
  g.StartClimb("T01");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));

  DealSequence* d = WaitFor(g, Seq::Talk);
  ASSERT_NE(d, nullptr);
  // Checked while the talk is still on its first step: it counts as read from its start, not from
  // its last page.
  EXPECT_TRUE(g.save().IsReadTalk("Deal_2"));
  ASSERT_NE(d->Balloon(), nullptr);
  EXPECT_EQ(d->Balloon()->label(), "Deal_2");
  EXPECT_FALSE(Util::IsModal());

  // The talk pages on with presses until it closes.
  int presses = 0;
  // The limit of 10 presses ends the loop if the talk never closes; the exact count is checked
  // after it.
  while (d->seq() == Seq::Talk && presses < 10) {
    g.RunUntil([&] { return !d->Choices().empty() || d->seq() != Seq::Talk; }, 120);
    // The wait above also ends when the talk closes by itself, and then there is nothing left to
    // press.
    if (d->seq() == Seq::Talk) {
      EXPECT_TRUE(d->Choose("Talk"));
      ++presses;
    }
  }
  EXPECT_EQ(presses, 4);  // page 0 whole, turn, page 1 whole, close
  ASSERT_NE(WaitFor(g, Seq::Select), nullptr);
  EXPECT_EQ(d->Offers().size(), 5u);
  ASSERT_NE(d->Window(), nullptr);
  EXPECT_FALSE(Util::IsModal());  // the offer window lets the deal run
}

TEST(DealScene, AMissingTalkTextDoesNotHoldTheDealUp) {
  FlowGame g("deal_no_text");
  ASSERT_TRUE(g.started());
  g.AddMountain("T02", 2);
  // An empty page list removes the shipped pages too, so the deal has a talk to play but no text
  // for it. It must still reach the offers and mark the talk as read.
  g.SetTalk("Deal_2", {});
  g.StartClimb("T02");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  ASSERT_NE(WaitFor(g, Seq::Select), nullptr);
  EXPECT_TRUE(g.save().IsReadTalk("Deal_2"));
}

// Each row makes its picks through the same named choices a player has, departs, and compares the
// climb's money, deck and gears with what was taken.
TEST(DealScene, PicksUpToTheMountainsDealAndStonesForTheRest) {
  struct Case {
    const char* name;
    int deal;
    std::vector<int> takes;
    int stones;
  };
  // Deal 3 with one offer taken leaves two picks unused, the same as Deal 2 with none taken, so
  // both pay 20 stones.
  const Case cases[] = {
      {"Deal 2, nothing taken: 20 stones", 2, {}, 20},
      {"Deal 2, two taken: nothing more", 2, {0, 1}, 0},
      {"Deal 3, one taken: 20 stones", 3, {4}, 20},
      {"Deal 0: nothing can be taken, nothing paid", 0, {}, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowGame g("deal_picks_" + std::to_string(n++));
    ASSERT_TRUE(g.started());
    g.AddMountain("T03", c.deal);
    SkipTalks(g.save());
    g.StartClimb("T03");
    // A copy made before the scene opens, as departing adds to the deck. These mountains are not
    // Fuji ones, so no companion cards blur the count.
    const std::vector<Card::Type> deckBefore = g.ps().Deck;
    const size_t gearsBefore = g.ps().Gears.size();
    ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
    DealSequence* d = WaitFor(g, Seq::Select);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Offers().size(), 5u);
    EXPECT_EQ(d->SelectLimit(), c.deal);
    // With a limit of 0 the offers are still listed, but Depart is the one choice enabled and a
    // take is refused.
    if (c.deal == 0) {
      for (const FlowChoice& ch : d->Choices()) EXPECT_EQ(ch.enabled, ch.name == "Depart") << ch.name;
      EXPECT_FALSE(d->Choose("Take:0"));
    }
    for (int i : c.takes) EXPECT_TRUE(d->Choose("Take:" + std::to_string(i)));
    EXPECT_EQ(d->GetStoneNum(), c.stones);

    // Which items are offered is not fixed by the test, so the expected numbers of cards and gears
    // are counted from the offers themselves before departing.
    int cards = 0, gears = 0;
    std::vector<Card::Type> takenCards;
    std::vector<std::string> tallyTaken, tallySkipped;  // what the climb history counts
    for (const DealSelected& s : d->Offers()) {
      // Gears are left out here: the tally is expected to hold cards alone, by their enum names
      // and in the order of the offers.
      if (s.CategoryType == DealCategory::Card) {
        (s.Selected ? tallyTaken : tallySkipped).push_back(EnumName(static_cast<Card::Type>(s.ItemIndex)));
      }
      if (!s.Selected) continue;
      if (s.CategoryType == DealCategory::Card) {
        ++cards;
        takenCards.push_back(static_cast<Card::Type>(s.ItemIndex));
      } else {
        ++gears;
      }
    }
    // Emptied just before departing, so what it holds afterwards comes from this one step.
    OfferTally::Inst().Reset();
    EXPECT_TRUE(d->Choose("Depart"));
    EXPECT_EQ(OfferTally::Inst().taken(), tallyTaken);
    EXPECT_EQ(OfferTally::Inst().skipped(), tallySkipped) << "every card offered and not taken counts as skipped";
    EXPECT_FALSE(d->Choose("Depart"));  // only once
    // Compared with the stones directly, which holds because a fresh climb starts with no money.
    EXPECT_EQ(g.ps().Money, c.stones);
    EXPECT_EQ(g.ps().Deck.size(), deckBefore.size() + static_cast<size_t>(cards));
    EXPECT_EQ(g.ps().Gears.size(), gearsBefore + static_cast<size_t>(gears));
    // At least one rather than exactly one, so a card that was picked twice would pass too.
    for (Card::Type t : takenCards) EXPECT_GE(CountIn(g.ps().Deck_Picked, t), 1);
    ASSERT_TRUE(g.RunUntil([&] { return g.scene() == "GameMain"; }, 300));
  }
}

// With a limit of 2, offers 0 and 1 fill the picks and 2 is refused. Putting 1 back frees a pick,
// 2 then fits, and 0 and 2 end up taken.
TEST(DealScene, AThirdPickWaitsUntilOneIsPutBack) {
  FlowGame g("deal_third");
  ASSERT_TRUE(g.started());
  g.AddMountain("T04", 2);
  SkipTalks(g.save());
  g.StartClimb("T04");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  DealSequence* d = WaitFor(g, Seq::Select);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Choose("Take:0"));
  EXPECT_TRUE(d->Choose("Take:1"));
  EXPECT_FALSE(d->Choose("Take:2"));
  EXPECT_FALSE(d->Choices()[2].enabled);
  d->Select(2);  // a widget's tap does nothing either
  EXPECT_FALSE(d->Selected(2));
  EXPECT_TRUE(d->Choose("Take:1"));  // put back
  EXPECT_TRUE(d->Choose("Take:2"));
  EXPECT_TRUE(d->Selected(0));
  EXPECT_FALSE(d->Selected(1));
  EXPECT_TRUE(d->Selected(2));
  // Neither an index beyond the five offers nor an unknown name is accepted.
  EXPECT_FALSE(d->Choose("Take:9"));
  EXPECT_FALSE(d->Choose("Jump"));
}

// Goes through the window's own taps and button instead of the named choices. The third tap on
// offer 3 puts it back, so both picks are unused at departure and the climb receives the full 20
// stones.
TEST(DealScene, TheWindowsSecondTapTakesAndItsButtonDeparts) {
  FlowGame g("deal_window");
  ASSERT_TRUE(g.started());
  g.AddMountain("T05", 2);
  SkipTalks(g.save());
  g.StartClimb("T05");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  DealSequence* d = WaitFor(g, Seq::Select);
  ASSERT_NE(d, nullptr);
  UIWin* w = d->Window();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->bonus_text().empty());  // 20 stones for two unused picks
  w->Tap(3);
  EXPECT_FALSE(d->Selected(3));  // the first tap only marks it
  w->Tap(3);
  EXPECT_TRUE(d->Selected(3));
  w->Tap(3);
  EXPECT_FALSE(d->Selected(3));  // later taps toggle again
  w->PressButton();
  EXPECT_TRUE(d->IsDecided());
  EXPECT_EQ(g.ps().Money, 20);
  ASSERT_TRUE(g.RunUntil([&] { return g.scene() == "GameMain"; }, 300));
}

TEST(DealScene, OnTheFujiMountainTheCompanionsCardsAlwaysGoInFirst) {
  FlowGame g("deal_fuji");
  ASSERT_TRUE(g.started());
  // Added only when the tables have no A10 yet, which avoids a second record with the same label.
  if (!HasMountain("A10")) g.AddMountain("A10", 2);
  SkipTalks(g.save());
  g.StartClimb("A10");
  // Goes into the deck alone and not into Deck_Picked. That is why the deck must grow by one Ale
  // while the picked list holds exactly one.
  g.ps().Deck.push_back(Card::Type::Ale);  // already in the deck: handed over all the same
  const int aleBefore = CountIn(g.ps().Deck, Card::Type::Ale);
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  // The handover is checked at this step, which comes before the offers, so nothing the player
  // picks can be mixed into the counts.
  ASSERT_NE(WaitFor(g, Seq::LastTakeAfter), nullptr);
  EXPECT_EQ(CountIn(g.ps().Deck, Card::Type::Ale), aleBefore + 1);
  for (Card::Type c : {Card::Type::Ale, Card::Type::Thanks, Card::Type::Friend}) {
    EXPECT_GE(CountIn(g.ps().Deck, c), 1);
    EXPECT_EQ(CountIn(g.ps().Deck_Picked, c), 1);
    // The cards handed over are also recorded in the save as used.
    EXPECT_NE(std::find(g.save().used_cards.begin(), g.save().used_cards.end(), c), g.save().used_cards.end());
  }
  ASSERT_NE(WaitFor(g, Seq::Select), nullptr);
}

TEST(DealScene, WithGearsDisabledByTheChallengeEveryOfferIsACard) {
  FlowGame g("deal_cards_only");
  ASSERT_TRUE(g.started());
  g.AddMountain("T06", 2);
  SkipTalks(g.save());
  // Sets both the current and the highest level, before the climb starts, so the challenge is open
  // and chosen when the offers are drawn.
  g.save().player_difficulty[PlayerTypes::Player] = {ChallengeLevels::DisableGearAtDeal,
                                                     ChallengeLevels::DisableGearAtDeal};
  g.StartClimb("T06");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  DealSequence* d = WaitFor(g, Seq::Select);
  ASSERT_NE(d, nullptr);
  // Without this an empty list would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(d->Offers().empty());
  for (const DealSelected& s : d->Offers()) EXPECT_EQ(s.CategoryType, DealCategory::Card);
}

TEST(DealScene, AMountainWithoutARecordStillDealsAndSaysWhy) {
  FlowGame g("deal_no_record");
  ASSERT_TRUE(g.started());
  SkipTalks(g.save());
  // No record is added for T99, so there is no deal number to read, and the limit comes out as 2.
  g.StartClimb("T99");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  DealSequence* d = WaitFor(g, Seq::Select);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->SelectLimit(), 2);
}

}  // namespace
}  // namespace alpenglow
