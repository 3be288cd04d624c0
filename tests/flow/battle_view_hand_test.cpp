// The battle's hand row on a running battle: which slot a tap or a key decides, that nothing is
// decided while a window binds the input, and that the row follows the driver's hand calls.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_fixture.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "flow/battle/views/battle_auto_gear_view.h"
#include "flow/battle/views/battle_hand_view.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/battle/views/battle_view_presentation.h"
#include "flow/companion/views/battle_friend_call_view.h"
#include "ui/hover_help_sender.h"
#include "ui/player_status_panel.h"
#include "ui/ui_mover.h"
#include "ui/hover_help_system.h"
#include "ui/binder.h"
#include "ui/ui_balloon.h"
#include "ui/ui_card_button.h"

namespace alpenglow::testing {
namespace {

class BattleHandViewTest : public BattleTest {
 protected:
  // A battle waiting in its first command phase with the hand Walk, Food, Run, and the row
  // showing it.
  void Ready() {
    StartBattleOrdered({C::Walk, C::Food, C::Run, C::Walk, C::Walk, C::Walk});
    ASSERT_TRUE(ToCommand());
    ASSERT_EQ(ps().CardHand, (std::vector<Card::Type>{C::Walk, C::Food, C::Run}));
    engine::GameObject* ui = Util::GetUIRoot();
    ASSERT_NE(ui, nullptr);
    hand = &BattleHandView::Create(*ui);
    hand->Deal(ps().CardHand);
    Frame();  // the widgets take their touch ids when they start
  }
  void PressKey(const char* name) {
    engine::InputState& in = world->world().input();
    in.PressKey(engine::KeyFromName(name));
    Frame();
    in.ReleaseKey(engine::KeyFromName(name));
    Frame();
  }
  int Decided() const { return PublicData::Inst()->DecidedCard.Index; }

  BattleHandView* hand = nullptr;
};

TEST_F(BattleHandViewTest, TheSecondTapOnASlotDecidesThatSlot) {
  Ready();
  ASSERT_EQ(hand->size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hand->Card(i)->object().name(), "HandCard" + std::to_string(i));
  // A first tap on one card, then two on another: the other one is played.
  hand->Card(0)->Tap();
  EXPECT_EQ(Decided(), -1);
  hand->Card(2)->Tap();
  EXPECT_EQ(Decided(), -1);
  EXPECT_FALSE(hand->Card(0)->flags().Clicked);  // forgotten when the other card was touched
  hand->Card(2)->Tap();
  EXPECT_EQ(Decided(), 2);
  EXPECT_EQ(PublicData::Inst()->DecidedCard.CardType, C::Run);
}

TEST_F(BattleHandViewTest, NumberKeysPickAndEnterDecides) {
  Ready();
  PressKey("3");
  EXPECT_EQ(Decided(), -1);
  ASSERT_TRUE(hand->Card(2)->flags().Clicked);
  PressKey("Return");
  EXPECT_EQ(Decided(), 2);
}

TEST_F(BattleHandViewTest, NumberKeysCountTheCardsShownAfterAnItemWasUsed) {
  Ready();
  // The row follows the driver, as in the battle scene.
  BattleViewPresentation view({}, {}, {}, {});
  view.SetHandWidgets({hand->HandleAs<BattleHandView>(), {}, {}});
  PresentationToken over = FlowPresentation::Install(view.Set());
  // Food (shown second) is used: its slot empties and the row closes up to Walk, Run.
  PressKey("2");
  PressKey("2");
  ASSERT_TRUE(RunUntil([&] { return b().WaitingForCommand(); }));
  ASSERT_EQ(hand->ShownCount(), 2);
  // 2 is the card now shown second, 3 names no card.
  PressKey("2");
  EXPECT_TRUE(hand->Card(2)->flags().Clicked);
  EXPECT_FALSE(hand->Card(0)->flags().Clicked);
  PressKey("3");
  EXPECT_TRUE(hand->Card(2)->flags().Clicked);
  PressKey("1");
  EXPECT_TRUE(hand->Card(0)->flags().Clicked);
  // The arrows walk the shown cards only.
  PressKey("Right");
  EXPECT_TRUE(hand->Card(2)->flags().Clicked);
  PressKey("2");
  EXPECT_EQ(Decided(), 2);
  over.Reset();
}

TEST_F(BattleHandViewTest, TheCompanionsHelpLeavesTheKeysToTheHandAndEscapeClosesIt) {
  Ready();
  // The friend help table the button reads.
  for (HelpTextType t : {HelpTextType::Friend, HelpTextType::FriendMulti, HelpTextType::FriendUsed}) {
    MstHelpEntity h;
    h.Type = t;
    h.Name = h.Name_en = "Call";
    h.Info = h.Info_en = "Calls left {1}";
    data->Help.push_back(h);
  }
  HoverHelpSystem& help = HoverHelpSystem::Create(world->world());
  BattleFriendCallView& call = BattleFriendCallView::Create(*Util::GetUIRoot());
  Frame();
  call.Sender()->OnTap();
  Frame();
  ASSERT_TRUE(help.content().Visible());
  PressKey("Escape");
  EXPECT_FALSE(help.content().Visible());
  // Open again: the number keys still pick cards.
  call.Sender()->OnTap();
  Frame();
  ASSERT_TRUE(help.content().Visible());
  PressKey("3");
  EXPECT_TRUE(hand->Card(2)->flags().Clicked);
  // Escape also puts the selected card back.
  PressKey("Escape");
  EXPECT_FALSE(hand->Card(2)->flags().Clicked);
  EXPECT_FALSE(help.content().Visible());
}

// Help placed at the pointer (the deck pile's, a condition's) never covers the hand's cards: the
// row tells the help window where its cards stand, every card inside, the first one too, and
// takes it back when it goes (the placement itself: HoverHelpLayout tests).
TEST_F(BattleHandViewTest, TheHandRowKeepsPointerHelpOffItsCards) {
  HoverHelpSystem& help = HoverHelpSystem::Create(world->world());
  Ready();
  for (int i = 0; i < 40; ++i) Frame();  // the cards fly in to their places
  ASSERT_EQ(help.keep_clear().size(), 1u);
  const engine::Rect row = help.keep_clear()[0];
  for (int i = 0; i < hand->size(); ++i) {
    const engine::Rect card = hand->Card(i)->object().WorldRect();
    EXPECT_EQ(row.Intersect(card), card) << "card " << i;
  }
  const engine::Vec2 at = KeepClearOf({430.0f, 880.0f}, {300.0f, 200.0f}, help.keep_clear(), engine::kReferenceSize);
  EXPECT_TRUE(engine::Rect(at.x, at.y, 300.0f, 200.0f).Intersect(hand->Card(0)->object().WorldRect()).Empty());
  world->world().Destroy(&hand->object());
  Frame();
  Frame();
  EXPECT_TRUE(help.keep_clear().empty());
}

TEST_F(BattleHandViewTest, NothingIsDecidedWhileAWindowBindsTheInput) {
  Ready();
  engine::GameObject& dialog = world->world().CreateObject("Dialog", Util::GetModalRoot());
  dialog.AddComponent<Binder>();
  hand->Card(2)->Tap();
  hand->Card(2)->Tap();
  PressKey("1");
  PressKey("Return");
  EXPECT_EQ(Decided(), -1);
  // Once the window is gone the same taps play the card.
  world->world().Destroy(&dialog);
  Frame();
  hand->Card(2)->Tap();
  hand->Card(2)->Tap();
  EXPECT_EQ(Decided(), 2);
}

TEST_F(BattleHandViewTest, TheRowFollowsTheDriversHandCalls) {
  Ready();
  BattleViewPresentation view({}, {}, {}, {});
  view.SetHandWidgets({hand->HandleAs<BattleHandView>(), {}, {}});
  view.HandSlotChanged(1, C::Run);  // a refilled slot shows its new card
  EXPECT_EQ(hand->Card(1)->CardType(), C::Run);
  view.HandSlotChanged(3, C::Breath);  // one past the end: a new slot
  ASSERT_EQ(hand->size(), 4);
  EXPECT_EQ(hand->Card(3)->object().name(), "HandCard3");
  view.HandSlotAway(0, true);  // a used item's slot stays, empty
  EXPECT_EQ(hand->size(), 4);
  EXPECT_EQ(hand->ShownCount(), 3);
  EXPECT_EQ(world->world().Find("HandCard0"), nullptr);
  view.HandSlotChanged(0, C::Walk);  // and shows a card again when refilled
  EXPECT_EQ(hand->ShownCount(), 4);
  view.HandDealt({C::ZigZag, C::Walk});
  ASSERT_EQ(hand->size(), 2);
  EXPECT_EQ(hand->Card(0)->CardType(), C::ZigZag);
  view.HandAway();
  EXPECT_EQ(hand->size(), 0);
  Frame();
  EXPECT_EQ(world->world().Find("HandCard0"), nullptr);
}

TEST_F(BattleHandViewTest, ThePlayedCardsGuardHopsUpFromWhereTheCardStood) {
  Ready();
  UIPlayerStatus& panel = UIPlayerStatus::Create(*Util::GetUIRoot(), {20.0f, 360.0f}, {20.0f, 300.0f});
  BattleViewPresentation view({}, panel.HandleAs<UIPlayerStatus>(), {}, {});
  view.SetHandWidgets({hand->HandleAs<BattleHandView>(), {}, {}});
  const engine::Vec2 card = hand->Card(2)->object().WorldRect().Center();
  const engine::Vec2 home = UIPlayerStatus::kGuardRect.Center();
  // As the driver plays an attack card: the hand goes first, then the action shows its guard.
  PublicData::Inst()->DecidedCard.Set(2, C::Run);
  view.HandAway();
  view.PlayerGuard();
  ASSERT_TRUE(panel.guard_hop()->running());
  Frame();
  const engine::Vec2 at = panel.guard_root()->WorldPosition();
  EXPECT_LT(std::abs(at.x - card.x), std::abs(at.x - home.x)) << "starts at the card";
  // A later guard without a played card (an item's) shows in place.
  Frames(40);
  view.PlayerGuard();
  EXPECT_FALSE(panel.guard_hop()->running());
}

TEST_F(BattleHandViewTest, ThePagesOfATutorialKeepTheKeysFromTheHand) {
  // A page whose record has no balloon text still waits for its reader.
  MstTutorialEntity page;
  page.Label = "Tutorial_0_0";
  page.Text = "NoSuchText";
  data->Tutorial.push_back(page);
  StartBattleOrdered({C::Walk, C::Food, C::Run, C::Walk, C::Walk, C::Walk});
  save().game_flags.clear();
  ASSERT_TRUE(RunUntil([&] { return b().Tutorial() != nullptr; }));
  hand = &BattleHandView::Create(*Util::GetUIRoot());
  hand->Deal(ps().CardHand);
  Frame();
  PressKey("3");
  EXPECT_FALSE(hand->Card(2)->flags().Clicked);  // the page has the keys
  ASSERT_NE(b().Tutorial(), nullptr);
  EXPECT_EQ(b().Tutorial()->state(), BattleTutorialPage::State::Wait);
  PressKey("Return");  // read: the page goes
  ASSERT_TRUE(ToCommand());
  EXPECT_EQ(b().Tutorial(), nullptr);
  PressKey("3");
  EXPECT_TRUE(hand->Card(2)->flags().Clicked);
}

TEST_F(BattleHandViewTest, OnlyATapOnTheBalloonTurnsATutorialPage) {
  MstTutorialEntity page;
  page.Label = "Tutorial_0_0";
  page.Text = "TutTap";
  page.WinX = 960;
  page.WinY = 600;
  data->Tutorial.push_back(page);
  Text("TutTap_0", "Tap a card twice to play it.");
  Text("TutTap_1", "The second page.");
  StartBattleOrdered({C::Walk, C::Food, C::Run, C::Walk, C::Walk, C::Walk});
  save().game_flags.clear();
  ASSERT_TRUE(RunUntil([&] { return b().Tutorial() != nullptr && b().Tutorial()->balloon_widget() != nullptr; }));
  hand = &BattleHandView::Create(*Util::GetUIRoot());
  hand->Deal(ps().CardHand);
  UIBalloon* balloon = b().Tutorial()->balloon_widget();
  ASSERT_TRUE(RunUntil([&] { return balloon->state() == UIBalloon::State::Messaging; }));
  engine::InputState& in = world->world().input();
  auto tapAt = [&](engine::Vec2 p) {
    in.MovePointer(p);
    in.PressPointer();
    Frame();
    in.ReleasePointer();
    Frame();
  };
  const engine::Vec2 card = hand->Card(0)->object().WorldRect().Center();
  ASSERT_FALSE(balloon->WindowRect().Contains(card));
  tapAt(card);  // still typing: the tap shows the whole page
  EXPECT_EQ(balloon->shown(), balloon->page());
  for (int i = 0; i < 3; ++i) tapAt(card);  // read, but a tap meant for a card turns nothing
  EXPECT_EQ(balloon->state(), UIBalloon::State::Messaging);
  EXPECT_EQ(balloon->page(), "Tap a card twice to play it.");
  EXPECT_FALSE(hand->Card(0)->flags().Clicked);
  tapAt(balloon->WindowRect().Center());
  EXPECT_EQ(balloon->state(), UIBalloon::State::Change);
  ASSERT_TRUE(RunUntil([&] { return balloon->state() == UIBalloon::State::Messaging; }));
  EXPECT_EQ(balloon->page(), "The second page.");
  // Scripts find the page's turn where a player taps it, once the page is typed out.
  const engine::GameObject* next = world->world().Find("TutorialNext");
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(balloon->WindowRect().Contains(next->WorldRect().Center())) << "still typing";
  PressKey("Return");  // the whole page
  EXPECT_TRUE(balloon->WindowRect().Contains(next->WorldRect().Center()));
  PressKey("Return");  // turned: the last page closes
  ASSERT_TRUE(ToCommand());
  EXPECT_EQ(b().Tutorial(), nullptr);
}

TEST_F(BattleHandViewTest, TheAutoGearRowKeepsTheOldestFirst) {
  Ready();
  BattleViewPresentation view({}, {}, {}, {});
  BattleViewPresentation::HandWidgets w;
  BattleAutoGearView& row = BattleAutoGearView::Create(*Util::GetUIRoot());
  w.autoGears = row.HandleAs<BattleAutoGearView>();
  view.SetHandWidgets(w);
  using A = AutoGearType;
  view.AutoGear("Built", A::Walker);
  view.AutoGear("Built", A::Charger);
  view.AutoGear("Turn", A::None);
  ASSERT_EQ(row.size(), 2);
  view.AutoGear("Released", A::Walker);  // the oldest goes
  ASSERT_EQ(row.size(), 1);
  EXPECT_EQ(row.TypeAt(0), A::Charger);
  view.AutoGear("Cleared", A::None);
  EXPECT_EQ(row.size(), 0);
}

TEST(BattleHandLayout, EveryHandStaysInsideItsAreaInOrder) {
  const engine::Rect area = BattleHandView::kArea;
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(std::to_string(n) + " cards");
    const float s = BattleHandView::CardScale(n);
    EXPECT_LE(s, 1.0f);
    EXPECT_GE(s, BattleHandView::kMinCardScale);
    const float w = UICardButton::kSize.x * s, h = UICardButton::kSize.y * s;
    float last = -1.0f;
    for (int i = 0; i < n; ++i) {
      const engine::Vec2 p = BattleHandView::SlotPosition(i, n);
      EXPECT_GE(p.x - w * 0.5f, area.x - 0.01f);
      EXPECT_LE(p.x + w * 0.5f, area.x + area.w + 0.01f);
      EXPECT_GE(p.y - h * 0.5f, area.y);
      EXPECT_LE(p.y + h * 0.5f, area.y + area.h);
      EXPECT_GT(p.x, last);
      last = p.x;
    }
  }
}

TEST(BattleTutorialBalloon, WindowsStayInsideTheirBand) {
  const engine::Rect band = BattleTutorialPage::kBalloonBand;
  struct Case {
    const char* name;
    engine::Vec2 tip, window;
    engine::Rect expected;  // the window's rectangle
  };
  const float tail = 36.0f;
  const Case cases[] = {
      {"inside stays", {960, 600}, {400, 100}, {860, 600 - tail - 100, 400, 100}},
      {"above comes down", {960, 300}, {400, 100}, {860, band.y, 400, 100}},
      {"below goes up", {960, 1000}, {400, 100}, {860, band.y + band.h - 100, 400, 100}},
      {"off the right moves left", {1800, 600}, {800, 100}, {band.x + band.w - 800, 600 - tail - 100, 800, 100}},
      {"off the left moves right", {10, 600}, {400, 100}, {band.x, 600 - tail - 100, 400, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vec2 tip = BattleTutorialPage::PlaceBalloon(c.tip, c.window, band);
    EXPECT_FLOAT_EQ(tip.x - c.window.x * 0.25f, c.expected.x);
    EXPECT_FLOAT_EQ(tip.y - tail - c.window.y, c.expected.y);
  }
}

}  // namespace
}  // namespace alpenglow::testing
