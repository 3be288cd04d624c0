#include "progress/world_map/world_map_camera.h"

#include <algorithm>

namespace alpenglow::world_map {
namespace {

// Room around the shown mountains, in map units: their silhouettes rise above their points and
// the buttons' names hang below.
constexpr float kMarginX = 3.0f;
constexpr float kMarginBelow = 2.0f;
constexpr float kMarginAbove = 4.5f;

}  // namespace

void WorldMapCamera::Snap() {
  look_ = look_target_;
  zoom_ = std::clamp(zoom_target_, ZoomMin, ZoomMax);
}

engine::Vec2 WorldMapCamera::ClampLook(engine::Vec2 p) const {
  return {std::clamp(p.x, -ClampSize.x, ClampSize.x), std::clamp(p.y, -ClampSize.y, ClampSize.y)};
}

void WorldMapCamera::Aim(engine::Vec2 iGround, bool iShift, bool iZoomed) {
  if (on_hold()) return;
  engine::Vec2 p = iGround;
  if (iShift && iZoomed) p.x += WindowShiftX;
  look_target_ = ClampLook(p);
}

void WorldMapCamera::SetZoomTarget(float iSize) {
  if (on_hold()) return;
  zoom_target_ = std::clamp(iSize, ZoomMin, ZoomMax);
}

void WorldMapCamera::Frame(const engine::Rect& iRange) {
  const float x0 = iRange.x - kMarginX;
  const float x1 = iRange.x + iRange.w + kMarginX;
  const float z0 = iRange.y - kMarginBelow;
  const float z1 = iRange.y + iRange.h + kMarginAbove;
  // Sizes at which the rectangle just fits the screen across and up.
  const float across = (x1 - x0) * 540.0f / 1920.0f;
  const float up = (z1 - z0) * presentation::MapProjection::kTilt * 0.5f;
  Aim({(x0 + x1) * 0.5f, (z0 + z1) * 0.5f}, false, false);
  SetZoomTarget(std::max({across, up, OverviewMin}));
}

void WorldMapCamera::Step(float dt) {
  zoom_ += (zoom_target_ - zoom_) * std::clamp(dt * ZoomInterpolate, 0.0f, 1.0f);
  zoom_ = std::clamp(zoom_, ZoomMin, ZoomMax);
  look_ = look_ + (look_target_ - look_) * std::clamp(dt * MoveInterpolate, 0.0f, 1.0f);
}

}  // namespace alpenglow::world_map
