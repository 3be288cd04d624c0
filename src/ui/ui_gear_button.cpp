/*
 * Runs a gear button through two taps: the first lifts it and marks it clicked, and a later one
 * acts according to the mode. Update feeds taps and mouse hover into Click, PointerEnter and
 * PointerExit, keeps the help up while the button is lifted, and refreshes the camp price that
 * Click then compares with the player's money. PointerExit clears the clicked state, so the next
 * tap counts as a first one again. The purchase and the selection themselves are left to the
 * callbacks, and Draw only reads the state the other methods leave behind.
 */
#include "ui/ui_gear_button.h"

#include "battle/challenge.h"
#include "battle/player_status.h"
#include "data/db.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "sound/sound_manager.h"
#include "ui/c_font_color.h"
#include "ui/hover_help_system.h"
#include "ui/pictures.h"
#include "ui/touch_input_system.h"
#include "ui/ui_card_button.h"

namespace alpenglow {
namespace {

// A PlaySe hook set on UICardButton takes the place of the sound manager for gear buttons as well.
void PlayGearSe(const std::string& cue) {
  if (UICardButton::Hooks().PlaySe) {
    UICardButton::Hooks().PlaySe(cue);
  } else {
    SoundManager::Inst().PlaySe(cue);
  }
}

}  // namespace

UIGearButton& UIGearButton::Create(engine::GameObject& parent, Gear::Type iType, ModeType iMode, engine::Vec2 iPosition, int iIndex) {
  engine::GameObject& o = parent.world().CreateObject("UI_GearButton_" + std::to_string(iIndex), &parent);
  o.SetSize(kSize);
  o.SetHitTarget(true);
  o.SetLocalPosition(iPosition);
  UIGearButton& b = o.AddComponent<UIGearButton>();
  b.Index = iIndex;
  b.SetGearType(iType);
  b.SetMode(iMode);
  return b;
}

// A status given through SetStatus wins over the one in the public data. The result is null when
// neither exists, so callers must check it.
PlayerStatus* UIGearButton::Status() const {
  if (status_ != nullptr) return status_;
  PublicData* pd = PublicData::Inst();
  return pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
}

void UIGearButton::SetMode(ModeType iMode) {
  Mode_ = iMode;
  // Without a price the picture takes the whole button.
  picture_scale_ = iMode == ModeType::Camp ? 1.0f : 1.35f;
}

// Without loaded data, or without a record for this gear, the enum's name serves as the sprite
// name.
void UIGearButton::SetGearType(Gear::Type iType) {
  mType = iType;
  const MstGearEntity* g = DB::Data() != nullptr ? DB::Gear(iType) : nullptr;
  sprite_ = g != nullptr ? g->GetSpriteName() : EnumName(iType);
}

void UIGearButton::Start() {
  // The callback keeps a handle instead of this, so a call that comes after the button is gone
  // does nothing.
  auto self = HandleAs<UIGearButton>();
  mTouchIndex = TouchInputSystem::Inst().Add([self] {
    if (UIGearButton* b = self.Get()) b->PointerExit();
  });
}

void UIGearButton::OnDestroy() {
  // Zero means that Start has not registered the button, so there is nothing to remove.
  if (mTouchIndex != 0) TouchInputSystem::Inst().Remove(mTouchIndex);
}

void UIGearButton::PointerEnter() {
  // The sound plays only if a quarter of a second has passed since the last lift. A tap right
  // after the mouse has lifted the button therefore makes no second sound. The check must come
  // before the timer is set again below.
  if (_disableSeTime <= 0.0f && Mode_ != ModeType::Unlock) PlayGearSe("PickCard");
  mIsPointEnter = true;
  _disableSeTime = 0.25f;
  world().tweens().ScaleTo(object(), TweenScale, TweenDuration * 0.5f);
}

void UIGearButton::PointerExit() {
  // The help is told to close only if this button was lifted, so a button that was not lifted
  // leaves it alone.
  if (mIsPointEnter) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExit();
  }
  mIsPointEnter = false;
  world().tweens().ScaleTo(object(), 1.0f, TweenDuration * 0.5f);
  mIsClicked = false;
  mIsDoubleClicked = false;
}

void UIGearButton::Click() {
  // The clicked state lasts until PointerExit, so after the first tap each further one goes on to
  // the action below. In Hold mode that lets repeated taps switch the choice on and off.
  if (!mIsClicked) {
    if (mTouchIndex != 0) TouchInputSystem::Inst().Touch(mTouchIndex);
    PointerEnter();
    mIsClicked = true;
    return;
  }
  mIsDoubleClicked = true;
  if (mIsSold) return;
  PlayerStatus* ps = Status();
  switch (Mode_) {
    case ModeType::Hold:
      if (CallBackClickGo) CallBackClickGo(&object());
      // The Selected callback has the last word on the check mark; without one the button just
      // flips its own.
      checked_ = Selected ? Selected(Index) : !checked_;
      if (checked_) {
        world().tweens().PunchScale(object(), {0.25f, 0.25f}, 0.25f, 1, 0.0f);
        PlayGearSe("CardPop");
      }
      break;
    case ModeType::Camp: {
      const bool sells = CanDecideGear ? CanDecideGear() : true;
      // price_ is the value from the latest Update in Camp mode. Money equal to the price is
      // enough: 50 buys a gear for 50, 49 does not. A refusal leaves the button clicked, so
      // another tap tries again.
      if (!sells || ps == nullptr || ps->Money < price_) break;
      PlayGearSe("GetCoin");
      if (UICardButton::Hooks().StepEffect) UICardButton::Hooks().StepEffect(input().pointer_position());
      if (DecideGear) DecideGear(*this);
      // This text stays because Update stops writing the price once mIsSold is set.
      price_text_ = DB::Text("Camp_Created");
      if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
      // The help stays closed: the next frame must not show it again (a window the gear opened,
      // such as the Stuff Sack's deck list, would lie under it).
      mIsPointEnter = false;
      object().SetHitTarget(false);
      mIsSold = true;
      break;
    }
    case ModeType::Unlock: break;
  }
}

void UIGearButton::Update() {
  _disableSeTime -= time().delta;
  // Step refreshes tap_.over, so the old value is kept first to notice the pointer arriving or
  // leaving.
  const bool was_over = tap_.over;
  if (tap_.Step(object(), !mIsSold)) Click();
  // A mouse resting on the button lifts it too; leaving it lets go.
  if (!world().input().pointer_held()) {
    // Only a change of tap_.over counts, and a button already lifted by a tap is not lifted twice.
    if (tap_.over && !was_over && !mIsPointEnter) PointerEnter();
    if (!tap_.over && was_over && mIsPointEnter) PointerExit();
  }
  if (mIsPointEnter) {
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) {
      const MstGearEntity* g = DB::Data() != nullptr ? DB::Gear(mType) : nullptr;
      // Under the pointer the help follows it; lifted by keys it sits above the gear.
      if (tap_.over) {
        h->Set(g);
      } else {
        h->Set(g, &object(), HoverHelpSystem::OffsetType::Card_Use);
      }
    }
  }
  if (Mode_ == ModeType::Camp && !mIsSold) {
    PlayerStatus* ps = Status();
    const MstGearEntity* g = DB::Data() != nullptr ? DB::Gear(mType) : nullptr;
    if (g != nullptr && ps != nullptr) {
      // Price and colour are worked out anew on each update until the sale, so they follow a
      // change in the player's money.
      price_ = Challenge::GetPrice(ps->Context(), *g);
      price_text_ = ps->Money >= price_ ? CFontColor::ShopCanButValueStr(price_) : CFontColor::ShopCantButValueStr(price_);
    }
  }
}

void UIGearButton::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  const float a = context.alpha;
  const float s = r.w / kSize.x;
  engine::Renderer& g = context.renderer;
  g.FillRoundedRect({r.x + 3 * s, r.y + 6 * s, r.w, r.h}, 18 * s, engine::Color{0, 0, 0, 60}.Faded(a));
  g.FillRoundedRect(r, 18 * s, engine::Color{250, 246, 238, 255}.Faded(a));
  g.DrawRoundedRect(r, 18 * s, (mIsClicked ? engine::Color{255, 190, 80, 255} : engine::Color{64, 52, 72, 255}).Faded(a), 4 * s);
  // On a 200 unit button the camp picture is 120 wide and spans 14 to 134, above the price centred
  // at 166. In the other modes it is 162 wide and centred, with 19 left on each side.
  const float side = 120.0f * s * picture_scale_;
  const float top = Mode_ == ModeType::Camp ? r.y + 14 * s : r.y + (r.h - side) * 0.5f;
  DrawPictureByName(g, sprite_, {r.x + (r.w - side) * 0.5f, top, side, side}, a);
  if (Mode_ == ModeType::Camp && context.text != nullptr) {
    const engine::Vec2 c{r.x + r.w * 0.5f, r.y + r.h - 34 * s};
    if (!mIsSold) DrawMotif(g, Motif::Coin, {c.x - 70 * s, c.y - 20 * s, 40 * s, 40 * s}, engine::Color{214, 170, 50, 255}.Faded(a));
    engine::TextDrawOptions o;
    o.size = static_cast<int>(36 * s);
    o.bold = true;
    o.alpha = a;
    o.color = {40, 36, 48, 255};
    o.pivot = {0.5f, 0.5f};
    o.align = engine::TextAlign::Center;
    // The price sits 14 units to the right to make room for the coin; once sold the coin is gone
    // and the text is centred.
    context.text->Draw(g, price_text_, {c.x + (mIsSold ? 0 : 14 * s), c.y}, o);
  }
  if (checked_) {
    const engine::Vec2 c{r.x + r.w - 24 * s, r.y + 24 * s};
    g.FillCircle(c, 22 * s, engine::Color{40, 160, 90, 255}.Faded(a));
    g.DrawLine({c.x - 10 * s, c.y}, {c.x - 2 * s, c.y + 9 * s}, engine::Color::White().Faded(a), 5 * s);
    g.DrawLine({c.x - 2 * s, c.y + 9 * s}, {c.x + 12 * s, c.y - 9 * s}, engine::Color::White().Faded(a), 5 * s);
  }
}

}  // namespace alpenglow
