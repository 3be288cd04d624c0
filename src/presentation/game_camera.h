#pragma once
// The battle camera: frames the climber (and the mountain when there is one), follows at a rate
// per second and swings to a wider framing while the round is being won. Pure logic; the
// stage reads `position()` to project the world.
#include <optional>

#include "engine/keyed_curve.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

class GameCamera {
 public:
  // Offset from the framed point: the camera looks a little ahead and above, from in front.
  Vec3 Offset{0.6f, 1.1f, -8.0f};
  Vec3 WinOffset{0.8f, 0.6f, -3.0f};
  float Interporate = 0.2f;
  // A sideways pan at the start of the scene.
  engine::KeyedCurve FirstPanX = engine::KeyedCurve::Smooth({{0.0f, 1.0f}, {1.5f, 0.0f}});
  float FistPanXScale = 0.0f;
  bool IsWin = false;

  void Start() { mIsTitle = false; }
  // Title form: jump to the position framed alone.
  void ForceMove(Vec3 position, bool iForTitle);
  // Battle form: jump to frame the climber and the mountain.
  void ForceMove(Vec3 climber, Vec3 other);

  // Holds the camera where it is (the climber walks off after a loss); a ForceMove or
  // Follow picks the targets up again.
  void StopFollowing() { following_ = false; }
  void Follow() { following_ = true; }
  bool following() const { return following_; }

  // One frame; targets are the climber and the mountain positions when they exist.
  void Update(float dt, std::optional<Vec3> targetA, std::optional<Vec3> targetB);

  Vec3 Goal(std::optional<Vec3> targetA, std::optional<Vec3> targetB) const;
  Vec3 position() const { return position_; }
  void SetPosition(Vec3 p) { position_ = p; }
  bool isTitle() const { return mIsTitle; }
  float elapsed() const { return mElapsed; }

 private:
  float Pan() const { return FistPanXScale * FirstPanX.Evaluate(mElapsed); }

  Vec3 position_;
  float mElapsed = 0.0f;
  bool mIsTitle = false;
  bool following_ = true;
};

}  // namespace alpenglow::presentation
