#pragma once
// A full-screen fade drawn over everything: a plain colour whose opacity follows the cover
// level (`Alpha`), or a pattern that covers some parts of the screen first (`Cutout`).
#include <functional>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/reference_screen.h"
#include "shell/fade_progress.h"

namespace alpenglow {

namespace engine {
class World;
class GameObject;
}  // namespace engine

struct FadeImage {
  enum class MaterialType { Alpha = 0, Cutout = 1 };
};

class FadeSystem : public engine::Component {
 public:
  enum class PatternTexture { Circle = 0, Bubble = 1, LBRW = 2, LWRB = 3 };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_FadeSystem";
  // Draw order of fades: above every scene's interface and dialogs.
  static constexpr int kDrawOrder = 100000;

  // A new fade system on its own full-screen object (from the template when registered).
  static FadeSystem* Create(engine::World& world, FadeImage::MaterialType iType);
  // Registers the template with the world's resources.
  static void RegisterTemplate(engine::World& world);

  void SetType(FadeImage::MaterialType iType) { type_ = iType; }
  void SetTexture(PatternTexture p) { pattern_ = p; }
  void SetColor(engine::Color c) { color_ = c; }
  // The first two numbers place the pattern's centre, in the reference layout.
  void SetOffset(engine::Vec2 v) { offset_ = v; }
  // The circle closes with a wobbling, star-shaped edge.
  void SetKiteretsu(bool v) { kiteretsu_ = v; }

  void FadeOut(float time, std::function<void()> action = {});
  void FadeIn(float time, std::function<void()> action = {});
  bool IsDone() const { return progress_.done(); }
  float CoverLevel() const { return progress_.level(); }

  void Draw(engine::DrawContext& context) override;

 protected:
  void LateUpdate() override;

 private:
  double time_since_scene() const;

  FadeProgress progress_;
  FadeImage::MaterialType type_ = FadeImage::MaterialType::Alpha;
  PatternTexture pattern_ = PatternTexture::Circle;
  engine::Color color_ = engine::Color::Black();
  engine::Vec2 offset_ = engine::kReferenceCentre;
  bool kiteretsu_ = false;
};

// Placed in scenes that fade on their own when they start.
class Fader : public engine::Component {
 public:
  enum class FadeType { FadeIn = 0, FadeOut = 1 };
  Fader(FadeImage::MaterialType type, FadeType fade, engine::Color color, float time)
      : type_(type), fade_(fade), color_(color), time_(time) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  FadeImage::MaterialType type_;
  FadeType fade_;
  engine::Color color_;
  float time_;
  engine::Handle<FadeSystem> fs_;
};

}  // namespace alpenglow
