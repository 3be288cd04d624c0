// The choice windows as a player meets them in a window: card and gear widgets named for
// scripts, taps and keys reaching the right offer through the window, the deal's check marks,
// the button's text and a layout that stays on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "flow/reward/ui_win.h"
#include "flow/reward/views/ui_win_view.h"
#include "ui/hover_help_system.h"
#include "ui/touch_input_system.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "../ui/ui_fixture.h"

namespace alpenglow {
namespace {

using C = Card::Type;
constexpr float kWinViewFrame = 1.0f / 60.0f;

class WinViewTest : public testing::WidgetTest {
 protected:
  WinViewTest() {
    ForceFlowWindowViews(true);
    UICardButton::Hooks().PlaySe = [](const std::string&) {};
    for (C c : {C::Walk, C::Run, C::ZigZag, C::Ale}) Card(c, 3, 1);
    MstGearEntity bell;
    bell.Type = Gear::Type::Bell;
    bell.Name = bell.Name_en = "Bell";
    data->Gear.push_back(bell);
  }
  ~WinViewTest() override {
    world.reset();  // before the hooks it reaches
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(kWinViewFrame);
  }
  void Key(const std::string& name) {
    world->input().PressKey(engine::KeyFromName(name));
    Frames(1);
    world->input().ReleaseKey(engine::KeyFromName(name));
    Frames(1);
  }
  void TapAt(engine::Vec2 p) {
    engine::InputState& in = world->input();
    in.MovePointer(p);
    Frames(1);
    in.PressPointer();
    Frames(1);
    in.ReleasePointer();
    Frames(1);
  }
  void TapObject(const std::string& name) {
    engine::GameObject* o = world->Find(name);
    ASSERT_NE(o, nullptr) << name;
    TapAt(o->WorldRect().Center());
  }
  UIWinView* View(UIWin* w) { return w->object().GetComponent<UIWinView>(); }

  // The companion's gift reports the card it gave; nothing else is needed to see which offer a
  // tap reached.
  UIWin* Gift(const std::vector<C>& cards) {
    UIWin* w = UIWin::Create(*world);
    w->SetupFriend(cards, [this](C c) { given.push_back(c); });
    Frames(40);  // the cards have flown in
    return w;
  }
  // A deal whose own rule takes up to `limit` offers.
  UIWin* Deal(int limit) {
    taken.assign(4, false);
    UIWin* w = UIWin::Create(*world);
    std::vector<DealOffer> offers{{DealCategory::Card, static_cast<int>(C::Walk)},
                                  {DealCategory::Gear, static_cast<int>(Gear::Type::Bell)},
                                  {DealCategory::Card, static_cast<int>(C::Run)},
                                  {DealCategory::Card, static_cast<int>(C::Ale)}};
    w->SetupDeal(
        offers, limit,
        [this, limit](int i) {
          selects.push_back(i);
          int n = 0;
          for (bool t : taken) n += t ? 1 : 0;
          if (taken[static_cast<size_t>(i)] || n < limit) taken[static_cast<size_t>(i)] = !taken[static_cast<size_t>(i)];
        },
        [this] { ++departures; }, [this](int i) { return taken[static_cast<size_t>(i)]; });
    Frames(40);
    return w;
  }

  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  std::vector<C> given;
  std::vector<bool> taken;
  std::vector<int> selects;
  int departures = 0;
};

TEST_F(WinViewTest, EveryKindShowsItsItemsAsWidgetsNamedForScripts) {
  struct Case {
    UIWin::Kind kind;
    const char* first;
    UICardButton::ModeType mode;
  };
  for (const Case& k : {Case{UIWin::Kind::Win, "WinCard0", UICardButton::ModeType::Get},
                        Case{UIWin::Kind::Friend, "WinCard0", UICardButton::ModeType::GetImmediate},
                        Case{UIWin::Kind::Deal, "DealOffer0", UICardButton::ModeType::Hold}}) {
    world = std::make_unique<engine::World>();
    UIWin* w = nullptr;
    if (k.kind == UIWin::Kind::Deal) {
      w = Deal(2);
    } else if (k.kind == UIWin::Kind::Friend) {
      w = Gift({C::Walk, C::Run, C::ZigZag});
    } else {
      w = UIWin::Create(*world);
      w->SetupWin({C::Walk, C::Run, C::ZigZag}, [] {});
    }
    SCOPED_TRACE(k.first);
    UIWinView* v = View(w);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->item_count(), static_cast<int>(w->Items().size()));
    engine::GameObject* first = world->Find(k.first);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetComponent<UICardButton>(), nullptr);
    EXPECT_EQ(first->GetComponent<UICardButton>()->Mode(), k.mode);
    EXPECT_NE(world->Find("WinButton"), nullptr);
    // The view stands in for the stand-in buttons of a screenless window.
    EXPECT_EQ(world->Find("WinItem0"), nullptr);
  }
  EXPECT_NE(world->Find("DealOffer1")->GetComponent<UIGearButton>(), nullptr) << "the deal's gear is a gear button";
}

TEST_F(WinViewTest, TheFirstTapOnACardOnlySelectsAndTheSecondTakesThatCard) {
  UIWin* w = Gift({C::Walk, C::Run, C::ZigZag});
  TapObject("WinCard2");
  EXPECT_TRUE(given.empty());
  EXPECT_EQ(w->focused(), 2);
  EXPECT_TRUE(View(w)->Card(2)->flags().Clicked) << "selected: lifted, with its help";
  TapObject("WinCard0");  // another card moves the selection
  EXPECT_FALSE(View(w)->Card(2)->flags().Clicked);
  TapObject("WinCard0");
  EXPECT_EQ(given, std::vector<C>{C::Walk});
}

TEST_F(WinViewTest, TheRewardsSecondTapSendsTheCardToTheDeckAndEndsTheChoice) {
  UIWin* w = UIWin::Create(*world);
  int declined = 0;
  w->SetupWin({C::Walk, C::Run, C::ZigZag}, [&] { ++declined; });
  Frames(40);
  TapObject("WinCard1");
  EXPECT_FALSE(w->Choices().empty());
  TapObject("WinCard1");
  EXPECT_TRUE(w->Choices().empty()) << "picked: nothing more to choose";
  EXPECT_FALSE(View(w)->Card(1)->accepts_input()) << "the card flies to the deck";
  EXPECT_NE(world->Find("UI_CardMove_Deck"), nullptr);
  EXPECT_EQ(declined, 0);
}

TEST_F(WinViewTest, CheckMarksFollowTheTakenOffers) {
  UIWin* w = Deal(1);
  UIWinView* v = View(w);
  TapObject("DealOffer0");
  EXPECT_TRUE(selects.empty()) << "a first tap takes nothing";
  TapObject("DealOffer0");
  EXPECT_EQ(selects, std::vector<int>{0});
  Frames(1);
  EXPECT_TRUE(v->Card(0)->ShowChecked);
  // The deal is full: the gear's acting tap reaches the deal, which refuses it.
  TapObject("DealOffer1");
  TapObject("DealOffer1");
  EXPECT_EQ(selects, (std::vector<int>{0, 1}));
  EXPECT_FALSE(v->Gear(1)->checked());
  // Putting the card back takes two taps again (its flags were cleared by the take).
  TapObject("DealOffer0");
  TapObject("DealOffer0");
  Frames(1);
  EXPECT_FALSE(taken[0]);
  EXPECT_FALSE(v->Card(0)->ShowChecked);
  // The card took the focus from the gear, so the gear counts its two taps afresh.
  TapObject("DealOffer1");
  EXPECT_FALSE(taken[1]);
  TapObject("DealOffer1");
  EXPECT_TRUE(taken[1]);
  EXPECT_TRUE(v->Gear(1)->checked()) << "now there is room";
  EXPECT_EQ(departures, 0);
}

TEST_F(WinViewTest, KeysMoveTheFocusAndAct) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<C> given;
    bool closed;  // the button was pressed
  };
  const Case cases[] = {
      {"right_then_enter_twice", {"Right", "Return", "Return"}, {C::Walk}, false},
      {"number_twice", {"2", "2"}, {C::Run}, false},
      {"walk_right_then_space", {"Right", "Right", "Space"}, {C::Run}, false},
      // The button (a decline) asks for a second press.
      {"left_from_nothing_is_the_button", {"Left", "Return", "Return"}, {}, true},
      {"the_button_once_only_arms", {"Left", "Return"}, {}, false},
      {"escape_declines_the_gift", {"Escape", "Escape"}, {}, true},
      {"escape_once_only_arms", {"Escape"}, {}, false},
      {"enter_without_focus_does_nothing", {"Return"}, {}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    world = std::make_unique<engine::World>();
    TouchInputSystem::Inst().Clear();
    given.clear();
    UIWin* w = Gift({C::Walk, C::Run, C::ZigZag});
    engine::Handle<UIWin> h = w->HandleAs<UIWin>();
    for (const std::string& key : k.keys) Key(key);
    EXPECT_EQ(given, k.given);
    EXPECT_EQ(h.Get() == nullptr, k.closed || !k.given.empty());
  }
}

TEST_F(WinViewTest, EscapeDeclinesTheRewardButNeverDepartsTheDeal) {
  UIWin* w = UIWin::Create(*world);
  int declined = 0;
  w->SetupWin({C::Walk, C::Run}, [&] { ++declined; });
  Frames(2);
  Key("Escape");
  EXPECT_EQ(declined, 0) << "the first press only asks again";
  Key("Escape");
  EXPECT_EQ(declined, 1);
  world = std::make_unique<engine::World>();
  Deal(2);
  Key("Escape");
  EXPECT_EQ(departures, 0);
  TapObject("DealOffer2");
  TapObject("DealOffer2");
  ASSERT_TRUE(taken[2]);
  Key("Left");  // the button
  Key("Return");
  EXPECT_EQ(departures, 0);
  Key("Return");
  EXPECT_EQ(departures, 1);
  EXPECT_NE(world->Find("UI_CardMove_Deck"), nullptr) << "the taken card flies to the deck";
}

TEST_F(WinViewTest, TheButtonShowsTheTextTheWindowWasGiven) {
  UIWin* w = Deal(2);
  w->SetBtnText("Set off", "+20");
  ASSERT_NE(w->Button(), nullptr);
  EXPECT_EQ(w->Button()->ShownText(), "Set off");
  EXPECT_EQ(w->bonus_text(), "+20");
}

// An offer's help (the reward's card, the deal's gear) never covers the window it is offered in:
// its title and the other offers' names stay readable. The window asks only while it is open.
TEST_F(WinViewTest, AnOffersHelpStandsClearOfItsWindow) {
  Card(C::ZigZag).Prevent = 1;  // a term for the card's help to explain
  MstHelpEntity term;
  term.Type = HelpTextType::Prevent;
  term.Name = term.Name_en = "Prevent";
  term.Info = term.Info_en = "The next hazard does nothing.";
  data->Help.push_back(term);
  struct Case {
    const char* name;
    UIWin::Kind kind;
    const char* offer;
  };
  for (const Case& k : {Case{"the reward's card", UIWin::Kind::Win, "WinCard2"},
                        Case{"the deal's gear", UIWin::Kind::Deal, "DealOffer1"}}) {
    SCOPED_TRACE(k.name);
    world = std::make_unique<engine::World>();
    TouchInputSystem::Inst().Clear();
    HoverHelpSystem& help = HoverHelpSystem::Create(*world);
    UIWin* w = nullptr;
    if (k.kind == UIWin::Kind::Deal) {
      w = Deal(2);
    } else {
      w = UIWin::Create(*world);
      w->SetupWin({C::Walk, C::Run, C::ZigZag}, [] {});
      Frames(40);
    }
    TapObject(k.offer);  // selects it: lifted, explaining itself
    Frames(2);
    ASSERT_TRUE(help.content().Visible());
    const engine::Rect window = w->object().WorldRect();
    const engine::Rect shown{help.position().x, help.position().y, help.TotalSize().x, help.TotalSize().y};
    EXPECT_TRUE(shown.Intersect(window).Empty()) << "help at " << shown.x << "," << shown.y;
    EXPECT_TRUE(engine::kReferenceScreen.Intersect(shown) == shown) << "on screen";
    world->Destroy(&w->object());
    Frames(2);
    EXPECT_TRUE(help.keep_clear().empty()) << "a closed window keeps nothing clear";
  }
}

TEST(WinViewLayout, RowsFitTheirWindowAndTheRewardStaysOnScreen) {
  for (UIWin::Kind kind : {UIWin::Kind::Win, UIWin::Kind::Deal}) {
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(std::to_string(n));
      const WinViewLayout l = MakeWinViewLayout(kind, n);
      ASSERT_EQ(static_cast<int>(l.Items.size()), n);
      const float half = UICardButton::kSize.x * l.CardScale * 0.5f;
      EXPECT_GE(l.Items.front().x - half, 0.0f);
      EXPECT_LE(l.Items.back().x + half, l.Size.x);
      for (int i = 1; i < n; ++i) EXPECT_GE(l.Items[i].x - l.Items[i - 1].x, 2.0f * half) << "no overlap";
      // The battle moves the reward right of the climber.
      const float right = engine::kReferenceCentre.x + l.Size.x * 0.5f + (kind == UIWin::Kind::Win ? UIWin::kWinOffsetX : 0.0f);
      if (n <= 5) {
        EXPECT_LE(right, engine::kReferenceWidth);
      }
    }
  }
}

}  // namespace
}  // namespace alpenglow

namespace alpenglow {
namespace {

// A screenless window builds stand-in buttons for a pointer; in a world only ever answered
// through choices (the simulator) it builds none, and answers the same choices the same way.
TEST(ChoicesOnlyWin, BuildsNoWidgetsAndAnswersTheSameChoices) {
  ForceFlowWindowViews(false);
  for (const bool choicesOnly : {false, true}) {
    SCOPED_TRACE(choicesOnly ? "choices only" : "stand-in buttons");
    engine::World world;
    world.SetChoicesOnly(choicesOnly);
    int declined = 0;
    UIWin* w = UIWin::Create(world);
    w->SetupWin({C::Walk, C::Run, C::ZigZag}, [&] { ++declined; });
    EXPECT_EQ(w->object().children().empty(), choicesOnly);
    EXPECT_EQ(w->Button() == nullptr, choicesOnly);
    EXPECT_EQ(w->Choices(), (std::vector<std::string>{"Take:0", "Take:1", "Take:2", "Button"}));
    EXPECT_TRUE(w->HasButton());
    EXPECT_TRUE(w->Choose("Button"));
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(w->HasButton());
    EXPECT_TRUE(w->Choices().empty());
    EXPECT_FALSE(w->Choose("Button"));
  }
  ForceFlowWindowViews(std::nullopt);
}

}  // namespace
}  // namespace alpenglow
