// The game's own window on an X server with no window manager, as a new player's first launch
// has it: no --window, a fresh data folder, so the reset settings ask for full screen. The
// picture must fill the window the server really shows, letterboxed, and follow the settings.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/x11_window_size.h"
#include "game_runner.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"
#include "x11_probe.h"

namespace alpenglow {
namespace {

using testing::FreshFolder;
using testing::GameRunner;
using testing::Rgb;

// Frames until the server shows the window at that size and SDL agrees (or 5 s have passed),
// then two frames more whatever the machine's speed: the next frame draws for the size SDL
// knows.
void RunUntilWindowIs(GameRunner& g, int w, int h) {
  SDL_Window* window = g.game().app().platform().sdl_window();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    int rw = 0, rh = 0, sw = 0, sh = 0;
    engine::X11WindowSize(window, rw, rh);
    SDL_GetWindowSize(window, &sw, &sh);
    if (rw == w && rh == h && sw == w && sh == h) break;
    g.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  g.RunFrames(2);
}

struct Shot {
  SDL_Surface* surface = nullptr;
  ~Shot() {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  Rgb At(int x, int y) const {
    Uint32 value = 0;
    std::memcpy(&value, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Rgb p;
    SDL_GetRGB(value, surface->format, &p.r, &p.g, &p.b);
    return p;
  }
};

bool Near(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12; }

// The window's real size, the picture the game drew, and that the server shows that picture:
// same size, same pixels at the corners, the middle and the letterbox edges.
void ExpectPictureFillsTheWindow(GameRunner& g, const std::string& folder, int want_w, int want_h) {
  SDL_Window* window = g.game().app().platform().sdl_window();
  int real_w = 0, real_h = 0;
  ASSERT_TRUE(engine::X11WindowSize(window, real_w, real_h)) << "not an X11 window";
  EXPECT_EQ(real_w, want_w);
  EXPECT_EQ(real_h, want_h);
  const std::string path = folder + "/shot.png";
  bool written = false;
  g.game().app().RequestScreenshot(path, [&written](bool ok) { written = ok; });
  g.RunFrames(1);
  ASSERT_TRUE(written);
  Shot shot;
  shot.surface = IMG_Load(path.c_str());
  ASSERT_NE(shot.surface, nullptr);
  ASSERT_EQ(shot.surface->w, real_w) << "the picture is drawn for another size than the window has";
  ASSERT_EQ(shot.surface->h, real_h);
  const engine::ViewTransform view = engine::ViewTransform::Letterbox(real_w, real_h);
  const engine::Rect inside = view.Viewport();
  const int left = static_cast<int>(inside.x) + 2, right = static_cast<int>(inside.x + inside.w) - 3;
  const int top = static_cast<int>(inside.y) + 2, bottom = static_cast<int>(inside.y + inside.h) - 3;
  // What the server shows: the picture reaches every edge of the letterboxed area (the sky and
  // the ground are never black), the bars are clear, the dialog sits in the middle as drawn.
  auto shown_at = [window](int x, int y) {
    Rgb p;
    EXPECT_TRUE(testing::ReadWindowPixel(window, x, y, p)) << x << "," << y;
    return p;
  };
  for (auto [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
    const Rgb p = shown_at(x, y);
    EXPECT_GT(p.r + p.g + p.b, 12) << "nothing drawn at " << x << "," << y;
  }
  EXPECT_TRUE(Near(shown_at(real_w / 2, real_h / 2), shot.At(real_w / 2, real_h / 2)));
  if (inside.y >= 4.0f) {
    EXPECT_TRUE(Near(shown_at(real_w / 2, 1), Rgb{0, 0, 0}));
    EXPECT_TRUE(Near(shown_at(real_w / 2, real_h - 2), Rgb{0, 0, 0}));
  }
  if (inside.x >= 4.0f) {
    EXPECT_TRUE(Near(shown_at(1, real_h / 2), Rgb{0, 0, 0}));
  }
}

void PushKey(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = key;
    e.key.keysym.mod = mod;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
}

TEST(WindowOnTheDesktop, TheFirstLaunchFillsTheDisplayAndTheSettingsAndKeysChangeTheWindow) {
  const std::string dir = FreshFolder("window_fill");
  int display_w = 0, display_h = 0;
  {
    GameRunner g(dir, "", [](GameOptions& o) {
      o.headless = false;
      o.fast = true;
    });
    ASSERT_TRUE(g.started()) << g.error();
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    display_w = bounds.w;
    display_h = bounds.h;
    // The very first frame shows on a window that covers the display (with nothing to grant
    // full screen, the window kept its opening size for a quarter second while the picture was
    // drawn for the display: the server showed a part of it).
    g.RunFrames(1);
    int first_w = 0, first_h = 0;
    ASSERT_TRUE(engine::X11WindowSize(g.game().app().platform().sdl_window(), first_w, first_h));
    EXPECT_EQ(first_w, display_w);
    EXPECT_EQ(first_h, display_h);
    ASSERT_TRUE(g.RunUntil([] { return UIConfirmDialog::Inst() != nullptr; }, 600));
    RunUntilWindowIs(g, display_w, display_h);
    // Full screen on a server that grants nothing: the window covers the display itself.
    ExpectPictureFillsTheWindow(g, dir, display_w, display_h);
    EXPECT_TRUE(g.game().app().platform().fullscreen());

    // The settings: a smaller window, at once.
    UIConfigWindow* w = UIConfigWindow::Create();
    ASSERT_NE(w, nullptr);
    w->OnResolutionChanged(1);
    w->OnFullScreenChanged(false);
    const ConfigSystem::Resolution* small = ConfigSystem::ResolutionAt(1);
    ASSERT_NE(small, nullptr);
    RunUntilWindowIs(g, small->width, small->height);
    ExpectPictureFillsTheWindow(g, dir, small->width, small->height);

    // F11 turns the settings window's switch back on.
    PushKey(SDL_SCANCODE_F11);
    RunUntilWindowIs(g, display_w, display_h);
    EXPECT_TRUE(w->_isFullScreen);
    ExpectPictureFillsTheWindow(g, dir, display_w, display_h);
    w->Close();
    g.RunFrames(2);
    EXPECT_TRUE(PublicData::Inst()->GetSaveData().config_setting.IsFullScreen);
    EXPECT_EQ(PublicData::Inst()->GetSaveData().config_setting.ResolutionIndex, 1);

    // Alt+Enter with no window open: stored at once, as the switch would be.
    PushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    RunUntilWindowIs(g, small->width, small->height);
    ExpectPictureFillsTheWindow(g, dir, small->width, small->height);
    EXPECT_FALSE(PublicData::Inst()->GetSaveData().config_setting.IsFullScreen);
    // The language dialog did not take that Return as a choice.
    ASSERT_NE(UIConfirmDialog::Inst(), nullptr);
    EXPECT_FALSE(UIConfirmDialog::Inst()->IsDone);
  }
  // A relaunch opens the window the settings left.
  GameRunner again(dir, "", [](GameOptions& o) {
    o.headless = false;
    o.fast = true;
  });
  ASSERT_TRUE(again.started()) << again.error();
  const ConfigSystem::Resolution* small = ConfigSystem::ResolutionAt(1);
  RunUntilWindowIs(again, small->width, small->height);
  ExpectPictureFillsTheWindow(again, dir, small->width, small->height);
}

}  // namespace
}  // namespace alpenglow
