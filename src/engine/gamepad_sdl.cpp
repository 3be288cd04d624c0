/*
 * Carries SDL controller events into the GamepadSet and keeps the SDL handles of the open pads
 * beside it, both keyed by joystick instance id. Open comes first: until it succeeds, Handle and
 * Advance return at once. From then on events go through Handle, which opens or closes pads and
 * passes on buttons and left stick axes, while Advance measures the time since its last call to
 * drive the repeats. Close gives the handles back before it stops the subsystem.
 */
#include "engine/gamepad_sdl.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/engine_log.h"

namespace alpenglow::engine {
namespace {

std::optional<PadButton> FromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;  // guide, stick clicks, paddles: not used
  }
}

// A frame that stalled longer than this repeats as if it had been this long.
constexpr double kLongestAdvance = 0.25;

}  // namespace

// A failed start leaves open_ false, so a later call tries again.
bool SdlGamepads::Open() {
  if (open_) return true;
  // Buttons by position: A is always the bottom face button, whatever its label says.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("gamepad: controllers unavailable: ") + SDL_GetError());
    return false;
  }
  open_ = true;
  // Without this the first Advance would measure from zero instead of from the opening, and hand
  // over a step that is too long.
  last_advance_ = SDL_GetPerformanceCounter();
  // The pads already there; SDL may report them again as added, which Added ignores. The
  // input state learns the count with the first Advance.
  InputState not_yet;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) Added(i, not_yet);
  }
  return true;
}

void SdlGamepads::Close() {
  if (!open_) return;
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

// The which field is a device index in the added event but an instance id in the others, so only
// Added takes an index. Buttons that FromSdl does not map, and axes other than the left stick's,
// change nothing but still count as pad events.
bool SdlGamepads::Handle(const SDL_Event& e, InputState& input) {
  if (!open_) return false;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which, input); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which, input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = FromSdl(e.cbutton.button)) set_.Button(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) set_.Stick(e.caxis.which, StickAxis::X, AxisToUnit(e.caxis.value), input);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) set_.Stick(e.caxis.which, StickAxis::Y, AxisToUnit(e.caxis.value), input);
      return true;
    default: return false;
  }
}

void SdlGamepads::Advance(InputState& input) {
  if (!open_) return;
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - last_advance_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_advance_ = now;
  // Sent every frame, which also covers the pads Open added against its throwaway InputState.
  input.SetPadsConnected(set_.size());
  set_.Advance(static_cast<float>(std::clamp(seconds, 0.0, kLongestAdvance)), input);
}

void SdlGamepads::Added(int device_index, InputState& input) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) {
    Log::Warning(std::string("gamepad: cannot open: ") + SDL_GetError());
    return;
  }
  // Device indices shift as pads come and go, so the map and the set use the instance id, which
  // later events carry.
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // already open: SDL counted the second open
    return;
  }
  controllers_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  std::string label = name ? name : "unnamed pad";
  set_.Add(id, label, input);
  Log::Info("gamepad: connected " + label);
}

void SdlGamepads::Removed(int pad, InputState& input) {
  auto it = controllers_.find(pad);
  if (it == controllers_.end()) return;
  // The name is read while the set still has the pad; after Remove it would come back empty.
  // Remove also lets go of the held keys before the handle is closed.
  Log::Info("gamepad: disconnected " + set_.name(pad));
  set_.Remove(pad, input);
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
}

}  // namespace alpenglow::engine
