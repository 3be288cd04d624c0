/*
 * Checks how text is measured, wrapped, cached and drawn with a real installed font, over a
 * headless backend instead of a screen. Tests that need the font are skipped when Init fails; the
 * fallback test never calls Init, so it runs without one. Draws pass from TextSystem to Renderer,
 * and the counters of both tell fresh work from cached work.
 */
#include "engine/text_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless_render_backend.h"
#include "engine/ttf_fonts.h"
#include "engine/renderer.h"
#include "log_capture.h"

namespace alpenglow::engine {
namespace {

class TextSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!text.Init()) GTEST_SKIP() << "no Japanese-capable font installed";
  }
  HeadlessRenderBackend backend;
  // Built on backend, so it is declared after it and destroyed before it.
  Renderer renderer{backend};
  TextSystem text;
};

TEST_F(TextSystemTest, MeasuresJapaneseWithTheRealFont) {
  TextDrawOptions o;
  o.size = 40;
  Vec2 one = text.Measure("山", o);
  Vec2 three = text.Measure("山山山", o);
  EXPECT_GT(one.x, 30.0f);
  EXPECT_NEAR(three.x, one.x * 3.0f, 2.0f);
  EXPECT_GT(one.y, 40.0f);
}

TEST_F(TextSystemTest, SizesShareOneFaceAndStillMeasureTheirOwnWidth) {
  TtfFonts fonts;
  ASSERT_TRUE(fonts.Open(text.font_file(), std::nullopt));
  // Measured twice in alternating order: a face resized for one size must not answer another.
  std::vector<float> first, second;
  for (int pass = 0; pass < 2; ++pass) {
    for (int size : {12, 40, 18, 96, 40, 12}) {
      TextStyle style;
      style.size = size;
      (pass == 0 ? first : second).push_back(fonts.Width("Summit 山頂", style));
    }
  }
  EXPECT_EQ(first, second);
  EXPECT_LT(first[0], first[1]);  // 12 narrower than 40
  EXPECT_LT(first[1], first[3]);  // 40 narrower than 96
  EXPECT_FLOAT_EQ(first[1], first[4]);
  EXPECT_GT(fonts.LineHeight(40), fonts.LineHeight(12));
  EXPECT_EQ(fonts.open_faces(), 1u);
}

TEST_F(TextSystemTest, UnchangedTextIsRenderedOnce) {
  TextDrawOptions o;
  // The colour tags split the string into three pieces, so three frames draw 3 x 3 = 9 textures:
  // the first frame renders three and the next two find six in the cache. The renderer's counters
  // run on across frames.
  for (int frame = 0; frame < 3; ++frame) {
    text.NewFrame();
    renderer.BeginFrame();
    text.Draw(renderer, "残り <color=#FFCC00>12</color> m", {100, 100}, o);
    renderer.EndFrame();
  }
  EXPECT_EQ(text.stats().texture_renders, 3);  // three pieces, once each
  EXPECT_EQ(text.stats().texture_hits, 6);
  EXPECT_EQ(text.stats().layout_misses, 1);
  EXPECT_EQ(renderer.counters().texts, 3);
  EXPECT_EQ(renderer.counters().textures, 9);
}

TEST_F(TextSystemTest, WrapsToAWidth) {
  TextDrawOptions o;
  o.size = 32;
  o.max_width = 100;
  const TextLayout& l = text.Layout("山に登ろう、頂上はもうすぐ", o);
  EXPECT_GT(l.lines.size(), 2u);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 100.5f);
}

TEST(TextSystemEviction, OldTexturesGoWhenTheBudgetIsFull) {
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  TextSystem text(16, 64 * 1024);
  if (!text.Init()) GTEST_SKIP() << "no Japanese-capable font installed";
  TextDrawOptions o;
  for (int i = 0; i < 50; ++i) {
    text.NewFrame();
    renderer.BeginFrame();
    // The number makes each label different, so the fifty layouts overrun the limit of sixteen.
    text.Draw(renderer, "label " + std::to_string(i), {0, 0}, o);
    renderer.EndFrame();
  }
  EXPECT_GT(text.texture_evictions(), 0);
  EXPECT_LE(text.cached_layouts(), 16u);
}

TEST(TextSystemFallback, WithoutAFontMeasuresAnEstimateAndWarnsOnce) {
  alpenglow::testing::LogCapture log;
  TextSystem text;  // never initialised: no font
  TextDrawOptions o;
  o.size = 20;
  // The result fits half the size for each Latin letter and the full size for the kanji, 10 + 10 +
  // 20 = 40, and a line height of 1.25 x 20 = 25.
  EXPECT_EQ(text.Measure("ab山", o), Vec2(40.0f, 25.0f));
  text.Measure("more", o);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  HeadlessRenderBackend backend;
  Renderer renderer{backend};
  renderer.BeginFrame();
  text.Draw(renderer, "nothing drawn", {0, 0}, o);
  renderer.EndFrame();
  // Without a font the draw still counts as a text but yields no texture.
  EXPECT_EQ(renderer.counters().textures, 0);
  EXPECT_EQ(renderer.counters().texts, 1);
}

}  // namespace
}  // namespace alpenglow::engine
