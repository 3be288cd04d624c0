#pragma once
// The world map seen from above at a slant, without perspective: the map's ground plane (x to
// the right, z away from the viewer) is foreshortened on screen and heights (y) rise straight up.
// `size` is the half-height of the view in map units, so a smaller size shows the map bigger.
#include "engine/geometry.h"
#include "engine/reference_screen.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

struct MapProjection {
  engine::Vec2 look;   // the ground point (x, z) at the middle of the screen
  float size = 10.0f;  // half the screen height, in map units
  float center_x = engine::kReferenceCentre.x;
  float center_y = engine::kReferenceCentre.y;

  static constexpr float kTilt = 0.83f;  // ground depth on screen per unit of screen width
  static constexpr float kRise = 0.56f;  // height on screen per unit of screen width

  float PixelsPerUnit() const { return engine::kReferenceHeight * 0.5f / size; }
  engine::Vec2 ToScreen(Vec3 p) const {
    const float s = PixelsPerUnit();
    return {center_x + (p.x - look.x) * s, center_y - (p.z - look.y) * s * kTilt - p.y * s * kRise};
  }
  // The ground point (x, z) seen at a screen point.
  engine::Vec2 ToGround(engine::Vec2 screen) const {
    const float s = PixelsPerUnit();
    return {look.x + (screen.x - center_x) / s, look.y - (screen.y - center_y) / (s * kTilt)};
  }
};

}  // namespace alpenglow::presentation
