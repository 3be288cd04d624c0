#pragma once
// The developer window of a developer build (F12, also from a script's `key F12`): the engine's
// figures and the sound's debug switches, which make a channel ignore what it is asked to play
// (music, environment, effects; switching one on also silences what that channel plays now).
// While it shows, the scene drivers ignore the player's input (`PublicData::DShowDebugWindow`).
// Only in a window; headless, or built without the developer window, there is none.
#include <memory>

namespace alpenglow {

namespace engine {
class App;
class DevWindow;
}  // namespace engine

class DevPanels {
 public:
  explicit DevPanels(engine::App& app);
  ~DevPanels();
  DevPanels(const DevPanels&) = delete;
  DevPanels& operator=(const DevPanels&) = delete;

  bool ready() const;
  bool visible() const;
  // Once a frame, before the scene's step.
  void Step();

 private:
  engine::App& app_;
  std::unique_ptr<engine::DevWindow> window_;
  bool f12_held_ = false;
};

}  // namespace alpenglow
