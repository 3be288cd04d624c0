/*
 * Drives three small icons from the frame loop: setters store a picture, text and number, Update
 * advances the effect timers and reads taps, and Draw paints what those timers say. A negative
 * timer means idle, and setting it to 0 starts the effect. Taps on a modifier or gear go through
 * TouchInputSystem, so other registered elements drop their focus, and then fill HoverHelpSystem.
 * A new number is compared with the stored one before it replaces it, so icons punch on a rise
 * only.
 */
#include "ui/player_status_panel_icons.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/gear_enums.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "battle/player_status.h"
#include "progress/public_data.h"
#include "ui/hover_help_system.h"
#include "ui/pictures.h"
#include "ui/touch_input_system.h"

namespace alpenglow {
namespace {

void DrawBadgeText(engine::DrawContext& context, const std::string& text, engine::Vec2 at, int size, float alpha) {
  if (context.text == nullptr || text.empty()) return;
  engine::TextDrawOptions o;
  o.size = size;
  o.bold = true;
  o.alpha = alpha;
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  // A dark rim keeps the number readable on any picture.
  o.color = {20, 20, 28, 255};
  // Four dark copies shifted by 2 units go down first; the white text must come last, at the exact
  // spot, or the rim would cover it.
  for (const engine::Vec2 d : {engine::Vec2{-2, 0}, engine::Vec2{2, 0}, engine::Vec2{0, -2}, engine::Vec2{0, 2}}) {
    context.text->Draw(context.renderer, text, {at.x + d.x, at.y + d.y}, o);
  }
  o.color = engine::Color::White();
  context.text->Draw(context.renderer, text, at, o);
}

}  // namespace

UIPlayerStatusModifier& UIPlayerStatusModifier::Create(engine::GameObject& parent, int iIndex) {
  engine::GameObject& o = parent.world().CreateObject("UI_StatusModifier_" + std::to_string(iIndex), &parent);
  o.SetSize({kSize, kSize});
  o.SetHitTarget(true);
  o.SetActive(false);
  return o.AddComponent<UIPlayerStatusModifier>();
}

bool UIPlayerStatusModifier::shown() const { return object().active_self(); }

void UIPlayerStatusModifier::Hide() { object().SetActive(false); }

void UIPlayerStatusModifier::Set(const std::string& iSprite, HelpTextType iHelp, int iValue) {
  object().SetActive(true);
  sprite_ = iSprite;
  const MstHelpEntity* h = DB::Help(iHelp);
  help_title_ = (h != nullptr ? h->GetName() : std::string()) + " " + std::to_string(iValue);
  help_info_ = h != nullptr ? h->GetInfo() : std::string();
  // Must run before Value is overwritten: 3 to 5 punches, 5 to 3 does not. A fresh icon holds 0,
  // so its first positive number punches too. Hide keeps Value, so an icon shown again with the
  // same number stays still.
  if (Value < iValue) world().tweens().PunchScale(object(), {0.75f, 0.75f}, 0.5f, 1, 0.0f);
  value_text_ = std::to_string(iValue);
  Value = iValue;
  HelpType = iHelp;
}

void UIPlayerStatusModifier::Update() {
  if (flush_ >= 0.0f) {
    flush_ += time().delta;
    if (flush_ > 0.6f) flush_ = -1.0f;
  }
  if (tap_.Step(object()) && !help_title_.empty()) {
    // Registered at the first tap; 0 means not registered, since ids count from 1. The action is
    // empty because this icon has no focus state to undo.
    if (touch_id_ == 0) touch_id_ = TouchInputSystem::Inst().Add({});
    TouchInputSystem::Inst().Touch(touch_id_);  // a card's first tap is forgotten
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->Set(help_title_, help_info_, nullptr, HoverHelpSystem::OffsetType::Mouse);
  }
}

void UIPlayerStatusModifier::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  if (!DrawPictureByName(context.renderer, sprite_, r, context.alpha)) {
    context.renderer.FillCircle(r.Center(), r.w * 0.5f, engine::Color{90, 90, 100, 255}.Faded(context.alpha));
  }
  if (flush_ >= 0.0f) {
    // t runs from 0 to 1 over 0.6 s: at 0.3 s the ring's radius is 0.7 of the icon's width and its
    // alpha is halved.
    const float t = flush_ / 0.6f;
    context.renderer.DrawCircle(r.Center(), r.w * (0.5f + 0.4f * t), engine::Color{255, 240, 160, 255}.Faded(context.alpha * (1 - t)), 4);
  }
  DrawBadgeText(context, value_text_, {r.x + r.w * 0.82f, r.y + r.h * 0.82f}, static_cast<int>(r.h * 0.46f), context.alpha);
}

void UIPlayerStatusModifier::OnDestroy() {
  if (touch_id_ != 0) TouchInputSystem::Inst().Remove(touch_id_);
}

UIGear& UIGear::Create(engine::GameObject& parent, int iIndex) {
  engine::GameObject& o = parent.world().CreateObject("UI_Gear_" + std::to_string(iIndex), &parent);
  o.SetSize({kSize, kSize});
  o.SetHitTarget(true);
  o.SetActive(false);
  return o.AddComponent<UIGear>();
}

void UIGear::Start() {
  // The system keeps the action, so it holds a handle instead of a raw pointer and does nothing
  // once the handle no longer resolves.
  auto self = HandleAs<UIGear>();
  mTouchIndex = TouchInputSystem::Inst().Add([self] {
    if (UIGear* g = self.Get()) g->LoseFocus();
  });
}

void UIGear::OnDestroy() {
  if (mTouchIndex != 0) TouchInputSystem::Inst().Remove(mTouchIndex);
}

void UIGear::LoseFocus() {
  if (!lifted_) return;
  lifted_ = false;
  world().tweens().ScaleTo(object(), 1.0f, 0.25f);
}

void UIGear::Set(const MstGearEntity* r) {
  Mst = r;
  sprite_ = r != nullptr ? r->GetSpriteName() : std::string();
}

void UIGear::SetText(int v) {
  if (_num < v) world().tweens().PunchScale(object(), {0.75f, 0.75f}, 0.5f, 1, 0.0f);
  _num = v;
  text_ = std::to_string(v);
}

void UIGear::SetAlpha(float a) { object().SetAlpha(a); }

void UIGear::FlyIn(engine::Vec2 from) {
  fly_from_ = from;
  fly_ = 0.0f;
}

void UIGear::Update() {
  const float dt = time().delta;
  if (flash_ >= 0.0f && (flash_ += dt) > 0.6f) flash_ = -1.0f;
  // Subtracting 1 instead of resetting keeps the overshoot: 1.02 becomes 0.02, and the sine in
  // Draw, whose period is also 1 s, runs on without a jump.
  if (activate_ >= 0.0f && (activate_ += dt) > 1.0f) activate_ -= 1.0f;
  if (fly_ >= 0.0f && (fly_ += dt) > 0.5f) fly_ = -1.0f;
  if (tap_.Step(object())) {
    // Touch skips this gear's own id, so LoseFocus does not undo the lift that follows.
    if (mTouchIndex != 0) TouchInputSystem::Inst().Touch(mTouchIndex);
    lifted_ = true;
    world().tweens().ScaleTo(object(), 1.2f, 0.25f);
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->Set(Mst);
  } else if (lifted_ && !tap_.over && !world().input().pointer_held()) {
    // The pointer is up and away from the gear, so the lift and the help end without waiting for a
    // touch elsewhere.
    LoseFocus();
    if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExit();
  }
}

void UIGear::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  engine::Renderer& g = context.renderer;
  const float a = context.alpha;
  if (fly_ >= 0.0f) {
    // The copy: e = 1 - (1 - t)^5 from where the gear came from to this icon.
    const float t = std::clamp(fly_ / 0.5f, 0.0f, 1.0f);
    // Fast start, soft landing: at 0.25 s t is 0.5 and e is already about 0.97. The side shrinks
    // evenly from 1.8 to 1.0 of the icon's width, so the copy lands at the icon's own size.
    const float e = 1.0f - std::pow(1.0f - t, 5.0f);
    const engine::Vec2 c{fly_from_.x + (r.Center().x - fly_from_.x) * e, fly_from_.y + (r.Center().y - fly_from_.y) * e};
    const float side = r.w * (1.8f - 0.8f * t);
    if (!DrawPictureByName(g, sprite_, {c.x - side / 2, c.y - side / 2, side, side}, a)) {
      g.FillCircle(c, side / 2, engine::Color{120, 120, 130, 255}.Faded(a));
    }
    return;  // the icon itself waits hidden until the copy lands
  }
  if (activate_ >= 0.0f) {
    const float pulse = 0.5f + 0.5f * std::sin(activate_ * 6.2831853f);
    g.FillRoundedRect({r.x - 6, r.y - 6, r.w + 12, r.h + 12}, 14, engine::Color{255, 220, 90, 255}.Faded(a * (0.35f + 0.4f * pulse)));
  }
  if (!DrawPictureByName(g, sprite_, r, a)) g.FillRoundedRect(r, 10, engine::Color{120, 120, 130, 255}.Faded(a));
  if (flash_ >= 0.0f) {
    const float t = flash_ / 0.6f;
    g.FillRoundedRect(r, 10, engine::Color{255, 255, 255, 255}.Faded(a * 0.7f * (1 - t)));
    g.DrawRoundedRect({r.x - 10 * t, r.y - 10 * t, r.w + 20 * t, r.h + 20 * t}, 12, engine::Color{255, 240, 160, 255}.Faded(a * (1 - t)), 3);
  }
  DrawBadgeText(context, text_, {r.x + r.w * 0.8f, r.y + r.h * 0.8f}, static_cast<int>(r.h * 0.44f), a);
}

void UIAutoGear::Set(const MstAutoGearEntity* r) {
  Mst = r;
  // -1 means no count seen yet, so the first count of a new gear appears without a punch.
  _last_count = -1;
  // Update returns early for these gears, so the previous gear's number would otherwise stay on
  // screen.
  if (r == nullptr || r->CounterType == Gear::Counter::None) text_.clear();
}

void UIAutoGear::Update() {
  if (punch_ >= 0.0f && (punch_ += time().delta) > 0.5f) punch_ = -1.0f;
  if (Mst == nullptr || Mst->CounterType == Gear::Counter::None) return;
  // A status given through SetStatus wins; otherwise the run's climber is fetched anew each frame
  // and no pointer to it is kept.
  const PlayerStatus* ps = status_;
  if (ps == nullptr) {
    PublicData* pd = PublicData::Inst();
    ps = pd != nullptr ? &pd->GetPlayerStatus() : nullptr;
  }
  if (ps == nullptr) return;
  const int count = ps->AutoGearCounter(Mst->Type);
  if (count == _last_count) return;
  if (count > _last_count && _last_count >= 0) punch_ = 0.0f;
  _last_count = count;
  text_ = std::to_string(count);
}

void UIAutoGear::Draw(engine::DrawContext& context) {
  if (text_.empty()) return;
  const engine::Vec2 c = object().WorldPosition();
  // Starts at 1.375 and falls evenly to 1 over 0.5 s, so the disc's radius goes from 33 to 24.
  const float grow = punch_ >= 0.0f ? 1.0f + 0.75f * (1.0f - punch_ / 0.5f) * 0.5f : 1.0f;
  context.renderer.FillCircle(c, 24 * grow, engine::Color{30, 34, 52, 220}.Faded(context.alpha));
  DrawBadgeText(context, text_, c, static_cast<int>(30 * grow), context.alpha);
}

}  // namespace alpenglow
