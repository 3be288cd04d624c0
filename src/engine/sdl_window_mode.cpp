#include "engine/sdl_window_mode.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/engine_log.h"
#include "engine/x11_window_size.h"

namespace alpenglow::engine {

int SdlWindowMode::Display() const { return std::max(0, SDL_GetWindowDisplayIndex(window_)); }

void SdlWindowMode::FitToDisplay(int display, int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  if (width <= usable.w && height <= usable.h) return;
  const double k = std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
  width = std::max(1, static_cast<int>(width * k));
  height = std::max(1, static_cast<int>(height * k));
}

void SdlWindowMode::Set(int width, int height, bool fullscreen) {
  if (applied_ && fullscreen == fullscreen_ && (fullscreen || (width == width_ && height == height_))) return;
  applied_ = true;
  fullscreen_ = fullscreen;
  width_ = width;
  height_ = height;
  mismatch_since_ = -1.0;
  watch_from_change_ = true;
  if (fullscreen) {
    if (covering_) return;
    // With no window manager to grant the request, cover the display at once: waiting out the
    // grace showed a part-sized picture for its first quarter second.
    if (!X11HasWindowManager(window_)) {
      Log::Info("window: no window manager; covering the display with a borderless window");
      CoverDisplay();
      return;
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  const int display = Display();
  if (covering_) {
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
  }
  SDL_SetWindowFullscreen(window_, 0);
  FitToDisplay(display, width, height);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                        static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
}

void SdlWindowMode::CoverDisplay() {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(Display(), &bounds) != 0) return;
  covering_ = true;
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void SdlWindowMode::Sync(double now_seconds) {
  // Asking the server is a round trip: every frame for a while after a change, else twice a second.
  if (watch_from_change_) {
    watch_from_change_ = false;
    watch_until_ = now_seconds + kWatchSeconds;
  }
  if (now_seconds > watch_until_ && now_seconds < next_check_) return;
  next_check_ = now_seconds + 0.5;
  int real_w = 0, real_h = 0;
  if (!X11WindowSize(window_, real_w, real_h)) return;
  int sdl_w = 0, sdl_h = 0;
  SDL_GetWindowSize(window_, &sdl_w, &sdl_h);
  if (real_w == sdl_w && real_h == sdl_h) {
    mismatch_since_ = -1.0;
    return;
  }
  if (mismatch_since_ < 0.0) mismatch_since_ = now_seconds;
  if (now_seconds - mismatch_since_ < kGraceSeconds) return;
  mismatch_since_ = -1.0;
  if (fullscreen_ && !covering_) {
    Log::Info("window: nothing answered the full-screen request; covering the display with a borderless window");
    CoverDisplay();
    return;
  }
  // The window has another size than SDL believes: SDL learns the real one, so the picture is
  // drawn (and letterboxed) for the window there is.
  Log::Info("window: " + std::to_string(real_w) + "x" + std::to_string(real_h) + " on screen, not " +
            std::to_string(sdl_w) + "x" + std::to_string(sdl_h));
  SDL_SetWindowSize(window_, real_w, real_h);
}

}  // namespace alpenglow::engine
