#pragma once
// One visual effect on the stage or the interface: a burst, a sparkle, a footstep puff, a tap
// ring, a hazard's glow, strike or hit, or a floating number. It draws itself where it was
// created and removes itself when its life is over.
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "presentation/text_effect.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

enum class EffectLook { Burst, Sparkle, Puff, Ring, Text, Glow, Strike, Impact, Pop };

class StageEffect : public engine::Component {
 public:
  StageEffect(EffectLook look, engine::Color color, float life);

  // World position on the stage (ignored for screen effects).
  void SetPosition(Vec3 p) { position_ = p; }
  Vec3 position() const { return position_; }
  // Screen effects sit at their object's place in the reference layout (tap rings).
  void SetScreenSpace(bool on) { screen_space_ = on; }
  bool screen_space() const { return screen_space_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // A floating number: the shown text (size prefix included) and its colour.
  void SetText(std::string text, engine::Color color, int base_size);
  // Replaces only the shown text (the template keeps its colour and size).
  void SetShownText(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }
  TextEffect* text_effect() { return text_effect_ ? &*text_effect_ : nullptr; }

  AutoDestruct& auto_destruct() { return destruct_; }
  float elapsed() const { return elapsed_; }
  EffectLook look() const { return look_; }
  // Stops a lasting effect (a hazard's glow): it fades and goes within a few seconds.
  void StopEmission(float remove_after);

  void Update() override;
  void Draw(engine::DrawContext& context) override;

 private:
  EffectLook look_;
  engine::Color color_;
  float life_;
  float elapsed_ = 0.0f;
  Vec3 position_;
  bool screen_space_ = false;
  float rotation_ = 0.0f;
  std::string text_;
  engine::Color text_color_ = engine::Color::White();
  int text_size_ = 5;
  std::optional<TextEffect> text_effect_;
  AutoDestruct destruct_;
  float stopped_at_ = -1.0f;
};

}  // namespace alpenglow::presentation
