#pragma once
// Draws the world map in the slanted look of the stage: a sea with drifting wave marks, the
// islands of Japan as raised slabs with shores and woods, round insets of far shores for the
// mountains abroad, the trails between the shown mountains (dotted on land, dashed arcs over the
// sea), each mountain's own silhouette (lit from the left, snow on the high ones, a cone for the
// volcanoes, a flag once cleared, a pop when it is revealed) and the two climbers' figures.
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "presentation/figure_painter.h"
#include "presentation/figure_pose.h"
#include "presentation/map_projection.h"
#include "presentation/vec3.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

struct MapMountainLook {
  engine::Vec2 point;       // its foot on the ground (x, z)
  float height = 1.5f;      // map units
  float width = 1.8f;
  uint32_t seed = 0;        // the shape of its ridges
  bool snow = false;
  bool cone = false;        // a volcano: one smooth cone with a flat top
  bool abroad = false;      // stands on a far shore (drawn in an inset)
  bool cleared = false;     // a flag on the top
  bool highlighted = false; // under the pointer or the keys
  bool chosen = false;      // its information window is open
  float appear = 1.0f;      // 0..1 while it pops up
};

struct MapRouteLine {
  engine::Vec2 a, b;
  bool sea = false;  // a crossing to a far shore
};

struct MapFigureLook {
  Vec3 position;
  float facing = 1.0f;
  Pose pose;
  FigureLook look;
  bool visible = true;
};

struct WorldMapFrame {
  MapProjection view;
  float time = 0.0f;
  std::vector<MapMountainLook> mountains;
  std::vector<MapRouteLine> routes;
  std::vector<MapFigureLook> figures;
};

// A mountain's look from its record's numbers: taller and snowier with difficulty.
MapMountainLook MountainLookFor(engine::Vec2 iPoint, int iDifficulty, uint32_t iSeed, bool iAbroad, bool iVolcano);

void PaintWorldMap(engine::Renderer& r, const WorldMapFrame& f);

}  // namespace alpenglow::presentation
