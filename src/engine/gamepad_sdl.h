#pragma once
// Game controllers through SDL: opens pads as they come in (SDL reports the ones present at
// start-up the same way), closes them as they go and at shutdown, and hands their buttons and
// left stick to a GamepadSet. Without the controller subsystem the game runs without pads.
#include <SDL.h>

#include <map>

#include "engine/gamepad_set.h"
#include "engine/input_state.h"

namespace alpenglow::engine {

class SdlGamepads {
 public:
  SdlGamepads() = default;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;
  ~SdlGamepads() { Close(); }

  // Starts the controller subsystem; false (with a log line) when it cannot start.
  bool Open();
  // Closes every pad and stops the subsystem.
  void Close();
  // True when the event was a pad's.
  bool Handle(const SDL_Event& event, InputState& input);
  // Once a frame after the events: repeats of held directions, timed by the wall clock.
  void Advance(InputState& input);
  void ReleaseAll(InputState& input) { set_.ReleaseAll(input); }
  const GamepadSet& pads() const { return set_; }

 private:
  void Added(int device_index, InputState& input);
  void Removed(int pad, InputState& input);

  bool open_ = false;
  std::map<int, SDL_GameController*> controllers_;
  GamepadSet set_;
  Uint64 last_advance_ = 0;
};

}  // namespace alpenglow::engine
