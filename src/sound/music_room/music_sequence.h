#pragma once
// The music room's scene driver: the camp's music ("Rest", or "RestHigh" from 450 m) and wind on
// the first frame, the fade-in from white over `FadeTime`, then the camera swaying with the
// pointer (a few degrees and a small step sideways, eased towards the target every frame).
// Paused while a modal window is open.
#include "engine/component.h"
#include "engine/geometry.h"
#include "presentation/vec3.h"

namespace alpenglow {

class MusicSequence : public engine::Component {
 public:
  static MusicSequence* inst();

  float FadeTime = 1.0f;
  engine::Vec2 Dead_Area_WH{320.0f, 240.0f};
  engine::Vec2 Rot_Range_X{-1.0f, 4.0f};
  engine::Vec2 Rot_Range_Y{-1.0f, 2.0f};
  engine::Vec2 Move_Range_X{-0.005f, 0.01f};

  // Stops the player's end-of-track rules (the room is being left).
  void Exit();
  // How far the scene has faded in (the white image's opacity is 1 − this).
  float fade_opacity() const { return fade_opacity_; }
  // The sway now: rotation about x and y (degrees) and the step sideways from the start.
  presentation::Vec3 rotation() const { return rotation_; }
  float side_step() const { return side_; }
  // The sway's target for a pointer at `p` (layout pixels).
  void SwayTarget(engine::Vec2 p, presentation::Vec3& rotation, float& side) const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool mIsPlayedBGM = false;
  bool mIsFading = true;
  float mElapsed = 0.0f;
  float fade_opacity_ = 1.0f;
  presentation::Vec3 start_camera_{};
  bool has_camera_ = false;
  presentation::Vec3 rotation_{};
  float side_ = 0.0f;
};

}  // namespace alpenglow
