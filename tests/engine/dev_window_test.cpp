/*
 * Checks the developer overlay on a real App: it refuses to start without a window, and otherwise
 * draws its panels over the game only while visible. The drawing test judges the result by the
 * pixels of a saved screenshot, and is skipped where there is no display or no ImGui.
 */
#include "engine/dev_window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/app.h"
#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

TEST(DevWindow, HeadlessHasNone) {
  alpenglow::testing::TempFolder folder;
  AppConfig c;
  c.headless = true;
  c.data_folder = folder.path();
  App app(c);
  ASSERT_TRUE(app.Init());
  DevWindow dev(app);
  EXPECT_FALSE(dev.Init());
}

TEST(DevWindow, DrawsOverTheGameWhenShown) {
  alpenglow::testing::TempFolder folder;
  AppConfig c;
  c.data_folder = folder.path();
  c.window.width = 800;
  c.window.height = 450;
  c.window.vsync = false;
  c.sound = false;
  c.max_fps = 0;
  // With a plain background of red 200, the red value of a pixel tells whether a panel covers it.
  c.clear_color = Color{200, 0, 0, 255};
  App app(c);
  if (!app.Init()) GTEST_SKIP() << "no display for a window";
  DevWindow dev(app);
  if (!dev.Init()) GTEST_SKIP() << "built without ImGui";
  bool panel_ran = false;
  dev.AddPanel("Run", [&] { panel_ran = true; });
  app.Frame();
  EXPECT_FALSE(panel_ran);  // hidden until asked for
  dev.SetVisible(true);
  app.Frame();
  app.Frame();
  std::string path = folder.File("dev.png");
  app.RequestScreenshot(path);
  // The request is served by the next frame, so the file can be loaded only after this call.
  app.Frame();
  EXPECT_TRUE(panel_ran);
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  // RGBA32 puts red in the first byte of a pixel on any machine, which the lookup below depends
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto red_at = [&](int x, int y) { return static_cast<uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
  EXPECT_LT(red_at(80, 80), 100) << "the engine panel covers the red background";
  EXPECT_EQ(red_at(rgba->w - 10, rgba->h - 10), 200);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace alpenglow::engine
