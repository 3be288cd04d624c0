#pragma once
// What pad buttons mean to the game. Screens read keys; a pad button presses the key of its
// binding, so every screen that works by keys works with a pad without knowing about pads.
//
//   button      script name  key      why
//   A (south)   a            Return   decide
//   B (east)    b            Escape   close a window / cancel
//   X (west)    x            Space    the second decide key
//   Y (north)   y            -        raw only (InputState::pad_down)
//   Back        back         -        raw only
//   Start       start        Escape   the pause equivalent: closes or cancels, like B
//   L shoulder  lshoulder    Left     walks the hand one card back
//   R shoulder  rshoulder    Right    walks the hand one card on
//   D-pad       up down left right    Up Down Left Right, repeating while held
//   left stick  -            Up Down Left Right, dead zone, repeating while held
#include <array>
#include <string_view>

#include "engine/gamepad.h"
#include "engine/input_state.h"

namespace alpenglow::engine {

struct PadBinding {
  PadButton button;
  std::string_view key;  // key name, "" for raw-only buttons
  bool repeats;          // held, it presses its key again at the repeat rate
};

// Every button once, in enumeration order.
const std::array<PadBinding, kPadButtonCount>& PadBindings();
// The key a button presses (Key::Unknown for raw-only buttons).
Key PadButtonKey(PadButton button);
bool PadButtonRepeats(PadButton button);

// Held directions press their key again: first after kRepeatDelay, then every kRepeatInterval.
inline constexpr float kRepeatDelay = 0.4f;
inline constexpr float kRepeatInterval = 0.125f;

// Times the repeats of one held input from the steps it is given (no clock of its own).
class HoldRepeat {
 public:
  // Starts (or restarts) a hold; the press itself is the caller's edge.
  void Start();
  void Stop() { held_ = false; }
  bool held() const { return held_; }
  // True when this step brings a repeat. A long step brings one repeat, not a burst.
  bool Advance(float seconds);

 private:
  bool held_ = false;
  float elapsed_ = 0.0f;
  float next_ = kRepeatDelay;
};

}  // namespace alpenglow::engine
