// The window back end, checked through its own screenshots. Skipped where no display exists.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

struct Pixel {
  uint8_t r, g, b;
};

// The coordinates are not checked, so they must lie inside the surface. Rows are found through
// pitch, the row length in bytes, which may be larger than the width times the pixel size.
Pixel PixelAt(SDL_Surface* s, int x, int y) {
  // Starts at zero because a pixel may have fewer than four bytes, and the copy fills only as many
  // as the format has.
  Uint32 value = 0;
  std::memcpy(&value, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Pixel p{};
  SDL_GetRGB(value, s->format, &p.r, &p.g, &p.b);
  return p;
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowSettings w;
    w.width = 1000;  // 4:3, so the 16:9 layout gets bars at the top and bottom
    w.height = 750;
    w.vsync = false;
    platform = MakeSdlPlatform(w);
    // A skip in SetUp also keeps the test body from running, so the tests can use platform and
    // renderer without checking them.
    if (!platform) GTEST_SKIP() << "no display for a window";
    renderer = std::make_unique<Renderer>(platform->render_backend());
  }
  // Declared before renderer so that it is destroyed after it, since the renderer is built on this
  // platform's back end.
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Renderer> renderer;
  alpenglow::testing::TempFolder folder;
};

TEST_F(SdlWindow, DrawsLetterboxedAndSavesAScreenshot) {
  int w = 0, h = 0;
  // The screenshot is compared with the real output size, which on high-density displays can
  // differ from the window size that was requested.
  platform->render_backend().OutputSize(w, h);
  renderer->BeginFrame(Color::Black());
  renderer->FillRect({-100, -100, 2200, 1300}, Color{255, 0, 0, 255});  // spills past the layout
  renderer->FillCircle(kReferenceCentre, 100, Color{0, 0, 255, 255});
  std::string path = folder.File("shot.png");
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  renderer->EndFrame();
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, w);
  EXPECT_EQ(shot->h, h);
  // At 1000 by 750 a 16:9 layout is 562.5 high, leaving bars of about 94 pixels. Row 2 is thus
  // well inside the top bar, while column 5 at half height is in the layout and clear of the
  // circle.
  Pixel bar = PixelAt(shot, w / 2, 2);
  Pixel inside = PixelAt(shot, 5, h / 2);
  Pixel centre = PixelAt(shot, w / 2, h / 2);
  EXPECT_EQ(bar.r, 0) << "the bars stay clear";
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(centre.b, 255);
  EXPECT_EQ(centre.r, 0);
  SDL_FreeSurface(shot);
}

TEST_F(SdlWindow, TextLeavesInkWhereItIsDrawn) {
  TextSystem text;
  if (!text.Init()) GTEST_SKIP() << "no Japanese-capable font installed";
  text.NewFrame();
  renderer->BeginFrame(Color::Black());
  TextDrawOptions o;
  o.size = 80;
  text.Draw(*renderer, "山", {0, 0}, o);
  std::string path = folder.File("text.png");
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  renderer->EndFrame();
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  // Converts the layout rectangle to window pixels, so the scan finds the glyph at whatever scale
  // and offset the letterbox gives.
  const ViewTransform v = renderer->view();
  Rect area = v.RectToWindow({0, 0, 80, 100});
  int ink = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
    // Each comparison adds 0 or 1. The threshold leaves out faint antialiased edges.
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) ink += PixelAt(shot, x, y).r > 128;
  }
  EXPECT_GT(ink, 50);
  // A point far from the glyph must stay black, or a frame filled with white would pass the ink
  // check too.
  EXPECT_EQ(PixelAt(shot, shot->w - 5, shot->h / 2).r, 0);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace alpenglow::engine
