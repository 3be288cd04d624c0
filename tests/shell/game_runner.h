#pragma once
// Runs the whole game headless in the test process, in a data folder of the test's own.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/game.h"
#include "engine/app.h"
#include "engine/world.h"
#include "test_paths.h"

namespace alpenglow::testing {

inline std::string FreshFolder(const std::string& name) {
  const std::string dir = TestBinaryDir() + "/shell-tests/" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class GameRunner {
 public:
  // `adjust` changes the options before the game starts (a window instead of headless, a climb).
  explicit GameRunner(const std::string& folder, const std::string& script = "",
                      const std::function<void(GameOptions&)>& adjust = {}) {
    GameOptions o;
    o.headless = true;
    o.data_dir = folder;
    o.seed = 1;
    o.trace_scenes = true;
    if (adjust) adjust(o);
    if (!script.empty()) {
      o.script_file = folder + "/test.script";
      std::ofstream(o.script_file) << script;
    }
    game_ = std::make_unique<Game>(o);
    std::string error;
    started_ = game_->Start(error);
    error_ = error;
  }
  ~GameRunner() { game_.reset(); }

  bool started() const { return started_; }
  const std::string& error() const { return error_; }
  Game& game() { return *game_; }
  engine::World& world() { return game_->app().world(); }
  std::string scene() {
    const engine::SceneInfo* s = world().scenes().active();
    return s ? s->name : "";
  }
  // Frames until `done` holds (checked after each frame); false when `max_frames` ran out.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 3000) {
    for (int i = 0; i < max_frames; ++i) {
      game_->Frame();
      ++frames_;
      if (done()) return true;
    }
    return false;
  }
  bool RunUntilScene(const std::string& name, int max_frames = 3000) {
    return RunUntil([&] { return scene() == name && !world().scenes().has_pending(); }, max_frames);
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) game_->Frame();
    frames_ += n;
  }
  int frames() const { return frames_; }

 private:
  std::unique_ptr<Game> game_;
  bool started_ = false;
  std::string error_;
  int frames_ = 0;
};

}  // namespace alpenglow::testing
