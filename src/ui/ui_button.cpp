#include "ui/ui_button.h"

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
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

std::string UIButton::ShownText() const { return literal_.empty() ? DB::Text(text_key_) : literal_; }

void UIButton::Click() {
  if (!interactable_) return;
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
  if (in.pointer_down() && over) pressed_ = true;
  if (in.pointer_up()) {
    const bool clicked = pressed_ && over;
    pressed_ = false;
    if (clicked) Click();
  }
}

void UIButton::Draw(engine::DrawContext& context) {
  const engine::Rect r = object().WorldRect();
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
  context.text->Draw(context.renderer, ShownText(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, opt);
}

}  // namespace alpenglow
