/*
 * Keeps a short list of rings, one per pointer press, which Update ages and drops and Draw paints
 * from their age alone. The list stays in order of age, oldest first, because new rings go to the
 * back.
 */
#include "ui/tap_ripple.h"

#include <algorithm>

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace alpenglow {

UITapRipple& UITapRipple::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("UI_TapRipple");
  o.SetDrawOrder(95000);  // above the save notice: a tap on it is seen too
  world.MarkPersistent(&o);
  return o.AddComponent<UITapRipple>();
}

void UITapRipple::Update() {
  const float dt = time().delta;
  for (Ring& r : rings_) r.age += dt;
  std::erase_if(rings_, [](const Ring& r) { return r.age >= kSeconds; });
  if (input().pointer_down()) {
    // At the limit the oldest ring gives way, so the newest press still shows.
    if (rings_.size() >= kMost) rings_.erase(rings_.begin());
    rings_.push_back({input().pointer_position(), 0.0f});
  }
}

void UITapRipple::Draw(engine::DrawContext& context) {
  for (const Ring& r : rings_) {
    const float k = std::clamp(r.age / kSeconds, 0.0f, 1.0f);
    // Spreads fast, then slows: halfway through, ease is 0.75, giving a disc of radius 23.5 and a
    // ring of 39.5.
    const float ease = 1.0f - (1.0f - k) * (1.0f - k);
    const float a = context.alpha * (1.0f - k);
    context.renderer.FillCircle(r.at, 10.0f + 18.0f * ease, engine::Color{255, 255, 255, 70}.Faded(a));
    context.renderer.DrawCircle(r.at, 14.0f + 34.0f * ease, engine::Color{255, 246, 220, 200}.Faded(a), 3.0f);
  }
}

}  // namespace alpenglow
