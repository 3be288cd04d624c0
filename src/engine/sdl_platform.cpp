/*
 * Runs the engine on SDL: opens the window and renderer, supplies an audio device and turns SDL
 * events into calls on an InputState. MakeSdlPlatform hands out a platform only when Open
 * succeeded, so its users can count on a window and a backend. PollEvents offers each event to the
 * hook, then to the pads, then to Handle, and the first taker ends its path. Mouse and touch
 * positions both pass through ToReference, so the game sees one coordinate space.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/engine_log.h"
#include "engine/gamepad_sdl.h"
#include "engine/platform.h"
#include "engine/sdl_audio_device.h"
#include "engine/sdl_render_backend.h"
#include "engine/sdl_window_mode.h"
#include "engine/silent_audio_device.h"
#include "engine/view_transform.h"

namespace alpenglow::engine {
namespace {

class SdlPlatform : public Platform {
 public:
  // Takes things down in reverse order of use: the backend draws through the renderer, and the
  // renderer belongs to the window. The null checks cover an Open that stopped halfway.
  ~SdlPlatform() override {
    backend_.reset();
    pads_.Close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool Open(const WindowSettings& s) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error(std::string("window: video could not start: ") + SDL_GetError());
      return false;
    }
    pads_.Open();  // the game works without pads when this fails
    // SDL reads this hint when a texture is created, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window opens as a window that fits the display; full screen is asked for afterwards,
    // so that it can be mended when nothing grants it.
    int width = s.width, height = s.height;
    SdlWindowMode::FitToDisplay(0, width, height);
    // With high DPI allowed, the drawing surface can have more pixels than the window has points;
    // ToReference makes up for the difference.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
      Log::Error(std::string("window: cannot open: ") + SDL_GetError());
      return false;
    }
    mode_ = std::make_unique<SdlWindowMode>(window_);
    if (s.fullscreen) mode_->Set(width, height, true);
    Uint32 rflags = s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // -1 lets SDL take the first driver that supports the flags.
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) {
      Log::Error(std::string("window: no renderer: ") + SDL_GetError());
      return false;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
    return true;
  }

  bool headless() const override { return false; }
  RenderBackend& render_backend() override { return *backend_; }
  SDL_Window* sdl_window() const override { return window_; }
  SDL_Renderer* sdl_renderer() const override { return renderer_; }

  // Falls back to the silent device, so callers get a usable object even on a machine without
  // sound.
  std::unique_ptr<AudioDevice> MakeAudioDevice() override {
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->Open()) return device;
    return std::make_unique<SilentAudioDevice>();
  }

  // The counter's zero point is arbitrary, so only differences between two calls mean anything.
  double NowSeconds() override {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void SetWindowMode(int width, int height, bool fullscreen) override {
    if (mode_) mode_->Set(width, height, fullscreen);
  }
  bool fullscreen() const override { return mode_ && mode_->fullscreen(); }

  // Lists each size once, though a display reports the same size again for every refresh rate. An
  // SDL error makes the count negative, so the loop is skipped and the list is empty.
  std::vector<std::pair<int, int>> Resolutions() const override {
    std::vector<std::pair<int, int>> out;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    int n = SDL_GetNumDisplayModes(std::max(0, display));
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(std::max(0, display), i, &m) != 0) continue;
      std::pair<int, int> size{m.w, m.h};
      if (std::find(out.begin(), out.end(), size) == out.end()) out.push_back(size);
    }
    // Sorts by area, then by width: 1280x720 comes before 1280x800, and of two equal areas the
    // narrower comes first.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
      return a.first * a.second != b.first * b.second ? a.first * a.second < b.first * b.second : a.first < b.first;
    });
    return out;
  }

  void PollEvents(InputState& input) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (hook_ && hook_(e)) continue;
      if (pads_.Handle(e, input)) continue;
      Handle(e, input);
    }
    // Runs once the queue is empty, so the pads work from this frame's events; the window mode is
    // then brought up to date with the current time.
    pads_.Advance(input);
    if (mode_) mode_->Sync(NowSeconds());
  }

 private:
  // Window points to the reference layout (the drawing surface may have more pixels).
  Vec2 ToReference(float x, float y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Points to pixels first: in an 800 point window with a 1600 pixel surface, x = 100 becomes
    // 200. The letterbox transform then works in pixels. The max keeps a window of size 0 from
    // dividing by zero.
    float px = x * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
    float py = y * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
    return ViewTransform::Letterbox(ow, oh).ToReference({px, py});
  }

  static bool IsAltEnter(const SDL_KeyboardEvent& k) {
    const bool enter = k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (k.keysym.mod & KMOD_ALT) != 0;
  }

  void Handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
      case SDL_QUIT: input.RequestQuit(); break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.MovePointer(ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch has its own events below; the copies SDL makes as mouse events are skipped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // The pointer moves first, so the press or release happens at the event's own position.
        input.MovePointer(ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        if (e.type == SDL_MOUSEBUTTONDOWN) input.PressPointer();
        else input.ReleasePointer();
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(e.tfinger, e.type, input); break;
      case SDL_KEYDOWN:
        if (IsAltEnter(e.key)) {
          // Key repeats are swallowed, so holding the keys toggles once. The Enter press itself
          // never reaches the input as a key.
          if (e.key.repeat == 0) input.RequestScreenModeToggle();
          break;
        }
        // The plain cast relies on Key using SDL's scancode numbers.
        input.PressKey(static_cast<Key>(e.key.keysym.scancode));
        break;
      case SDL_KEYUP: input.ReleaseKey(static_cast<Key>(e.key.keysym.scancode)); break;
      case SDL_TEXTINPUT: input.AddText(e.text.text); break;
      case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so -1.5 becomes 1.5 and the direction stays
        // the same on every system.
        input.TurnWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          pads_.ReleaseAll(input);  // pad events stop while the window is in the background
          // Key and button releases may go to another window after this, so whatever is held is
          // let go now.
          input.ReleaseAll();
        }
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.SetPointerInside(false);
        if (e.window.event == SDL_WINDOWEVENT_ENTER) input.SetPointerInside(true);
        break;
      default: break;
    }
  }

  // The first finger down drives the pointer until it is lifted; other fingers are ignored.
  void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type, InputState& input) {
    if (type == SDL_FINGERDOWN && finger_ >= 0) return;
    if (type != SDL_FINGERDOWN && f.fingerId != finger_) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Touch positions run from 0 to 1 across the window, so 0.5 in an 800 point window is point
    // 400.
    input.MovePointer(ToReference(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh)));
    if (type == SDL_FINGERDOWN) {
      finger_ = f.fingerId;
      input.PressPointer();
    } else if (type == SDL_FINGERUP) {
      finger_ = -1;
      input.ReleasePointer();
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  // The finger driving the pointer, or -1 for none; 0 counts as a valid id.
  SDL_FingerID finger_ = -1;
  SdlGamepads pads_;
  std::unique_ptr<SdlWindowMode> mode_;
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform(const WindowSettings& settings) {
  auto p = std::make_unique<SdlPlatform>();
  // On failure the half-open platform is destroyed on return, which closes whatever had been
  // opened.
  if (!p->Open(settings)) return nullptr;
  return p;
}

}  // namespace alpenglow::engine
