#pragma once
// The running game: a platform (window or headless), the world, and the services around it,
// driven one frame at a time. A frame reads input (window events, then the script player),
// polls downloads and sound, runs the update steps, draws, then ends the frame.
//
//   AppConfig config;
//   config.headless = true;
//   App app(config);
//   if (!app.Init()) return 1;
//   app.world().scenes().Register("Title", "Scenes/Title", BuildTitle);
//   app.world().scenes().LoadNow("Title");
//   return app.Run();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/color.h"
#include "engine/frame_steps.h"
#include "engine/http_client.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/script_player.h"
#include "engine/storage.h"
#include "engine/text_system.h"
#include "engine/world.h"

namespace alpenglow::engine {

struct AppConfig {
  bool headless = false;
  WindowSettings window;
  // Headless runs on the fixed step unless told otherwise; a window runs on measured time.
  std::optional<ClockMode> clock;
  float fixed_step = 1.0f / 60.0f;
  // Frames per second a window may draw at most (0: no limit; vsync may limit it anyway).
  int max_fps = 120;
  std::string font_file;    // override of the font search
  std::string asset_root;   // image files are found below this folder
  std::string data_folder;  // "" = the platform's per-user folder
  bool open_log_file = false;
  // Logged as soon as the log is open, before the sound device or the fonts report anything:
  // the first line of a launch's log says what was started.
  std::string log_first_line;
  bool sound = true;
  long long max_frames = 0;  // stop after this many frames (0: run until quit)
  // Draw only every Nth frame, and every frame that takes a picture. Scripted runs on the fixed
  // step spend most of their time drawing frames nobody sees; the pictures stay the same.
  int draw_every = 1;
  Color clear_color = Color::Black();
};

class App {
 public:
  explicit App(AppConfig config);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Opens the platform and the services; false when the window cannot be opened.
  bool Init();
  // Runs frames until quit (or max_frames); returns the exit code.
  int Run();
  // One frame; false once the app should stop.
  bool Frame();
  void Quit() { quit_ = true; }

  // Writes a PNG of the next drawn frame; `done` learns whether it worked (never headless).
  // Several asked for before one frame are all written from it.
  void RequestScreenshot(std::string png_path, std::function<void(bool)> done = {});
  // Extra drawing after the world each frame (overlays, the developer window).
  int AddDrawHook(std::function<void(Renderer&)> hook);
  void RemoveDrawHook(int token);
  void SetWindowMode(int width, int height, bool fullscreen);

  World& world() { return world_; }
  Renderer& renderer() { return *renderer_; }
  TextSystem& text() { return text_; }
  Audio& audio() { return *audio_; }
  HttpClient& http() { return http_; }
  Resources& resources() { return resources_; }
  Storage& storage() { return *storage_; }
  ScriptPlayer& script() { return script_; }
  Platform& platform() { return *platform_; }
  const AppConfig& config() const { return config_; }
  long long frames() const { return frames_; }
  bool headless() const { return config_.headless; }

  // The app being run (set in its world's context between Init and destruction), for game
  // code's static helpers.
  static App* Current();

 private:
  AppConfig config_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<FrameClock> clock_;
  TextSystem text_;
  HttpClient http_;
  Resources resources_;
  ScriptPlayer script_;
  World world_;
  std::vector<std::pair<int, std::function<void(Renderer&)>>> draw_hooks_;
  int next_hook_ = 1;
  struct ScreenshotRequest {
    std::string path;
    std::function<void(bool)> done;
  };
  std::vector<ScreenshotRequest> screenshots_;
  long long frames_ = 0;
  bool quit_ = false;
  bool initialised_ = false;
};

}  // namespace alpenglow::engine
