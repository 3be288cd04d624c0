#include "engine/gamepad_bindings.h"

#include "engine/time_epsilon.h"

namespace alpenglow::engine {
namespace {

// In PadButton order; the table test checks that.
constexpr std::array<PadBinding, kPadButtonCount> kBindings = {{
    {PadButton::A, "Return", false},
    {PadButton::B, "Escape", false},
    {PadButton::X, "Space", false},
    {PadButton::Y, "", false},
    {PadButton::Back, "", false},
    {PadButton::Start, "Escape", false},
    {PadButton::LeftShoulder, "Left", false},
    {PadButton::RightShoulder, "Right", false},
    {PadButton::Up, "Up", true},
    {PadButton::Down, "Down", true},
    {PadButton::Left, "Left", true},
    {PadButton::Right, "Right", true},
}};

}  // namespace

const std::array<PadBinding, kPadButtonCount>& PadBindings() { return kBindings; }

Key PadButtonKey(PadButton button) {
  // Looked up once: the key name table is static data of the window layer.
  static const std::array<Key, kPadButtonCount> keys = [] {
    std::array<Key, kPadButtonCount> out{};
    for (size_t i = 0; i < kBindings.size(); ++i) {
      out[i] = kBindings[i].key.empty() ? Key::Unknown : KeyFromName(kBindings[i].key);
    }
    return out;
  }();
  auto i = static_cast<size_t>(button);
  return i < keys.size() ? keys[i] : Key::Unknown;
}

bool PadButtonRepeats(PadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kBindings.size() && kBindings[i].repeats;
}

void HoldRepeat::Start() {
  held_ = true;
  elapsed_ = 0.0f;
  next_ = kRepeatDelay;
}

bool HoldRepeat::Advance(float seconds) {
  if (!held_) return false;
  elapsed_ += seconds;
  if (elapsed_ + kTimeEpsilon < next_) return false;
  next_ += kRepeatInterval;
  // After a stall the rhythm starts again from now instead of catching up.
  if (next_ <= elapsed_) next_ = elapsed_ + kRepeatInterval;
  return true;
}

}  // namespace alpenglow::engine
