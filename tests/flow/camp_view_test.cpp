// The camp's widgets driven as a player drives them: one gear button per offer under the names
// scripts tap, a second tap buys the offer it belongs to and only with the stones for it, keys
// move the focus and act, and the rest button carries the rest's text and leaves.
#include <gtest/gtest.h>

#include "battle/player_status.h"
#include "data/gear_enums.h"
#include "deal_camp_fixture.h"
#include "engine/game_object.h"
#include "flow/camp/camp_sequence.h"
#include "flow/camp/views/camp_view.h"
#include "flow/reward/ui_win.h"
#include "ui/hover_help_system.h"
#include "ui/ui_button.h"
#include "ui/ui_gear_button.h"

namespace alpenglow {
namespace {

using testing::FlowGame;

// The camp scene with its view (which only a window builds by itself).
struct CampViewGame {
  explicit CampViewGame(const std::string& name) : g(name) {
    if (!g.started()) return;
    g.AddMountain("T30", 2);
    g.StartClimb("T30");
    g.ps().MHP = 50;
    g.ps().HP = 10;
  }
  CampView* Open() {
    if (!g.Open(Util::Scenes::GameCamp)) return nullptr;
    if (!g.RunUntil([] { return CampSequence::inst() != nullptr; }, 10)) return nullptr;
    CampView& v = g.runner().world().CreateObject("CampView").AddComponent<CampView>();
    g.RunFrames(3);
    return v.Built() ? &v : nullptr;
  }
  FlowGame g;
};

TEST(CampView, OneButtonPerOfferNamedForScriptsAndTheRestText) {
  CampViewGame c("campview_names");
  ASSERT_TRUE(c.g.started());
  CampView* v = c.Open();
  ASSERT_NE(v, nullptr);
  CampSequence* camp = CampSequence::inst();
  ASSERT_EQ(camp->Offers().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = c.g.runner().world().Find("CampGear" + std::to_string(i));
    ASSERT_NE(o, nullptr) << i;
    UIGearButton* b = o->GetComponent<UIGearButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, v->Gear(i));
    EXPECT_EQ(b->GearType(), camp->Offers()[static_cast<size_t>(i)].Type);
    EXPECT_EQ(b->Mode(), UIGearButton::ModeType::Camp);
  }
  ASSERT_NE(c.g.runner().world().Find("CampRest"), nullptr);
  ASSERT_NE(v->RestButton(), nullptr);
  EXPECT_EQ(v->RestButton()->ShownText(), camp->RestText());
  EXPECT_NE(camp->RestText().find("36"), std::string::npos);  // 3 x 12 with 50 life
}

TEST(CampView, TheSecondTapBuysItsOwnOfferOnlyWithTheStonesForIt) {
  struct Case {
    int offer;
    int moneyLess;  // how many stones short of the price
    bool bought;
  };
  const Case cases[] = {{0, 0, true}, {2, 0, true}, {1, 1, false}, {0, 5, false}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(n);
    CampViewGame c("campview_buy_" + std::to_string(n++));
    ASSERT_TRUE(c.g.started());
    CampView* v = c.Open();
    ASSERT_NE(v, nullptr);
    CampSequence* camp = CampSequence::inst();
    const int price = camp->Price(k.offer);
    c.g.ps().Money = price - k.moneyLess;
    c.g.RunFrames(2);  // the buttons read the stones

    v->TapGear(k.offer);  // the first tap only lifts it and shows its help
    c.g.RunFrames(1);
    EXPECT_FALSE(camp->Offers()[static_cast<size_t>(k.offer)].Sold);
    EXPECT_EQ(c.g.ps().Money, price - k.moneyLess);
    EXPECT_EQ(v->Focus(), k.offer);

    v->TapGear(k.offer);
    c.g.RunFrames(2);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(camp->Offers()[static_cast<size_t>(i)].Sold, k.bought && i == k.offer) << i;
    }
    EXPECT_EQ(c.g.ps().Money, k.bought ? 0 : price - k.moneyLess);
    EXPECT_EQ(c.g.ps().Gears.size(), k.bought ? 1u : 0u);
    EXPECT_EQ(v->Gear(k.offer)->mIsSold, k.bought);
    // The rest shrinks with the purchase and the button says so.
    EXPECT_EQ(camp->RestHP(), k.bought ? 24 : 36);
    EXPECT_EQ(v->RestButton()->ShownText(), camp->RestText());
    // A sold offer is not bought twice.
    if (k.bought) {
      c.g.ps().Money = 1000;
      v->TapGear(k.offer);
      v->TapGear(k.offer);
      EXPECT_EQ(c.g.ps().Money, 1000);
    }
  }
}

// A gear's help leaves every offer readable: no gear picture, name or price under it.
TEST(CampView, AGearsHelpCoversNoOffer) {
  CampViewGame c("campview_help");
  ASSERT_TRUE(c.g.started());
  CampView* v = c.Open();
  ASSERT_NE(v, nullptr);
  for (int offer = 0; offer < 3; ++offer) {
    SCOPED_TRACE(offer);
    v->TapGear(offer);  // the first tap lifts it and shows its help
    c.g.RunFrames(2);
    const HoverHelpSystem* help = HoverHelpSystem::Inst();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->content().Visible());
    const engine::Rect shown{help->position().x, help->position().y, help->TotalSize().x, help->TotalSize().y};
    ASSERT_FALSE(help->keep_clear().empty());
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(shown.Intersect(v->Gear(i)->object().WorldRect()).Empty()) << "covers gear " << i;
    }
    for (const engine::Rect& k : help->keep_clear()) EXPECT_TRUE(shown.Intersect(k).Empty());
  }
}

TEST(CampView, KeysWalkTheGearsToTheRestAndEnterRests) {
  CampViewGame c("campview_keys");
  ASSERT_TRUE(c.g.started());
  CampView* v = c.Open();
  ASSERT_NE(v, nullptr);
  CampSequence* camp = CampSequence::inst();
  c.g.ps().Money = 1000;
  c.g.RunFrames(2);
  v->MoveFocus(+1);
  EXPECT_EQ(v->Focus(), 0);
  EXPECT_TRUE(v->Gear(0)->clicked());
  v->Act();  // buys the lifted gear
  c.g.RunFrames(2);
  EXPECT_TRUE(camp->Offers()[0].Sold);
  v->MoveFocus(+1);
  EXPECT_EQ(v->Focus(), 1);  // the sold one is passed over from here on
  v->MoveFocus(+1);
  v->MoveFocus(+1);
  EXPECT_EQ(v->Focus(), v->RestFocus());
  EXPECT_FALSE(v->Gear(2)->clicked());  // the focus left it
  v->MoveFocus(+1);
  EXPECT_EQ(v->Focus(), v->RestFocus());  // the rest is the last stop
  const int hp = c.g.ps().HP;
  // Resting cannot be taken back: the first press only arms the button.
  v->Act();
  EXPECT_TRUE(camp->CanDecideGear());
  EXPECT_TRUE(v->RestButton()->armed());
  EXPECT_EQ(c.g.ps().HP, hp);
  v->Act();
  EXPECT_FALSE(camp->CanDecideGear());
  EXPECT_EQ(c.g.ps().HP, hp + 24);
  c.g.RunFrames(1);
  EXPECT_FALSE(v->RestButton()->interactable());
  // Nothing is sold after resting.
  const int money = c.g.ps().Money;
  v->TapGear(1);
  v->TapGear(1);
  EXPECT_EQ(c.g.ps().Money, money);
}

// The Photo of Two's gift does not bind the camp: while it waits, no other gear is sold (nor shown
// as sold), the rest button is off, and the bought gear's help has closed.
TEST(CampView, WhileTheGiftOfABoughtGearIsOpenNothingElseIsSoldAndThereIsNoRest) {
  CampViewGame c("campview_gift");
  ASSERT_TRUE(c.g.started());
  c.g.save().enabled_gears = {Gear::Type::Photo};
  c.g.save().mountain_cleared.push_back("A06");
  c.g.ps().GainMoney(1000);
  CampView* v = c.Open();
  ASSERT_NE(v, nullptr);
  CampSequence* camp = CampSequence::inst();
  int photo = -1;
  for (size_t i = 0; i < camp->Offers().size(); ++i) {
    if (camp->Offers()[i].Type == Gear::Type::Photo) photo = static_cast<int>(i);
  }
  ASSERT_GE(photo, 0);
  const int other = photo == 0 ? 1 : 0;
  v->TapGear(photo);
  c.g.RunFrames(1);
  v->TapGear(photo);
  c.g.RunFrames(2);
  ASSERT_NE(camp->GiftWindow(), nullptr);
  EXPECT_FALSE(HoverHelpSystem::Inst()->content().Visible());
  EXPECT_FALSE(v->RestButton()->interactable());
  const int money = c.g.ps().Money;
  v->TapGear(other);
  v->TapGear(other);
  c.g.RunFrames(2);
  EXPECT_EQ(c.g.ps().Money, money);
  EXPECT_FALSE(v->Gear(other)->mIsSold);
  EXPECT_FALSE(camp->Offers()[static_cast<size_t>(other)].Sold);

  ASSERT_TRUE(camp->GiftWindow()->Choose("Take:0"));
  c.g.RunFrames(2);
  EXPECT_TRUE(v->RestButton()->interactable());
  v->TapGear(other);
  v->TapGear(other);
  c.g.RunFrames(2);
  EXPECT_TRUE(camp->Offers()[static_cast<size_t>(other)].Sold);
}

}  // namespace
}  // namespace alpenglow
