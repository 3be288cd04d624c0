#pragma once
// The world map's camera: a look point on the ground and a zoom (the view's half-height in map
// units). Zoomed, it frames the chosen mountain with room for the information window beside it;
// zoomed out, it frames every mountain shown. Both approach their targets at a rate per second,
// and a hold (the figures' jump abroad) freezes the targets for a moment.
#include "engine/geometry.h"
#include "presentation/map_projection.h"

namespace alpenglow::world_map {

class WorldMapCamera {
 public:
  // Zoom bounds: the nearest view and the farthest.
  float ZoomMin = 5.5f;
  float ZoomMax = 15.0f;
  // Zoomed out, the view never comes nearer than this: the map around the first mountains shows.
  float OverviewMin = 9.0f;
  float ZoomInterpolate = 1.0f;
  float MoveInterpolate = 1.0f;
  // While zoomed on the chosen mountain the look point moves this far to the right, so the
  // mountain stands left of the middle and the information window fits beside it.
  float WindowShiftX = 3.2f;
  engine::Vec2 ClampSize{16.0f, 9.0f};

  // Puts the camera at its targets at once (the map's first frame).
  void Snap();
  // Aims at a ground point (ignored while on hold); iShift adds the window's room while zoomed.
  void Aim(engine::Vec2 iGround, bool iShift, bool iZoomed);
  void SetZoomTarget(float iSize);
  // Frames the rectangle of the shown mountains (x across, y up the map).
  void Frame(const engine::Rect& iRange);
  void Hold(float iSeconds) { hold_ = iSeconds; }
  bool on_hold() const { return hold_ > 0.0f; }
  // Counts the hold down (before the driver's state machine).
  void TickHold(float dt) { hold_ -= dt; }
  // Moves zoom and look point toward their targets.
  void Step(float dt);

  presentation::MapProjection projection() const { return {look_, zoom_}; }
  engine::Vec2 look_target() const { return look_target_; }
  float zoom_target() const { return zoom_target_; }
  float zoom() const { return zoom_; }

 private:
  engine::Vec2 ClampLook(engine::Vec2 p) const;

  engine::Vec2 look_;
  engine::Vec2 look_target_;
  float zoom_ = 10.0f;
  float zoom_target_ = 10.0f;
  float hold_ = 0.0f;
};

}  // namespace alpenglow::world_map
