/*
 * Keeps a hand-set time for the scene's animation and passes it on to a callback; the world finds
 * the component by its object's name.
 */
#include "ui/ending_animation.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/world.h"

namespace alpenglow {

UIEndingAnimation* UIEndingAnimation::Find(engine::World& world) {
  engine::GameObject* o = world.Find(kObjectName);
  return o != nullptr ? o->GetComponent<UIEndingAnimation>() : nullptr;
}

UIEndingAnimation& UIEndingAnimation::Create(engine::World& world, float iDuration, std::function<void(float)> iEvaluate) {
  engine::GameObject& o = world.CreateObject(kObjectName);
  UIEndingAnimation& a = o.AddComponent<UIEndingAnimation>();
  a.Duration = iDuration;
  a.Evaluate = std::move(iEvaluate);
  return a;
}

void UIEndingAnimation::SetTime(float iTime) {
  time_ = iTime;
  // The time is kept even without a callback; calling an empty std::function would throw.
  if (Evaluate) Evaluate(iTime);
}

float EndingAnimationShare(float iPointerX, float iScale) {
  const float scale = iScale > 0.0f ? iScale : 1.0f;
  // At scale 1 a pointer at 960 gives 0.5, and one at 1600 or beyond gives 0.99.
  const float x = std::clamp((iPointerX - 320.0f) / scale, 0.0f, 1280.0f);
  return std::min(x / 1280.0f, 0.99f);
}

}  // namespace alpenglow
