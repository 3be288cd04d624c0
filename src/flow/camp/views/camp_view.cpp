/*
 * Shows the camp's shop and turns taps and keys into calls on CampSequence. Update finds the
 * running camp through inst(), builds the widgets once, then refreshes them from the camp's state
 * on every update before it reads any key. mGears, mSoldShown and mNames run parallel to the
 * camp's offers. mFocus is an index into the gears, RestFocus() for the rest button after them, or
 * -1 for nothing. The widgets' callbacks hold the camp by handle, so a press does nothing once the
 * camp is gone.
 */
#include "flow/camp/views/camp_view.h"

#include <algorithm>

#include "battle/player_status.h"
#include "data/db.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/camp/camp_sequence.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
#include "ui/player_status_panel.h"
#include "ui/ui_button.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_style.h"

namespace alpenglow {

namespace {

constexpr engine::Color kShade{18, 16, 30, 190};
constexpr engine::Color kFocusGlow{255, 196, 92, 255};

bool KeyDown(const engine::InputState& in, const char* name) { return in.key_down(name); }

}  // namespace

UIGearButton* CampView::Gear(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(mGears.size())) return nullptr;
  return mGears[static_cast<size_t>(iIndex)].Get();
}

// Centres the row whatever its length: three offers sit at one spacing left, the centre and one
// spacing right, two offers at half a spacing to either side.
float CampView::OfferX(int iIndex) const {
  const float n = static_cast<float>(mGears.size());
  return engine::kReferenceCentre.x + (static_cast<float>(iIndex) - (n - 1.0f) * 0.5f) * kOfferSpacing;
}

void CampView::Build(CampSequence& iCamp) {
  // Set before the root is looked up, so without an interface root the build is not tried again on
  // every update; the gear list stays empty and Draw still shows the caption.
  mBuilt = true;
  engine::World& w = world();
  engine::GameObject* ui = Util::GetUIRoot();
  if (ui == nullptr) return;
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(w);

  UIPlayerStatus& panel = UIPlayerStatus::Create(*ui, {24.0f, 24.0f}, {1880.0f, 60.0f});
  panel.SetCampAddMHP(iCamp.AddMHP);
  panel.UpdateGears();
  mPanel = panel.HandleAs<UIPlayerStatus>();

  const std::vector<CampSequence::GearOffer>& offers = iCamp.Offers();
  // Sized before the loop, because the handles are stored by index and OfferX needs the full
  // count.
  mGears.assign(offers.size(), {});
  mSoldShown.assign(offers.size(), false);
  mNames.clear();
  for (size_t i = 0; i < offers.size(); ++i) {
    const int index = static_cast<int>(i);
    UIGearButton& b = UIGearButton::Create(*ui, offers[i].Type, UIGearButton::ModeType::Camp, {0.0f, kOfferY}, index);
    b.object().SetName("CampGear" + std::to_string(i));
    b.object().SetPivot({0.5f, 0.5f});
    engine::Handle<CampSequence> camp = iCamp.HandleAs<CampSequence>();
    // Not while a window the last gear opened waits for its answer (the gift does not bind).
    b.CanDecideGear = [camp] { return camp.Get() != nullptr && camp->CanDecideGear() && !camp->Waiting(); };
    // The result of BuyGear can be dropped here: Refresh reads the outcome from the widget's sold
    // flag and the camp's state.
    b.DecideGear = [camp, index](UIGearButton&) {
      if (CampSequence* c = camp.Get()) c->BuyGear(index);
    };
    iCamp.AttachOfferButton(index, b.object());
    mGears[i] = b.HandleAs<UIGearButton>();
    const MstGearEntity* g = DB::Gear(offers[i].Type);
    mNames.push_back(g != nullptr ? g->GetName() : EnumName(offers[i].Type));
  }
  for (size_t i = 0; i < mGears.size(); ++i) mGears[i]->object().SetLocalPosition({OfferX(static_cast<int>(i)), kOfferY});

  engine::Handle<CampSequence> camp = iCamp.HandleAs<CampSequence>();
  // The label starts empty; the Refresh at the end of Build fills it in. The CanDecideGear test
  // keeps a press after resting away from Choose, which would log a warning.
  UIButton& rest = UIButton::Create(*ui, "CampRest", "", {engine::kReferenceCentre.x, kRestY}, {1040.0f, 112.0f}, [camp] {
    if (CampSequence* c = camp.Get(); c != nullptr && c->CanDecideGear()) c->Choose("Rest");
  });
  // Resting closes the shop for good: a second press confirms.
  rest.SetNeedsConfirm(true);
  mRest = rest.HandleAs<UIButton>();
  // Now and then the climber stretches by the fire.
  if (!iCamp.StretchMotion().empty()) {
    if (presentation::Stage* stage = presentation::Stage::Inst(); stage != nullptr && stage->Climber() != nullptr) {
      stage->Climber()->Play(iCamp.StretchMotion());
    }
  }
  Refresh(iCamp);
}

void CampView::Refresh(CampSequence& iCamp) {
  if (UIButton* r = mRest.Get()) {
    // Falls back to the text key, so a missing text still leaves something readable on the button.
    r->SetLiteral(iCamp.RestText().empty() ? iCamp.RestTextKey() : iCamp.RestText());
    r->SetInteractable(iCamp.CanDecideGear() && !iCamp.Waiting());
  }
  if (UIPlayerStatus* p = mPanel.Get()) p->SetCampAddMHP(iCamp.AddMHP);
  // After resting nothing is for sale any more.
  bool bought = false;
  for (size_t i = 0; i < mGears.size(); ++i) {
    UIGearButton* g = mGears[i].Get();
    if (g == nullptr) continue;
    g->object().SetHitTarget(!g->mIsSold && iCamp.CanDecideGear() && !iCamp.Waiting());
    // mSoldShown makes this run once per gear, at the first refresh after its sale; otherwise the
    // panel's gear row would be rebuilt on every update.
    if (g->mIsSold && !mSoldShown[i]) {
      // A bought gear settles back and lets its help go; it now sits in the climber's row.
      mSoldShown[i] = true;
      g->PointerExit();
      bought = true;
    }
  }
  if (bought) {
    if (UIPlayerStatus* p = mPanel.Get()) p->UpdateGears();
    // The cheering comes from the director (the camp's Camp_CreateGear event).
    if (mFocus >= 0 && mFocus < RestFocus()) mFocus = -1;
  }
  // The pointer's first tap is the focus too.
  for (size_t i = 0; i < mGears.size(); ++i) {
    if (UIGearButton* g = mGears[i].Get(); g != nullptr && g->clicked()) mFocus = static_cast<int>(i);
  }
  // A gear keeps the focus only while it is lifted. When it is put down by other means, the keys
  // start afresh.
  if (mFocus >= 0 && mFocus < RestFocus()) {
    UIGearButton* g = Gear(mFocus);
    if (g == nullptr || !g->clicked()) mFocus = -1;
  }
}

void CampView::TapGear(int iIndex) {
  UIGearButton* g = Gear(iIndex);
  if (g == nullptr || g->mIsSold) return;
  mFocus = iIndex;
  g->Click();
}

void CampView::MoveFocus(int iStep) {
  // With three gears RestFocus() is 3 and n is 4. Without a focus, Right starts at gear 0 and Left
  // at 3, the rest button.
  const int n = RestFocus() + 1;
  int next = mFocus < 0 ? (iStep > 0 ? 0 : n - 1) : mFocus + iStep;
  // Sold gears are passed over.
  while (next >= 0 && next < RestFocus() && (Gear(next) == nullptr || Gear(next)->mIsSold)) next += iStep;
  // The focus stops at the ends and does not wrap. From gear 1 with gear 0 sold, Left runs on to
  // -1, so the focus stays on gear 1.
  if (next < 0 || next >= n || next == mFocus) return;
  // Gear() gives null for -1 and for the rest button, so there is nothing to put down when the
  // focus comes from either.
  if (UIGearButton* old = Gear(mFocus)) old->PointerExit();
  mFocus = next;
  // The rest button has no help: the gear's goes at once.
  if (next == RestFocus()) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  }
  // The first click lifts a gear and the second buys it, so a gear that is already lifted is not
  // clicked again: moving the focus must not buy.
  if (UIGearButton* g = Gear(next); g != nullptr && !g->clicked()) g->Click();
}

void CampView::Act() {
  if (mFocus == RestFocus()) {
    // The button was set to need confirmation, so one press of the key is not enough to rest.
    if (UIButton* r = mRest.Get()) r->Click();
    return;
  }
  // Only a lifted gear is clicked, which makes this the buying click. With no focus Gear() is null
  // and the key does nothing.
  if (UIGearButton* g = Gear(mFocus); g != nullptr && g->clicked()) g->Click();
}

void CampView::Update() {
  CampSequence* camp = CampSequence::inst();
  if (camp == nullptr) return;
  // Build and Refresh run before the modal test, so the widgets keep up with the camp while a
  // window is open; just the help placement and the keys are held back.
  if (!mBuilt) Build(*camp);
  Refresh(*camp);
  if (Util::IsModal()) return;
  // A gear's help keeps off the offers, so it never covers another gear's price or name.
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->KeepClear(ShopRect());
  if (!camp->CanDecideGear()) return;
  const engine::InputState& in = input();
  // The digits reach the first nine gears; later ones need the arrows or the pointer. The return
  // after a tap keeps one update to a single gear.
  for (int i = 0; i < static_cast<int>(mGears.size()) && i < 9; ++i) {
    const std::string digit = std::to_string(i + 1);
    if (in.key_down(digit) || in.key_down("Keypad " + digit)) {
      TapGear(i);
      return;
    }
  }
  if (KeyDown(in, "Left")) MoveFocus(-1);
  if (KeyDown(in, "Right")) MoveFocus(+1);
  if (KeyDown(in, "Return") || KeyDown(in, "Space") || KeyDown(in, "Keypad Enter")) Act();
}

engine::Rect CampView::ShopRect() const {
  if (mGears.empty()) return {};
  // The extra 60 leaves 30 on either side of the row. The height runs from 215 above kOfferY to
  // 235 below it, which takes in the title and the names.
  const float w = static_cast<float>(mGears.size()) * kOfferSpacing + 60.0f;
  return {engine::kReferenceCentre.x - w * 0.5f, kOfferY - 215.0f, w, 450.0f};
}

void CampView::Draw(engine::DrawContext& c) {
  if (!mBuilt || c.text == nullptr) return;
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  const int n = static_cast<int>(mGears.size());

  // The caption of the place.
  const engine::Rect caption{engine::kReferenceCentre.x - 230.0f, 22.0f, 460.0f, 86.0f};
  r.FillRoundedRect(caption, 40.0f, kShade.Faded(a));
  r.DrawRoundedRect(caption, 40.0f, ui_style::kAccent.Faded(a), 3.0f);
  engine::TextDrawOptions t;
  t.size = 50;
  t.bold = true;
  t.color = engine::Color::White();
  t.alpha = a;
  t.align = engine::TextAlign::Center;
  t.pivot = {0.5f, 0.5f};
  c.text->Draw(r, DB::Text(CampSequence::kCaptionKey), caption.Center(), t);

  // The gear shop: a shade behind the offers, its title, and every gear's name under it.
  if (n > 0) {
    const engine::Rect shop = ShopRect();
    r.FillRoundedRect(shop, 32.0f, kShade.Faded(a));
    t.size = ui_style::kTitleSize;
    c.text->Draw(r, DB::Text(CampSequence::kTitleKey), {engine::kReferenceCentre.x, shop.y + 48.0f}, t);
    // The same options serve caption, title and names, so alignment and alpha carry over; what is
    // changed here holds for all the names below.
    t.size = 28;
    t.bold = false;
    t.max_width = kOfferSpacing - 30.0f;
    t.pivot = {0.5f, 0.0f};
    const CampSequence* camp = CampSequence::inst();
    const PlayerStatus* ps = PublicData::Inst() != nullptr ? &PublicData::Inst()->GetPlayerStatus() : nullptr;
    for (int i = 0; i < n && i < static_cast<int>(mNames.size()); ++i) {
      const UIGearButton* g = Gear(i);
      // A sold gear keeps its white name whatever money is left. The others are compared with the
      // current price, so a purchase can turn the remaining names grey at once.
      const bool canPay = g != nullptr && (g->mIsSold || (ps != nullptr && camp != nullptr && ps->Money >= camp->Price(i)));
      t.color = canPay ? engine::Color::White() : engine::Color{170, 166, 180, 255};
      c.text->Draw(r, mNames[static_cast<size_t>(i)], {OfferX(i), kOfferY + 125.0f}, t);
    }
  }

  // The keyboard's focus on the rest button (a gear shows its own by lifting).
  if (mFocus == RestFocus()) {
    if (const UIButton* rest = mRest.Get()) {
      engine::Rect f = rest->object().WorldRect();
      // Grows the frame by 10 on every side, hence 20 in width and height, so that it surrounds
      // the button.
      f = {f.x - 10.0f, f.y - 10.0f, f.w + 20.0f, f.h + 20.0f};
      r.DrawRoundedRect(f, f.h * 0.32f, kFocusGlow.Faded(a), 6.0f);
    }
  }
}

}  // namespace alpenglow
