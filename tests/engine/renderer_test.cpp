/*
 * Runs Renderer on a HeadlessRenderBackend and checks counters and clip rectangles instead of
 * pixels. The renderer counts shapes by kind, while the backend counts the batches, indices and
 * presents they lead to. Shapes are given in reference coordinates, 1920 by 1080, and reach the
 * backend in window pixels. Batch totals are read after EndFrame, when the frame is complete.
 */
#include "engine/reference_screen.h"
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/draw_components.h"
#include "engine/headless_render_backend.h"
#include "engine/world.h"
#include "log_capture.h"

namespace alpenglow::engine {
namespace {

struct LetterboxCase {
  int w, h;
  float scale;
  Vec2 offset;
};

// GoogleTest finds this by argument type and uses it to show the window size when a case fails, so
// it must stay in the namespace of LetterboxCase.
void PrintTo(const LetterboxCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, FitsAndCentresTheReferenceLayout) {
  const LetterboxCase& c = GetParam();
  ViewTransform v = ViewTransform::Letterbox(c.w, c.h);
  EXPECT_FLOAT_EQ(v.scale, c.scale);
  EXPECT_FLOAT_EQ(v.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(v.offset.y, c.offset.y);
  // This factor uses the width alone, so it can differ from scale: at 2560x1080 it is 1.333 while
  // scale stays 1.
  EXPECT_FLOAT_EQ(v.window_scale(), static_cast<float>(c.w) / kReferenceWidth);
  Vec2 back = v.ToReference(v.ToWindow(kReferenceCentre));
  EXPECT_NEAR(back.x, kReferenceCentre.x, 1e-3f);
  EXPECT_NEAR(back.y, kReferenceCentre.y, 1e-3f);
}

// The scale is the smaller of the two side ratios, and the offset is half of what is left over.
// For 1920x1440 that is min(1, 1.333) = 1 and (1440 - 1080) / 2 = 180. For 2560x1080 it is
// min(1.333, 1) = 1 and (2560 - 1920) / 2 = 320.
INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(LetterboxCase{1920, 1080, 1.0f, {0, 0}}, LetterboxCase{1280, 720, 2.0f / 3.0f, {0, 0}},
                                           LetterboxCase{1920, 1440, 1.0f, {0, 180}},   // 4:3: bars top and bottom
                                           LetterboxCase{2560, 1080, 1.0f, {320, 0}}));  // wide: bars at the sides

class RendererTest : public ::testing::Test {
 protected:
  // Declared before the renderer, which is constructed from it and so must also be destroyed
  // first.
  HeadlessRenderBackend backend{1280, 720};
  Renderer renderer{backend};
};

TEST_F(RendererTest, ShapesAreCountedAndBatchedTogether) {
  renderer.BeginFrame();
  renderer.FillRect({0, 0, 100, 100}, Color::White());
  renderer.DrawRect({0, 0, 100, 100}, Color::White());
  renderer.FillRoundedRect({0, 0, 300, 100}, 20, Color::White());
  renderer.FillCircle({500, 500}, 40, Color::White());
  renderer.DrawCircle({500, 500}, 40, Color::White(), 3);
  renderer.DrawLine({0, 0}, {100, 100}, Color::White());
  renderer.FillPolygon({{0, 0}, {10, 0}, {5, 8}}, Color::White());
  renderer.EndFrame();
  const DrawCounters& c = renderer.counters();
  // Filled and outlined shapes share a counter, so FillRect and DrawRect make 2.
  EXPECT_EQ(c.rects, 2);
  EXPECT_EQ(c.rounded_rects, 1);
  EXPECT_EQ(c.circles, 2);
  EXPECT_EQ(c.lines, 1);
  EXPECT_EQ(c.polygons, 1);
  // No texture or clip changes between the seven shapes, so they fit in a single batch.
  EXPECT_EQ(backend.counters().batches, 1);
  EXPECT_EQ(backend.counters().presents, 1);
  // Indices come in threes, one set per triangle.
  EXPECT_EQ(backend.counters().indices % 3, 0);
}

TEST_F(RendererTest, TransparentShapesAreSkipped) {
  renderer.BeginFrame();
  renderer.FillRect({0, 0, 10, 10}, Color::Clear());
  // An opaque colour does not help here: a rectangle without width is skipped too.
  renderer.FillRect({0, 0, 0, 10}, Color::White());
  renderer.EndFrame();
  EXPECT_EQ(renderer.counters().rects, 0);
  EXPECT_EQ(backend.counters().batches, 0);
}

TEST_F(RendererTest, TextureChangesAndClipsSplitBatches) {
  // Four by four pixels of four bytes each.
  std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  TexturePtr a = renderer.CreateTexture(4, 4, pixels.data());
  TexturePtr b = renderer.CreateTexture(4, 4, pixels.data());
  renderer.BeginFrame();
  renderer.DrawTexture(*a, {0, 0, 10, 10});
  renderer.DrawTexture(*a, {20, 0, 10, 10});
  renderer.DrawTexture(*b, {40, 0, 10, 10});
  renderer.PushClip({0, 0, 960, 540});
  renderer.FillRect({0, 0, 10, 10}, Color::White());
  EXPECT_EQ(backend.clip()->w, 640);  // reference 960 wide is 640 window pixels at 1280x720
  // At a scale of 2/3 this starts at 320 and would reach 960. The outer clip ends at 640, which
  // leaves a width of 320.
  renderer.PushClip({480, 0, 960, 540});
  EXPECT_EQ(backend.clip()->x, 320);
  EXPECT_EQ(backend.clip()->w, 320);  // cut to the outer clip
  renderer.PopClip();
  renderer.PopClip();
  EXPECT_EQ(backend.clip()->w, 1280);  // back to the whole reference area
  renderer.EndFrame();
  EXPECT_EQ(renderer.counters().textures, 3);
  EXPECT_EQ(backend.counters().batches, 3);  // a, b, then the rectangle
}

TEST_F(RendererTest, GeometryDropsTrianglesWithBadIndices) {
  std::vector<Vertex> v{{{0, 0}, Color::White(), {}}, {{10, 0}, Color{255, 0, 0, 255}, {}}, {{0, 10}, Color::White(), {}}};
  renderer.BeginFrame();
  // Only the first triangle is valid. The second uses index 7 with just three vertices, and the
  // third uses -1, so 3 of the 9 indices remain.
  renderer.Geometry(v, {0, 1, 2, 0, 1, 7, -1, 0, 1});
  renderer.EndFrame();
  EXPECT_EQ(backend.counters().indices, 3);
}

TEST_F(RendererTest, ExtraPopClipIsHarmless) {
  alpenglow::testing::LogCapture log;
  renderer.BeginFrame();
  // No PushClip came before, so this must do no more than log one warning.
  renderer.PopClip();
  renderer.EndFrame();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RendererTest, HeadlessHasNoScreenshot) {
  alpenglow::testing::LogCapture log;
  renderer.BeginFrame();
  EXPECT_FALSE(renderer.SaveScreenshot("never-written.png"));
  renderer.EndFrame();
  EXPECT_TRUE(log.Has("no picture"));
}

TEST(RendererBars, FrameIsClippedToTheReferenceArea) {
  HeadlessRenderBackend backend{2560, 1080};
  Renderer renderer{backend};
  renderer.BeginFrame();
  // Nothing has been pushed yet, so this clip comes from BeginFrame itself and keeps drawing out
  // of the side bars.
  ASSERT_TRUE(backend.clip().has_value());
  EXPECT_EQ(backend.clip()->x, 320);
  EXPECT_EQ(backend.clip()->w, 1920);
  renderer.EndFrame();
}

TEST_F(RendererTest, WindowScaleIsWidthOverReference) { EXPECT_FLOAT_EQ(renderer.window_scale(), 1280.0f / kReferenceWidth); }

TEST(WorldDrawing, ActiveImagesAreDrawnInTreeOrder) {
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  World world;
  GameObject& panel = world.CreateObject("panel");
  panel.SetSize({200, 100});
  panel.AddComponent<ImageView>(Color{0, 0, 0, 200});
  GameObject& hidden = world.CreateObject("hidden", &panel);
  hidden.SetSize({10, 10});
  hidden.AddComponent<ImageView>(Color::White());
  hidden.SetActive(false);
  GameObject& faded = world.CreateObject("faded", &panel);
  faded.SetSize({10, 10});
  faded.AddComponent<ImageView>(Color::White());
  faded.SetAlpha(0.0f);  // fully transparent groups draw nothing
  std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  GameObject& picture = world.CreateObject("picture");
  picture.SetSize({64, 64});
  picture.AddComponent<ImageView>(renderer.CreateTexture(4, 4, pixels.data()));
  renderer.BeginFrame();
  world.Draw(renderer);
  renderer.EndFrame();
  // Only the panel counts: one child is inactive, the other has alpha 0, and the picture goes to
  // the texture counter.
  EXPECT_EQ(renderer.counters().rects, 1);
  EXPECT_EQ(renderer.counters().textures, 1);
}

}  // namespace
}  // namespace alpenglow::engine
