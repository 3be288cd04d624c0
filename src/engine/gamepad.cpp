/*
 * Turns pad buttons into script names and back, and brings raw stick values into the unit range
 * with a dead zone around rest.
 */
#include "engine/gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace alpenglow::engine {
namespace {

// In PadButton order, since both lookups use the index as the button's value.
constexpr std::array<std::string_view, kPadButtonCount> kNames = {
    "a", "b", "x", "y", "back", "start", "lshoulder", "rshoulder", "up", "down", "left", "right"};

}  // namespace

std::string_view PadButtonName(PadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<PadButton>(i);
  }
  return std::nullopt;
}

float AxisToUnit(int raw) {
  // The negative side has one step more; both ends read as full tilt.
  float v = static_cast<float>(raw) / (raw < 0 ? 32768.0f : 32767.0f);
  return std::clamp(v, -1.0f, 1.0f);
}

// Scaling by length keeps the direction: (0.625, 0) gives (0.625 - 0.25) / 0.75 = 0.5, so (0.5,
// 0). The early return also keeps a zero length out of the divisions, and min caps corner tilts
// longer than 1.
Vec2 ApplyDeadZone(Vec2 stick) {
  float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
  if (length <= kStickDeadZone) return {};
  float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
  return {stick.x / length * scaled, stick.y / length * scaled};
}

}  // namespace alpenglow::engine
