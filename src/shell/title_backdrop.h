#pragma once
// The picture behind the start-up screens: a range of peaks at dusk, the highest one catching
// the last pink light, drawn in layers from the far sky to the near slope. `Night` dims it.
#include "engine/component.h"

namespace alpenglow {

class TitleBackdrop : public engine::Component {
 public:
  enum class Mood { Dusk, Night };
  explicit TitleBackdrop(Mood mood = Mood::Dusk) : mood_(mood) {}

  // Where the little climber stands on the near slope (0..1 along it), for the title's walk-off.
  void SetClimberProgress(float t) { climber_ = t; }
  float climber_progress() const { return climber_; }

  void Draw(engine::DrawContext& context) override;

 private:
  Mood mood_;
  float climber_ = 0.18f;
};

}  // namespace alpenglow
