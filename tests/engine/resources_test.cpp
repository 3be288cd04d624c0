/*
 * Checks how Resources builds objects from registered templates and how it loads, creates and
 * finds textures. Templates need only a World, but textures need a backend set through SetBackend
 * first. Failures come back as null with a logged error, so tests check both the result and the
 * log.
 */
#include "engine/resources.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/headless_render_backend.h"
#include "engine/world.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

// The builder attaches the root to the given parent and returns it, and Instantiate hands that
// pointer to its caller.
GameObject* BuildDialog(World& world, GameObject* parent) {
  GameObject& root = world.CreateObject("UI_ConfirmDialog", parent);
  world.CreateObject("ButtonYes", &root);
  return &root;
}

TEST(Resources, TemplatesBuildUnderTheirParent) {
  World world;
  Resources res;
  res.RegisterTemplate("UI/Prefabs/UI_ConfirmDialog", BuildDialog);
  GameObject& modal = world.CreateObject("ModalRoot");
  GameObject* dialog = res.Instantiate("UI/Prefabs/UI_ConfirmDialog", world, &modal);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->parent(), &modal);
  EXPECT_NE(modal.FindChild("UI_ConfirmDialog/ButtonYes"), nullptr);
}

TEST(Resources, MissingResourcesLogAndGiveNull) {
  alpenglow::testing::LogCapture log;
  World world;
  Resources res;
  HeadlessRenderBackend backend;
  // With a backend in place, the texture calls below can fail only because the resource is
  // missing.
  res.SetBackend(&backend);
  EXPECT_EQ(res.Instantiate("UI/Prefabs/Nothing", world), nullptr);
  EXPECT_EQ(res.LoadTexture("Textures/Nothing.png"), nullptr);
  EXPECT_EQ(res.FindTexture("Nothing"), nullptr);
  // One error for each of the three failed calls, so none of them fails silently or reports twice.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Has("resource not found: UI/Prefabs/Nothing"));
}

TEST(Resources, PathsMayNotLeaveTheAssetFolder) {
  alpenglow::testing::LogCapture log;
  Resources res;
  HeadlessRenderBackend backend;
  res.SetBackend(&backend);
  EXPECT_EQ(res.LoadTexture("../secret.png"), nullptr);
  // An absolute path leaves the asset folder without any dots, so looking for .. alone would not
  // be enough.
  EXPECT_EQ(res.LoadTexture("/etc/passwd"), nullptr);
  EXPECT_TRUE(log.Has("refused"));
  // This enters a, steps back out and then goes one level above the start, so a check of the first
  // part alone would miss it.
  EXPECT_FALSE(IsSafeRelativePath("a/../../b"));
  EXPECT_TRUE(IsSafeRelativePath("Textures/Fade/Circle.png"));
  EXPECT_FALSE(IsSafeRelativePath(""));
}

TEST(Resources, TexturesLoadFromFilesOnceAndWithoutExtension) {
  alpenglow::testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("Textures"));
  // Width and height differ so that swapping them would show in the checks below.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  // IMG_SavePNG returns 0 on success. The test stops here if the file could not be written.
  ASSERT_EQ(IMG_SavePNG(s, folder.File("Textures/Circle.png").c_str()), 0);
  SDL_FreeSurface(s);
  HeadlessRenderBackend backend;
  Resources res(folder.path());
  res.SetBackend(&backend);
  TexturePtr t = res.LoadTexture("Textures/Circle");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 8);
  EXPECT_EQ(t->height(), 4);
  // The same pointer comes back, and the single created texture below shows that the second call
  // made nothing new.
  EXPECT_EQ(res.LoadTexture("Textures/Circle"), t);
  EXPECT_EQ(backend.counters().textures_created, 1);
}

TEST(Resources, GeneratedTexturesAreFoundByName) {
  HeadlessRenderBackend backend;
  Resources res;
  res.SetBackend(&backend);
  std::vector<uint8_t> pixels(16 * 16 * 4, 128);
  TexturePtr t = res.CreateTexture("Fade/Circle", 16, 16, pixels.data());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(res.FindTexture("Fade/Circle"), t);
}

TEST(Resources, WithoutARendererTexturesFailCleanly) {
  alpenglow::testing::LogCapture log;
  // SetBackend is left out on purpose, so there is nothing that could create the texture.
  Resources res;
  std::vector<uint8_t> pixels(4, 0);
  EXPECT_EQ(res.CreateTexture("x", 1, 1, pixels.data()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace alpenglow::engine
