/*
 * Turns presses into clicks and draws the button. Update hit-tests the pointer, remembers a press
 * that began on the button and calls Click when the release is over it too; keys and scripts can
 * enter at Click directly. With confirmation on, Click first sets armed_, and Update counts
 * armed_clock_ until the wait runs out. Draw reads the same flags to choose the fill and, while
 * armed, the ring and second line. The touch registry links the buttons, so a touch on one element
 * can disarm another.
 */
#include "ui/ui_button.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/game_time.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "ui/touch_input_system.h"
#include "ui/ui_style.h"

namespace alpenglow {

UIButton& UIButton::Create(engine::GameObject& parent, const std::string& name, const std::string& text_key,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> on_click) {
  engine::GameObject& o = parent.world().CreateObject(name, &parent);
  o.SetLocalPosition(position);
  o.SetSize(size);
  o.SetPivot({0.5f, 0.5f});
  o.SetHitTarget(true);
  UIButton& b = o.AddComponent<UIButton>();
  b.text_key_ = text_key;
  b.on_click_ = std::move(on_click);
  b.normal_ = ui_style::kButton;
  b.hover_ = ui_style::kButtonHover;
  b.text_size_ = ui_style::kButtonTextSize;
  return b;
}

// The text source wins over the literal, and the literal over the key. An empty literal counts as
// unset, so SetLiteral("") brings the key back.
std::string UIButton::ShownText() const {
  if (text_source_) return text_source_();
  return literal_.empty() ? DB::Text(text_key_) : literal_;
}

void UIButton::Awake() {
  // Touching another element disarms a button waiting for its confirming tap.
  engine::Handle<UIButton> self = HandleAs<UIButton>();
  // The callback holds a handle, not `this`, so a call after the button is gone finds nothing
  // instead of a dangling pointer.
  touch_id_ = TouchInputSystem::Inst().Add([self] {
    if (UIButton* b = self.Get()) b->Disarm();
  });
}

void UIButton::OnDestroy() {
  if (touch_id_ != 0) TouchInputSystem::Inst().Remove(touch_id_);
  touch_id_ = 0;
}

void UIButton::SetNeedsConfirm(bool on) {
  needs_confirm_ = on;
  // Update and Draw look at armed_ without asking needs_confirm_, so a leftover flag would keep
  // the ring on screen.
  if (!on) armed_ = false;
}

void UIButton::Click() {
  if (!interactable_) return;
  if (touch_id_ != 0) TouchInputSystem::Inst().Touch(touch_id_);
  if (needs_confirm_ && !armed_) {
    armed_ = true;
    armed_clock_ = 0.0f;
    return;
  }
  // Cleared before the action runs, because afterwards the members may no longer exist.
  armed_ = false;
  if (on_click_) {
    // Copy first: the action may destroy this button.
    auto action = on_click_;
    action();
  }
}

void UIButton::Update() {
  const engine::InputState& in = input();
  const bool over = interactable_ && world().HitTest(in.pointer_position()) == &object();
  hover_state_ = over;
  if (armed_) {
    armed_clock_ += time().delta;
    // A press anywhere else, or a pause, forgets the first tap.
    if (armed_clock_ >= kConfirmSeconds || (in.pointer_down() && !over) || !interactable_) armed_ = false;
  }
  if (in.pointer_down() && over) pressed_ = true;
  if (in.pointer_up()) {
    // pressed_ stays set while the pointer strays, so sliding off and back before release still
    // clicks. Click comes last in Update since its action may destroy the button.
    const bool clicked = pressed_ && over;
    pressed_ = false;
    if (clicked) Click();
  }
}

namespace {

// A label a little too long for its button (one language's words are often longer) is set a
// few sizes smaller to stay on one line; a long one still wraps at its own size.
void FitOnOneLine(engine::TextSystem& text, const std::string& s, engine::TextDrawOptions& opt) {
  // Size 40 gives a floor of 30, so 38, 36, 34, 32 and 30 are tried in turn. If none fits, opt
  // keeps its size.
  const int smallest = opt.size * 3 / 4;
  engine::TextDrawOptions one_line = opt;
  one_line.max_width = 0.0f;
  if (text.Measure(s, one_line).x <= opt.max_width) return;
  for (one_line.size = opt.size - 2; one_line.size >= smallest; one_line.size -= 2) {
    if (text.Measure(s, one_line).x <= opt.max_width) {
      opt.size = one_line.size;
      return;
    }
  }
}

}  // namespace

void UIButton::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
  // The order decides the look: disabled hides pressed, and pressed hides hover.
  engine::Color fill = !interactable_ ? engine::Color{120, 120, 128, 255}
                       : pressed_      ? ui_style::kButtonPressed
                       : hover_state_  ? hover_
                                       : normal_;
  const float radius = r.h * 0.3f;
  context.renderer.FillRoundedRect({r.x, r.y + 6.0f, r.w, r.h}, radius, engine::Color{0, 0, 0, 60}.Faded(context.alpha));
  context.renderer.FillRoundedRect(r, radius, fill.Faded(context.alpha));
  if (context.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = text_size_;
  opt.color = ui_style::kButtonText;
  opt.alpha = context.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  opt.max_width = r.w - 24.0f;
  if (!armed_) {
    const std::string shown = ShownText();
    FitOnOneLine(*context.text, shown, opt);
    context.text->Draw(context.renderer, shown, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, opt);
    return;
  }
  // Armed: a pulsing ring, the choice a little smaller and what the next press does under it.
  const float pulse = 0.5f + 0.5f * std::sin(armed_clock_ * 8.0f);
  // The ring stands 6 units outside each edge, and its corner radius grows by the same 6 so the
  // gap stays even round the corners.
  const engine::Rect ring{r.x - 6.0f, r.y - 6.0f, r.w + 12.0f, r.h + 12.0f};
  context.renderer.DrawRoundedRect(ring, radius + 6.0f, ui_style::kGold.Faded(context.alpha * (0.55f + 0.45f * pulse)),
                                   5.0f);
  opt.size = static_cast<int>(static_cast<float>(text_size_) * 0.8f);
  context.text->Draw(context.renderer, ShownText(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f - r.h * 0.17f}, opt);
  // Text size 40 gives 32 for the choice and 23 for the hint; at small sizes the hint stops at 20.
  opt.size = std::max(20, static_cast<int>(static_cast<float>(text_size_) * 0.58f));
  opt.color = ui_style::kGold;
  context.text->Draw(context.renderer, DB::Text(kConfirmTextKey), {r.x + r.w * 0.5f, r.y + r.h * 0.5f + r.h * 0.25f}, opt);
}

}  // namespace alpenglow
