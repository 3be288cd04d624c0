/*
 * A platform without a window: drawing goes to a counting backend, sound to a silent device, and
 * callers see only the Platform interface.
 */
#include <chrono>

#include "engine/headless_render_backend.h"
#include "engine/platform.h"
#include "engine/silent_audio_device.h"

namespace alpenglow::engine {
namespace {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(int width, int height) : backend_(width, height), start_(std::chrono::steady_clock::now()) {}

  bool headless() const override { return true; }
  RenderBackend& render_backend() override { return backend_; }
  std::unique_ptr<AudioDevice> MakeAudioDevice() override { return std::make_unique<SilentAudioDevice>(); }
  void PollEvents(InputState&) override {}  // no window events and no pads; scripts feed input
  // Asks the backend at each call, so the single entry follows a later change of its size.
  std::vector<std::pair<int, int>> Resolutions() const override {
    int w = 0, h = 0;
    backend_.OutputSize(w, h);
    return {{w, h}};
  }
  // Counts from construction on a monotonic clock, so changes of the system time cannot move it
  // backwards.
  double NowSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  HeadlessRenderBackend backend_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::unique_ptr<Platform> MakeHeadlessPlatform(int width, int height) {
  return std::make_unique<HeadlessPlatform>(width, height);
}

}  // namespace alpenglow::engine
