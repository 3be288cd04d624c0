/*
 * Checks drawing into an off-screen texture and the cache that keeps distant ridges as such
 * textures. The first tests drive the renderer on a headless backend: a target is opened inside a
 * frame, drawn into and closed, after which the window view must be back. The others ask when a
 * stored ridge layer has to be redrawn, how far it slides as the camera moves, and how many
 * redraws a run of frames costs.
 */
#include <gtest/gtest.h>

#include "engine/headless_render_backend.h"
#include "engine/renderer.h"
#include "presentation/ridge_cache.h"

namespace alpenglow::presentation {
namespace {

TEST(RenderTarget, DrawsIntoTheTextureAndComesBackToTheWindow) {
  engine::HeadlessRenderBackend backend;
  engine::Renderer r(backend);
  r.BeginFrame();
  engine::TexturePtr t = r.CreateTarget(400, 200);
  ASSERT_NE(t, nullptr);
  // Copied before BeginTarget replaces the view, so that the scale can be compared once the target
  // is closed.
  const engine::ViewTransform window = r.view();
  ASSERT_TRUE(r.BeginTarget(*t, {100.0f, 50.0f}));
  EXPECT_EQ(backend.target(), t.get());
  EXPECT_TRUE(r.in_target());
  // The origin lands on the texture's corner.
  EXPECT_FLOAT_EQ(r.view().ToWindow({100.0f, 50.0f}).x, 0.0f);
  EXPECT_FLOAT_EQ(r.view().ToWindow({100.0f, 50.0f}).y, 0.0f);
  EXPECT_FALSE(r.BeginTarget(*t, {}));  // no nesting
  r.FillRect({100, 50, 10, 10}, engine::Color::White());
  r.EndTarget();
  EXPECT_EQ(backend.target(), nullptr);
  EXPECT_FALSE(r.in_target());
  EXPECT_FLOAT_EQ(r.view().scale, window.scale);
  // One filled rectangle makes two triangles.
  EXPECT_EQ(r.counters().triangles, 2);  // sent before switching back
  r.EndFrame();
}

TEST(RenderTarget, HalfResolutionHalvesThePixelsPerUnit) {
  engine::HeadlessRenderBackend backend;
  engine::Renderer r(backend);
  r.BeginFrame();
  engine::TexturePtr t = r.CreateTarget(100, 100);
  ASSERT_TRUE(r.BeginTarget(*t, {0.0f, 0.0f}, 0.5f));
  // 100 units from the origin at 0.5 pixels per unit land on pixel 50.
  EXPECT_FLOAT_EQ(r.view().ToWindow({100.0f, 0.0f}).x, 50.0f);
  r.EndTarget();
}

class RidgeCacheTest : public ::testing::Test {
 protected:
  // The frame is built from the three members declared before it. Members are constructed in
  // declaration order, so frame has to stay last.
  RidgeCacheTest() : terrain(TerrainLook{}), frame{env, terrain, view, 0.0f} {}
  StageEnvironment env;
  Terrain terrain;
  StageProjection view;
  LandscapeFrame frame;
};

// One camera movement for one ridge, with the answer Stale must give.
struct StaleCase {
  const char* what;
  int ridge;
  Vec3 move;     // camera movement since the layer was drawn
  float scale;   // window scale now (drawn at 1)
  bool stale;
};

TEST_F(RidgeCacheTest, LayerIsDrawnAgainOnlyWhenItWouldShow) {
  // How much sliding is allowed depends on the ridge: ridge 5 survives 10 units sideways but not
  // 70, while ridge 2 is stale after 4. Any zoom or scale listed here, even 0.01 in z, needs a
  // redraw.
  const StaleCase cases[] = {
      {"still", 4, {0, 0, 0}, 1.0f, false},
      {"a small step", 4, {0.5f, 0.1f, 0}, 1.0f, false},
      {"zoom", 4, {0, 0, 0.01f}, 1.0f, true},
      {"window resized", 4, {0, 0, 0}, 0.75f, true},
      {"slid past its margin", 5, {70.0f, 0, 0}, 1.0f, true},
      {"seam with the nearer ridge opens", 2, {4.0f, 0, 0}, 1.0f, true},
      {"far ridge, long walk", 5, {10.0f, 0, 0}, 1.0f, false},
  };
  for (const StaleCase& c : cases) {
    Vec3 then = view.camera;
    Vec3 now = then + c.move;
    EXPECT_EQ(RidgeCache::Stale(frame, c.ridge, then, 1.0f, now, c.scale), c.stale) << c.what;
  }
}

TEST_F(RidgeCacheTest, SlidesWithItsOwnParallax) {
  Vec3 then = view.camera;
  Vec3 now = then + Vec3{1.0f, 0.5f, 0.0f};
  for (int i = 0; i < Terrain::kRidges; ++i) {
    // A ridge moves by the camera step times the projection scale at its depth, so a step of (1,
    // 0.5) must give a slide of (-s, 0.5 s). Window y grows downward, hence the positive y.
    float s = view.Scale(terrain.ridge(i).z);
    engine::Vec2 slide = RidgeCache::Slide(frame, i, then, now);
    EXPECT_FLOAT_EQ(slide.x, -s);         // the camera goes right, the ridge left
    EXPECT_FLOAT_EQ(slide.y, 0.5f * s);   // the camera rises, the ridge sinks
  }
}

TEST_F(RidgeCacheTest, CachedDrawingSendsSlicesNotOutlines) {
  engine::HeadlessRenderBackend backend;
  engine::Renderer r(backend);
  RidgeCache cache;
  cache.SetEnabled(true);
  // The same unmoved frame is drawn three times, so the second and third passes have no reason to
  // render a layer again.
  for (int f = 0; f < 3; ++f) {
    r.BeginFrame();
    cache.Draw(r, frame);
    r.EndFrame();
  }
  // Drawn once per cached ridge, then only slid.
  EXPECT_EQ(cache.renders(), Terrain::kRidges - RidgeCache::kFirstCached);
  EXPECT_GT(cache.bytes(), 0u);
  cache.Invalidate();
  r.BeginFrame();
  cache.Draw(r, frame);
  r.EndFrame();
  // The counter runs on across Invalidate, so one more render per cached ridge doubles the total.
  EXPECT_EQ(cache.renders(), 2 * (Terrain::kRidges - RidgeCache::kFirstCached));
}

}  // namespace
}  // namespace alpenglow::presentation
