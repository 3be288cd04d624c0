#pragma once
// From stage units to the 1920x1080 reference layout: a pinhole view from the camera position
// looking along +z. Nearer things are bigger and move faster (parallax).
#include <algorithm>

#include "engine/geometry.h"
#include "engine/reference_screen.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

struct StageProjection {
  Vec3 camera;
  float focal = 1200.0f;   // pixels per unit at depth 1
  float center_x = engine::kReferenceCentre.x;
  float center_y = 560.0f;

  static constexpr float kMinDepth = 0.25f;

  float Depth(float z) const { return std::max(kMinDepth, z - camera.z); }
  float Scale(float z) const { return focal / Depth(z); }
  engine::Vec2 ToScreen(Vec3 p) const {
    float s = Scale(p.z);
    return {center_x + (p.x - camera.x) * s, center_y - (p.y - camera.y) * s};
  }
  // The stage x that shows at a screen x for things at depth z.
  float WorldX(float screen_x, float z) const { return camera.x + (screen_x - center_x) / Scale(z); }
};

}  // namespace alpenglow::presentation
