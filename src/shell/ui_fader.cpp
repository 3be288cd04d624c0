/*
 * Fades in the texts and images under its object together, each up to the opacity found in Awake,
 * which Update then scales by the elapsed share.
 */
#include "shell/ui_fader.h"

#include <algorithm>

#include "engine/draw_components.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"

namespace alpenglow {

void UIFader::Awake() {
  // Texts first, then images, each with the opacity it was given.
  for (engine::TextView* t : object().GetComponentsInChildren<engine::TextView>(true)) {
    mList.push_back({t->HandleAs<engine::TextView>(), {}, t->options().alpha});
  }
  for (engine::ImageView* i : object().GetComponentsInChildren<engine::ImageView>(true)) {
    mList.push_back({{}, i->HandleAs<engine::ImageView>(), i->color().a / 255.0f});
  }
  // Hiding comes after both loops, since they read the opacities to return to.
  Apply(0.0f);
}

void UIFader::Apply(float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  for (SColorFade& f : mList) {
    if (engine::TextView* text = f.RefText.Get()) text->options().alpha = k * f.To;
    if (engine::ImageView* image = f.RefImage.Get()) {
      engine::Color c = image->color();
      // Adding 0.5 rounds to nearest: 63.75 gives 64, not 63.
      c.a = static_cast<uint8_t>(k * f.To * 255.0f + 0.5f);
      image->SetColor(c);
    }
  }
}

void UIFader::Update() {
  // A press completes the fade within this same update.
  if (input().pointer_down()) mElapsed = FadeinTime;
  mElapsed += time().delta;
  Apply(FadeinTime > 0.0f ? mElapsed / FadeinTime : 1.0f);
}

}  // namespace alpenglow
