#pragma once
// Gamepad buttons and the left stick, as the back end reports them. What each button means to
// the game is in gamepad_bindings.h.
#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace alpenglow::engine {

enum class PadButton : int { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
inline constexpr int kPadButtonCount = 12;

// Pads are told apart by an id of the back end (SDL's joystick instance id, never negative).
inline constexpr int kNoPad = -1;
// The id script and test presses report as the active pad.
inline constexpr int kScriptPad = -2;

// "a", "b", "x", "y", "back", "start", "lshoulder", "rshoulder", "up", "down", "left", "right".
std::string_view PadButtonName(PadButton button);
// nullopt for names nobody knows.
std::optional<PadButton> PadButtonFromName(std::string_view name);

// The left stick: values inside the dead zone read as rest; a direction is pushed from
// kStickPush and let go below kStickRelease, so a stick resting near the edge does not chatter.
inline constexpr float kStickDeadZone = 0.25f;
inline constexpr float kStickPush = 0.5f;
inline constexpr float kStickRelease = 0.4f;

// A raw axis value (-32768..32767) as -1..1.
float AxisToUnit(int raw);
// Zero inside the dead zone (by length), then rescaled so the zone's edge reads 0 and full tilt 1.
Vec2 ApplyDeadZone(Vec2 stick);

}  // namespace alpenglow::engine
