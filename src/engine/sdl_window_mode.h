#pragma once
// How the game's window takes the size and mode the settings ask for, whatever the desktop does
// with the request. Full screen is asked of the window manager first; when nothing answers (an
// X server without one), the window covers the display itself as a borderless window; where
// no window manager announces itself, it does so at once, before the first frame is drawn. A window
// never opens larger than the display's usable area. Asking for the mode already in place does
// nothing, so a title that applies the settings again does not move a window the player placed.
struct SDL_Window;

namespace alpenglow::engine {

class SdlWindowMode {
 public:
  // How long SDL's idea of the window's size may differ from the real one before it is mended
  // (a window manager answers a request within a few frames).
  static constexpr double kGraceSeconds = 0.25;
  // How long after a change the window is watched every frame.
  static constexpr double kWatchSeconds = 3.0;

  explicit SdlWindowMode(SDL_Window* window) : window_(window) {}

  // Shrinks a size, keeping its aspect, until it fits the usable area of the display.
  static void FitToDisplay(int display, int& width, int& height);

  void Set(int width, int height, bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  // True while full screen is the borderless window of our own.
  bool covering() const { return covering_; }

  // Once a frame, after the window's events.
  void Sync(double now_seconds);

 private:
  void CoverDisplay();
  int Display() const;

  SDL_Window* window_;
  bool fullscreen_ = false;
  bool covering_ = false;
  bool applied_ = false;
  int width_ = 0;
  int height_ = 0;
  double mismatch_since_ = -1.0;
  bool watch_from_change_ = true;
  double watch_until_ = 0.0;
  double next_check_ = 0.0;
};

}  // namespace alpenglow::engine
