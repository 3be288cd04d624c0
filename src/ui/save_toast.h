#pragma once
// The short notice after every save: it slides in from the top right corner, waits, and slides
// back out. It lives with the persistent objects so every scene shows it.
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace alpenglow {

class UISaveToast : public engine::Component {
 public:
  static UISaveToast* Inst();
  // Builds the notice on a persistent object of its own.
  static UISaveToast& CreatePersistent(engine::World& world);

  void Show();
  bool showing() const;

  void Draw(engine::DrawContext& context) override;

  float _alphaDuration = 0.25f;
  float _moveDuration = 0.35f;
  float _waitTimeFirst = 0.1f;
  float _waitTimeShow = 1.4f;
  engine::Vec2 _hideOffset{0.0f, -140.0f};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Vec2 base_position_;
  engine::TweenHandle sequence_;
};

}  // namespace alpenglow
