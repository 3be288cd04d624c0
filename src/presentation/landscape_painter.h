#pragma once
// Draws the place behind and under the figures: the sky (gradient, turning clouds, sun or moon,
// stars, aurora), the ridges from far to near with fog and light, and the walked-on ground
// with its snow, trees and rocks. The front overlay is drawn after the figures.
#include <vector>

#include "engine/reference_screen.h"
#include "presentation/place_setter.h"
#include "presentation/stage_projection.h"
#include "presentation/terrain.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

struct LandscapeFrame {
  const StageEnvironment& env;
  const Terrain& terrain;
  const StageProjection& view;
  float time = 0.0f;
};

// The fog amount (0..1) for something at depth d from the camera.
float FogAmount(const FogLook& fog, float depth);

void PaintSky(engine::Renderer& r, const LandscapeFrame& f);
// The farthest ridge layer the quality level draws (the nearest is 0).
int FarthestRidge();
void PaintRidges(engine::Renderer& r, const LandscapeFrame& f);

// One ridge over a stretch of screen x (wider than the screen for a cached layer), its strip
// carried `slack` pixels further down than the nearer ridge's line.
struct RidgeSpan {
  float x0 = 0.0f;
  float x1 = engine::kReferenceWidth;
  float slack = 0.0f;
};
void PaintRidge(engine::Renderer& r, const LandscapeFrame& f, int i, const RidgeSpan& span);
// The screen rows ridge i covers over that stretch, trees and slack included; `columns` (when
// given) gets the rows at every outline sample, 20 pixels apart from span.x0.
struct RidgeBand {
  float top;
  float bottom;
};
RidgeBand RidgeBandOf(const LandscapeFrame& f, int i, const RidgeSpan& span, std::vector<RidgeBand>* columns = nullptr);
void PaintGround(engine::Renderer& r, const LandscapeFrame& f);
// The screen overlay (its opacity is the place's ParaA) and the camp fire glow.
void PaintOverlay(engine::Renderer& r, const LandscapeFrame& f);
void PaintCampFire(engine::Renderer& r, const LandscapeFrame& f, Vec3 at);

}  // namespace alpenglow::presentation
