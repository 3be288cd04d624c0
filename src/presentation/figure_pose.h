#pragma once
// A figure's pose: joint angles (degrees, 0 = hanging straight down / standing straight) and a
// body offset. Poses blend linearly, which is how cross-fades mix two states.
#include <array>

namespace alpenglow::presentation {

struct Pose {
  float bob = 0.0f;        // hip height offset, in body heights
  float lean = 0.0f;       // torso tilt forward (+) from upright
  float head = 0.0f;       // head tilt forward (+)
  float arm_front = 0.0f;  // upper arm swing forward (+), nearer arm
  float arm_back = 0.0f;   // farther arm
  float elbow_front = 10.0f;
  float elbow_back = 10.0f;
  float leg_front = 0.0f;  // thigh swing forward (+)
  float leg_back = 0.0f;
  float knee_front = 0.0f;  // knee bend (+)
  float knee_back = 0.0f;
  float squash = 1.0f;      // vertical scale (hazards breathe with it)
  float shake = 0.0f;       // sideways jitter, in body heights
  float glow = 0.0f;        // 0..1, brightening (hazard attacks)
  float fade = 1.0f;        // opacity

  static Pose Blend(const Pose& a, const Pose& b, float t);
};

}  // namespace alpenglow::presentation
