#pragma once
// The short notice after every save: it slides in from the top right corner, waits, and slides
// back out. A save that could not be written says so ("SaveFailed"), in a wider notice that stays
// longer. It lives with the persistent objects so every scene shows it.
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace alpenglow {

class UISaveToast : public engine::Component {
 public:
  static UISaveToast* Inst();
  // Builds the notice on a persistent object of its own.
  static UISaveToast& CreatePersistent(engine::World& world);

  // iWritten: the save reached the disk ("SaveDone"); otherwise the failure is told.
  void Show(bool iWritten = true);
  bool showing() const;
  bool failed() const { return failed_; }
  // The text key shown now.
  const char* text_key() const { return failed_ ? "SaveFailed" : "SaveDone"; }

  void Draw(engine::DrawContext& context) override;

  float _alphaDuration = 0.25f;
  float _moveDuration = 0.35f;
  float _waitTimeFirst = 0.1f;
  float _waitTimeShow = 1.4f;
  float _waitTimeFailed = 5.0f;
  engine::Vec2 _hideOffset{0.0f, -140.0f};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Vec2 base_position_;
  engine::TweenHandle sequence_;
  bool failed_ = false;
};

}  // namespace alpenglow
