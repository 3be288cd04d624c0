#pragma once
// The ridges behind the path, the far ones kept in a texture each and slid by their parallax
// as the camera moves, so a frame sends a few slices per ridge instead of hundreds of
// triangles. A layer is drawn afresh when the camera's depth or the window's scale changes, or
// when it has slid so far that its edge or its seam with the nearer ridge would show. Where the
// device cannot draw into textures the ridges are painted directly.
//
// Off by default: with the software GL rasteriser (Xvfb) it saved 0.2-0.5 ms of the main
// thread's frame in a quiet scene and nothing in a busy one, for 9 MB more memory and about
// 20 ms more of the rasteriser threads' time (textured pixels cost it more than flat ones).
// On a real GPU the trade is the other way round.
#include <array>
#include <vector>

#include "engine/texture.h"
#include "presentation/landscape_painter.h"
#include "presentation/terrain.h"

namespace alpenglow::presentation {

class RidgeCache {
 public:
  // Screen pixels a layer reaches beyond each side of the screen.
  static constexpr float kMarginX = 240.0f;
  // Pixels a strip is carried below the nearer ridge's line.
  static constexpr float kSlack = 90.0f;
  // Texture pixels per window pixel of layer i: the far ridges, softened by the air anyway, keep
  // half the pixels (a quarter of the memory and of the filling).
  static float Resolution(int i) { return i >= 2 ? 0.5f : 1.0f; }
  // The nearest ridges slide fast and would be drawn again every second or so: they are
  // painted directly.
  static bool Cached(int i) { return i >= kFirstCached; }
  static constexpr int kFirstCached = 2;
  // Outline samples (20 pixels apart) per drawn slice.
  static constexpr int kSliceColumns = 6;

  void Draw(engine::Renderer& r, const LandscapeFrame& f);
  // The place changed: every layer is drawn afresh.
  void Invalidate();
  // Off: every ridge is painted directly each frame (for comparisons).
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_ && !unsupported_; }
  // Layers drawn into their textures since the start (for the bench and tests).
  long long renders() const { return renders_; }
  // Bytes the layer textures hold.
  size_t bytes() const;

  // How far (screen pixels) a layer drawn at camera `then` has slid at camera `now`, and
  // against the nearer ridge (i - 1; the ground for i = 0).
  static engine::Vec2 Slide(const LandscapeFrame& f, int i, Vec3 then, Vec3 now);
  static engine::Vec2 SlideAgainstNearer(const LandscapeFrame& f, int i, Vec3 then, Vec3 now);
  // Whether a layer drawn at camera `then` and window scale `then_scale` must be drawn again.
  static bool Stale(const LandscapeFrame& f, int i, Vec3 then, float then_scale, Vec3 now, float now_scale);

 private:
  struct Layer {
    engine::TexturePtr texture;
    bool valid = false;
    Vec3 camera;
    float scale = 1.0f;   // the window's scale when drawn
    float width = 0.0f;   // reference columns drawn
    float top = 0.0f;     // reference y of the texture's top edge at `camera`
    float height = 0.0f;  // reference rows drawn
    // Vertical slices of the layer and the rows each one covers (reference, at `camera`):
    // drawn slice by slice, the clear parts of the texture cost no filling.
    std::vector<RidgeBand> slices;
  };
  bool Render(engine::Renderer& r, const LandscapeFrame& f, int i, Layer& layer);

  std::array<Layer, Terrain::kRidges> layers_{};
  long long renders_ = 0;
  bool unsupported_ = false;
  bool enabled_ = false;
};

}  // namespace alpenglow::presentation
