#pragma once
// Where things stand on the world map's ground: the mountains at their table places (PosX, PosY
// are canvas pixels, 40 to a map unit, y up the map), the route nodes at the landing points of
// their first mountains, and the map's tuning (the figures' places beside a mountain, the camera's
// bounds).
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/geometry.h"
#include "progress/world_map/world_map_route.h"

namespace alpenglow::world_map {

constexpr float kCanvasPixelsPerUnit = 40.0f;

struct MapTuning {
  // x: sideways distance of each figure from a mountain's landing point; y: how far in front of
  // the mountain (towards the viewer) the landing point lies.
  engine::Vec2 MountainOffset{0.42f, 0.85f};
  // The camera's look point stays within ±x across and ±y up the map.
  engine::Vec2 CameraClampSize{16.0f, 9.0f};
};

// A mountain's place on the ground (x, z).
engine::Vec2 MountainPoint(const MstMountainEntity& iMountain);
engine::Vec2 LandingPoint(engine::Vec2 iMountainPoint, const MapTuning& iTuning);
// One route node object per route record, named by its label, at its first mountain's landing
// point (a route whose mountain is missing stands at the map's origin, logged).
std::vector<RouteNodeObject> RouteNodeObjects(const MapTuning& iTuning);

}  // namespace alpenglow::world_map
