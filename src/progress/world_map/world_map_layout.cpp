/*
 * Turns table records into ground positions: canvas pixels become map units, and a shift towards
 * the viewer gives the landing point on which each route node is placed.
 */
#include "progress/world_map/world_map_layout.h"

#include "core/log.h"
#include "data/db.h"

namespace alpenglow::world_map {

// A PosX of 200 gives x = 5.
engine::Vec2 MountainPoint(const MstMountainEntity& iMountain) {
  return {iMountain.PosX / kCanvasPixelsPerUnit, iMountain.PosY / kCanvasPixelsPerUnit};
}

engine::Vec2 LandingPoint(engine::Vec2 iMountainPoint, const MapTuning& iTuning) {
  return {iMountainPoint.x, iMountainPoint.y - iTuning.MountainOffset.y};
}

std::vector<RouteNodeObject> RouteNodeObjects(const MapTuning& iTuning) {
  std::vector<RouteNodeObject> objects;
  const MstCard* data = DB::Data();
  // Without loaded data there are no nodes, and so no routes to walk.
  if (data == nullptr) return objects;
  for (const MstWorldMapRoute& r : data->WorldMapRoute) {
    engine::Vec2 at;
    if (const MstMountainEntity* m = DB::Mountain(r.Mountain1)) {
      at = LandingPoint(MountainPoint(*m), iTuning);
    } else {
      Log::Warning("WorldMap: route " + r.Label + " names no mountain; its node stands at the origin");
    }
    objects.push_back({r.Label, at});
  }
  return objects;
}

}  // namespace alpenglow::world_map
