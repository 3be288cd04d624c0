// The deal scene with its view, in the whole game: the stage and caption are built, a pointer on
// an offer's widget takes that offer in the deal, and on the Fuji mountain the companion's cards
// are seen dropping into the deck.
#include <gtest/gtest.h>

#include <string>

#include "battle/player_status.h"
#include "data/gear_enums.h"
#include "deal_camp_fixture.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "flow/deal/deal_sequence.h"
#include "flow/deal/views/deal_view.h"
#include "flow/reward/views/ui_win_view.h"
#include "presentation/stage.h"
#include "ui/ui_card_button.h"

namespace alpenglow {
namespace {

using testing::FlowGame;
using Seq = DealSequence::Sequence;

// Views on although the game runs headless, for as long as the test lives.
struct ViewsOn {
  ViewsOn() { ForceFlowWindowViews(true); }
  ~ViewsOn() { ForceFlowWindowViews(std::nullopt); }
};

DealSequence* WaitForDealStep(FlowGame& g, Seq seq) {
  g.RunUntil([&] { return DealSequence::inst() != nullptr && DealSequence::inst()->seq() == seq; });
  DealSequence* d = DealSequence::inst();
  return d != nullptr && d->seq() == seq ? d : nullptr;
}

void SkipDealTalks(SaveData& save) {
  for (const char* t : {"Deal_2", "Deal_3", "Deal_F", "Deal_F2"}) save.ReadTalk(t);
}

// The deal of a T07 climb, its offers on the table (nullptr if it never gets there).
DealSequence* OpenDealOfferings(FlowGame& g) {
  g.AddMountain("T07", 2);
  SkipDealTalks(g.save());
  g.StartClimb("T07");
  if (!g.Open(Util::Scenes::GameDeal)) return nullptr;
  return WaitForDealStep(g, Seq::Select);
}

void Tap(FlowGame& g, const std::string& name) {
  engine::World& w = g.runner().world();
  engine::GameObject* o = w.Find(name);
  ASSERT_NE(o, nullptr) << name;
  engine::InputState& in = w.input();
  in.MovePointer(o->WorldRect().Center());
  g.RunFrames(1);
  in.PressPointer();
  g.RunFrames(1);
  in.ReleasePointer();
  g.RunFrames(2);
}

TEST(DealView, ATapOnAnOffersWidgetTakesThatOfferAndTheButtonDeparts) {
  ViewsOn views;
  FlowGame g("deal_view_taps");
  ASSERT_TRUE(g.started());
  DealSequence* d = OpenDealOfferings(g);
  ASSERT_NE(d, nullptr);
  engine::World& w = g.runner().world();
  EXPECT_NE(presentation::Stage::Inst(), nullptr) << "the deal stands on the stage";
  EXPECT_NE(w.Find("DealCaption"), nullptr);
  g.RunFrames(40);  // the cards fly in
  Tap(g, "DealOffer3");
  EXPECT_FALSE(d->Selected(3)) << "the first tap only selects";
  Tap(g, "DealOffer3");
  EXPECT_TRUE(d->Selected(3));
  EXPECT_EQ(d->TakenCount(), 1);
  Tap(g, "WinButton");
  EXPECT_FALSE(d->IsDecided()) << "setting off asks for a second tap";
  Tap(g, "WinButton");
  EXPECT_TRUE(d->IsDecided());
  EXPECT_EQ(g.ps().Money, 10) << "one pick left unused";
}

// A gear taken in the deal flies from its offer's place to the climber's row as the deal ends
// (not from the corner of the screen).
TEST(DealView, ATakenGearFliesFromItsOfferWhenTheDealEnds) {
  ViewsOn views;
  FlowGame g("deal_view_gear_flight");
  ASSERT_TRUE(g.started());
  DealSequence* d = OpenDealOfferings(g);
  ASSERT_NE(d, nullptr);
  g.RunFrames(40);
  int k = -1;
  for (size_t i = 0; i < d->Offers().size(); ++i) {
    if (d->Offers()[i].CategoryType == DealCategory::Gear) k = static_cast<int>(i);
  }
  if (k < 0) GTEST_SKIP() << "no gear among this deal's offers";
  const std::string name = "DealOffer" + std::to_string(k);
  const Gear::Type type = static_cast<Gear::Type>(d->Offers()[static_cast<size_t>(k)].ItemIndex);
  Tap(g, name);
  Tap(g, name);
  ASSERT_TRUE(d->Selected(k));
  const engine::GameObject* offer = g.runner().world().Find(name);
  ASSERT_NE(offer, nullptr);
  const engine::Vec2 from = offer->WorldRect().Center();
  Tap(g, "WinButton");
  Tap(g, "WinButton");
  ASSERT_TRUE(d->IsDecided());
  const OwnedGear* owned = g.ps().Gears.Find(type);
  ASSERT_NE(owned, nullptr);
  EXPECT_NEAR(owned->AddFromPos.x, from.x, 0.5f);
  EXPECT_NEAR(owned->AddFromPos.y, from.y, 0.5f);
  EXPECT_GT(from.x + from.y, 1.0f) << "not the corner";
}

TEST(DealView, OnTheFujiMountainTheCompanionsCardsFlyIntoTheDeck) {
  ViewsOn views;
  FlowGame g("deal_view_fuji");
  ASSERT_TRUE(g.started());
  SkipDealTalks(g.save());
  g.StartClimb("A10");
  ASSERT_TRUE(g.Open(Util::Scenes::GameDeal));
  ASSERT_NE(WaitForDealStep(g, Seq::LastTakeAfter), nullptr);
  g.RunFrames(30);
  engine::World& w = g.runner().world();
  int flying = 0;
  for (UICardButton* c : w.FindObjectsOfType<UICardButton>()) flying += c->object().name() == "UI_CardIntoDeck" ? 1 : 0;
  EXPECT_EQ(flying, 3);
}

}  // namespace
}  // namespace alpenglow
