#pragma once
// The small button in the top right corner that opens the settings window. It lives with the
// persistent objects and starts hidden; scenes show it where the player may open the settings
// and hide it during their transitions. Shown, it slides down into place; the pointer over it
// (or a first touch) grows it, leaving (or another element taking the touch) shrinks it back.
// F1 and a pad's Back button press it while it is shown and nothing modal is open.
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace alpenglow {

class UIConfigButton : public engine::Component {
 public:
  static constexpr engine::Vec2 kRestPosition{1838.0f, 82.0f};
  static constexpr float kSize = 104.0f;

  // The persistent button (its own root object above the scenes' interface).
  static UIConfigButton& CreatePersistent(engine::World& world);
  static UIConfigButton* Inst();

  void Show();
  void Hide();
  bool IsVisible() const;
  // What a tap does: the grow effect and the settings window.
  void Press();

  float OffsetY = 120.0f;
  float MoveTime = 0.5f;
  float TweenScale = 1.25f;
  float TweenDuration = 0.5f;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ScaleTo(float factor);

  engine::Vec2 _basePos;
  engine::Vec2 _base_scale{1.0f, 1.0f};
  engine::TweenHandle move_;
  engine::TweenHandle scale_;
  int mTouchIndex = 0;
  bool hover_ = false;
  bool pressed_ = false;
};

}  // namespace alpenglow
