#pragma once
// The picture behind the start-up screens: a range of peaks at dusk, the highest one catching
// the last pink light, drawn in layers from the far sky to the near slope. `Night` dims it. The
// title's camera moves over it, each layer by its depth.
#include "engine/component.h"
#include "shell/title_camera.h"

namespace alpenglow {

class TitleBackdrop : public engine::Component {
 public:
  enum class Mood { Dusk, Night };
  explicit TitleBackdrop(Mood mood = Mood::Dusk) : mood_(mood) {}

  // Where the little climber stands on the near slope (0..1 along it), for the title's walk-off.
  void SetClimberProgress(float t) { climber_ = t; }
  float climber_progress() const { return climber_; }
  // Where the title's camera looks (the whole picture by default).
  void SetShot(const TitleShot& iShot) { shot_ = iShot; }
  const TitleShot& shot() const { return shot_; }
  // Once the main summit is behind the climber: a flag on the great peak and the companion
  // walking with them.
  void SetCleared(bool b) { cleared_ = b; }
  bool cleared() const { return cleared_; }

  void Draw(engine::DrawContext& context) override;

 private:
  Mood mood_;
  float climber_ = 0.18f;
  TitleShot shot_;
  bool cleared_ = false;
};

}  // namespace alpenglow
