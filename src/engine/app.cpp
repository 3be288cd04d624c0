/*
 * Builds the platform and services once, lends them to the world as plain pointers, and then
 * drives everything frame by frame. Frame does nothing until Init has succeeded; Run calls Init
 * itself. Draw hooks and screenshot requests collect between frames and are used by the next frame
 * that draws. The app also enters itself in the world's context, which is where Current looks it
 * up.
 */
#include "engine/app.h"

#include <SDL_timer.h>

#include <utility>

#include "core/game_context.h"
#include "engine/engine_log.h"
#include "engine/log_file.h"
#include "engine/silent_audio_device.h"

namespace alpenglow::engine {
namespace {
// The app of a context: the game's (or a tool's) own, seen by the worlds made inside it.
struct RunningApp {
  // Not owned; null until Init has finished and again once the app's destructor has run.
  App* app = nullptr;
};
}  // namespace

App* App::Current() {
  const RunningApp* running = GameContext::FindAround<RunningApp>();
  return running != nullptr ? running->app : nullptr;
}

App::App(AppConfig config) : config_(std::move(config)) {}

App::~App() {
  // The world's objects may still talk to the services while they are destroyed.
  if (initialised_) {
    // Members are destroyed in reverse order, so world_ must stay declared after the services it
    // points to. The entry is cleared only while it names this app.
    App*& running = world_.context().Get<RunningApp>().app;
    if (running == this) running = nullptr;
  }
}

bool App::Init() {
  // Lets a caller run Init, register scenes and then call Run, which calls Init again.
  if (initialised_) return true;
  platform_ = config_.headless ? MakeHeadlessPlatform() : MakeSdlPlatform(config_.window);
  if (!platform_) return false;
  renderer_ = std::make_unique<Renderer>(platform_->render_backend());
  // The log first, so a sound device that cannot be opened is recorded in it.
  storage_ = std::make_unique<Storage>(config_.data_folder);
  if (config_.open_log_file && storage_->ok()) OpenLogFile(storage_->folder());
  if (!config_.log_first_line.empty()) Log::Info(config_.log_first_line);
  audio_ = std::make_unique<Audio>(config_.sound ? platform_->MakeAudioDevice() : std::make_unique<SilentAudioDevice>());
  ClockMode mode = config_.clock.value_or(config_.headless ? ClockMode::Fixed : ClockMode::Variable);
  clock_ = std::make_unique<FrameClock>(mode, config_.fixed_step);
  text_.Init(config_.font_file);
  resources_.SetAssetRoot(config_.asset_root);
  resources_.SetBackend(&platform_->render_backend());
  Services& s = world_.services();
  s.renderer = renderer_.get();
  s.text = &text_;
  s.resources = &resources_;
  s.audio = audio_.get();
  s.http = &http_;
  s.storage = storage_.get();
  // Set last, so Current finds the app only when renderer(), audio() and storage() have something
  // to dereference.
  world_.context().Get<RunningApp>().app = this;
  initialised_ = true;
  return true;
}

int App::Run() {
  if (!Init()) return 1;
  while (Frame()) {
  }
  return 0;
}

bool App::Frame() {
  if (!initialised_) return false;
  double start = platform_->NowSeconds();
  float delta = clock_->NextDelta(start);
  InputState& input = world_.input();
  platform_->PollEvents(input);
  script_.Advance(delta, input);
  http_.Poll();
  audio_->Update(delta);

  world_.RunFrame(delta);

  // With draw_every 3, frames 0, 3 and 6 are drawn. The <= 1 test also keeps a zero away from the
  // modulo.
  if (!screenshots_.empty() || config_.draw_every <= 1 || frames_ % config_.draw_every == 0) {
    text_.NewFrame();
    renderer_->BeginFrame(config_.clear_color);
    world_.Draw(*renderer_);
    // Loops over a copy, so a hook may add or remove hooks while it runs; the change counts from
    // the next drawn frame.
    for (auto& [token, hook] : std::vector(draw_hooks_)) hook(*renderer_);
    // Taken out first: a `done` that asks for another picture gets the next frame.
    for (ScreenshotRequest& shot : std::exchange(screenshots_, {})) {
      // Saved after the hooks have run, so overlays are in the picture.
      const bool ok = renderer_->SaveScreenshot(shot.path);
      if (shot.done) shot.done(ok);
    }
    renderer_->EndFrame();
  }

  world_.EndFrame();
  ++frames_;
  if (input.quit_requested()) quit_ = true;

  if (!platform_->headless() && config_.max_fps > 0) {
    double spent = platform_->NowSeconds() - start;
    double budget = 1.0 / config_.max_fps;
    // At 120 frames per second the budget is 8.33 ms; after 3 ms of work the cast cuts the
    // remaining 5.33 to a delay of 5.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  // frames_ already includes this frame, drawn or not, so max_frames 1 stops after the first.
  return !quit_ && (config_.max_frames <= 0 || frames_ < config_.max_frames);
}

void App::RequestScreenshot(std::string png_path, std::function<void(bool)> done) {
  screenshots_.push_back({std::move(png_path), std::move(done)});
}

int App::AddDrawHook(std::function<void(Renderer&)> hook) {
  // Tokens start at 1 and are not reused, so an old token cannot remove a newer hook.
  int token = next_hook_++;
  draw_hooks_.emplace_back(token, std::move(hook));
  return token;
}

void App::RemoveDrawHook(int token) {
  std::erase_if(draw_hooks_, [token](const auto& p) { return p.first == token; });
}

void App::SetWindowMode(int width, int height, bool fullscreen) {
  if (platform_) platform_->SetWindowMode(width, height, fullscreen);
}

}  // namespace alpenglow::engine
