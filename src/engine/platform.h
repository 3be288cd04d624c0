#pragma once
// What differs between running in a window and running headless: where drawing goes, where
// sound goes, where input comes from and how the window is set up. Everything else is shared.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/input_state.h"
#include "engine/render_backend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace alpenglow::engine {

class Platform {
 public:
  // Sees every window event first; returning true keeps it from the game (developer window).
  using EventHook = std::function<bool(const SDL_Event& event)>;

  virtual ~Platform() = default;
  virtual bool headless() const = 0;
  virtual RenderBackend& render_backend() = 0;
  // The sound device to use; a silent one when there is no sound output.
  virtual std::unique_ptr<AudioDevice> MakeAudioDevice() = 0;
  // Feeds pending window events into the input state (pointer in the reference layout).
  virtual void PollEvents(InputState& input) = 0;
  // Wall clock in seconds.
  virtual double NowSeconds() = 0;
  // Window size and full-screen switch; ignored headless.
  virtual void SetWindowMode(int /*width*/, int /*height*/, bool /*fullscreen*/) {}
  // The window covers the display (false headless).
  virtual bool fullscreen() const { return false; }
  // Screen sizes the main display offers, smallest first (headless: the output size only).
  virtual std::vector<std::pair<int, int>> Resolutions() const = 0;
  virtual void SetEventHook(EventHook hook) { hook_ = std::move(hook); }
  // The SDL objects behind a window (null headless), for the developer window.
  virtual SDL_Window* sdl_window() const { return nullptr; }
  virtual SDL_Renderer* sdl_renderer() const { return nullptr; }

 protected:
  EventHook hook_;
};

struct WindowSettings {
  std::string title = "Alpenglow";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

// A window with an SDL renderer; null (with a log line) when no window can be opened.
std::unique_ptr<Platform> MakeSdlPlatform(const WindowSettings& settings);
// No window and no sound; drawing is counted at the given output size.
std::unique_ptr<Platform> MakeHeadlessPlatform(int width = 1920, int height = 1080);

}  // namespace alpenglow::engine
