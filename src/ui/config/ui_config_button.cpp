/*
 * Keeps one round button alive across scenes and turns a tap, F1 or a pad's Back into an opened
 * settings window. Awake records the object's place and scale as the resting state that Show, Hide
 * and ScaleTo work from. Update reads the input, keeps the hover and press flags and ends in
 * Press, while Draw picks its colours by the hover flag. Leaving a scene hides the button until
 * Show is called again.
 */
#include "ui/config/ui_config_button.h"

#include <cmath>
#include <numbers>

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "shell/util.h"
#include "ui/config/ui_config_window.h"
#include "ui/touch_input_system.h"
#include "ui/ui_style.h"

namespace alpenglow {

UIConfigButton& UIConfigButton::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("UIConfigButton");
  world.MarkPersistent(&o);
  // Above every scene's interface, below its dialogs (and so below the settings window).
  o.SetDrawOrder(40000);
  // Position, size and pivot come before AddComponent, because Awake takes the object's position
  // as the resting one.
  o.SetLocalPosition(kRestPosition);
  o.SetSize({kSize, kSize});
  o.SetPivot({0.5f, 0.5f});
  UIConfigButton& b = o.AddComponent<UIConfigButton>();
  // A scene that is left takes its button with it; the next one shows it when it may.
  world.scenes().AddObserver([](const engine::SceneEvent& e) {
    if (e.kind != engine::SceneEvent::Kind::Unloaded) return;
    if (UIConfigButton* button = Inst()) button->Hide();
  });
  return b;
}

UIConfigButton* UIConfigButton::Inst() { return engine::LiveView<UIConfigButton>(); }

void UIConfigButton::Awake() {
  _basePos = object().local_position();
  _base_scale = object().local_scale();
  if (!engine::ClaimLiveView(*this)) {
    // The first one stays.
    world().Destroy(&object());
    // Leaves before registering, so mTouchIndex stays 0 and OnDestroy has no touch entry to
    // remove.
    return;
  }
  engine::Handle<UIConfigButton> self = HandleAs<UIConfigButton>();
  mTouchIndex = TouchInputSystem::Inst().Add([self] {
    if (UIConfigButton* b = self.Get()) b->ScaleTo(1.0f);
  });
  Hide();
}

void UIConfigButton::OnDestroy() {
  engine::ReleaseLiveView(*this);
  if (mTouchIndex != 0) TouchInputSystem::Inst().Remove(mTouchIndex);
}

void UIConfigButton::Hide() {
  move_.Kill();
  object().SetActive(false);
  object().SetHitTarget(false);
  object().SetLocalPosition(_basePos);
  object().SetLocalScale(_base_scale);
  // A press begun before hiding must not count as a tap after the next Show.
  hover_ = pressed_ = false;
}

void UIConfigButton::Show() {
  if (IsVisible()) return;
  object().SetActive(true);
  object().SetHitTarget(true);
  // With the defaults the centre starts at 82 - 120 = -38, above the screen's top edge, and slides
  // down to 82.
  object().SetLocalPosition(_basePos - engine::Vec2{0.0f, OffsetY});
  move_.Kill();
  move_ = world().tweens().MoveTo(object(), _basePos, MoveTime).SetEase(engine::Ease::OutCubic);
}

bool UIConfigButton::IsVisible() const { return object().active_self(); }

void UIConfigButton::ScaleTo(float factor) {
  scale_.Kill();
  scale_ = world().tweens().ScaleTo(object(), _base_scale * factor, TweenDuration).SetEase(engine::Ease::OutBack);
}

void UIConfigButton::Press() {
  TouchInputSystem::Inst().Touch(mTouchIndex);
  ScaleTo(TweenScale);
  UIConfigWindow::Create();
}

void UIConfigButton::Update() {
  const engine::InputState& in = input();
  const bool over = world().HitTest(in.pointer_position()) == &object();
  // Only a change starts a tween; calling ScaleTo every frame would keep restarting it.
  if (over != hover_) {
    hover_ = over;
    ScaleTo(over ? TweenScale : 1.0f);
  }
  // A tap needs press and release over the button. Dragging off and back still counts, since
  // leaving does not clear pressed_.
  if (in.pointer_down() && over) pressed_ = true;
  if (in.pointer_up()) {
    const bool tapped = pressed_ && over;
    pressed_ = false;
    if (tapped) Press();
  }
  if ((in.key_down("F1") || in.pad_down(engine::PadButton::Back)) && !Util::IsModal()) Press();
}

void UIConfigButton::Draw(engine::DrawContext& c) {
  const engine::Rect r = object().WorldRect();
  const engine::Vec2 centre = r.Center();
  const float radius = r.w * 0.5f;
  c.renderer.FillCircle(centre + engine::Vec2{0.0f, 5.0f}, radius, engine::Color{0, 0, 0, 60}.Faded(c.alpha));
  c.renderer.FillCircle(centre, radius, (hover_ ? ui_style::kButtonHover : ui_style::kButton).Faded(c.alpha));
  // A cog: eight teeth round a ring with a hole.
  const engine::Color ink = ui_style::kButtonText.Faded(c.alpha);
  const float ring = radius * 0.46f;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
    const engine::Vec2 d{std::cos(a), std::sin(a)};
    // Teeth start at 0.8 of the ring's radius, so the ring drawn next covers their inner ends and
    // no gap shows.
    c.renderer.DrawLine(centre + d * (ring * 0.8f), centre + d * (ring * 1.42f), ink, radius * 0.2f);
  }
  c.renderer.FillCircle(centre, ring, ink);
  c.renderer.FillCircle(centre, ring * 0.45f, (hover_ ? ui_style::kButtonHover : ui_style::kButton).Faded(c.alpha));
}

}  // namespace alpenglow
