#pragma once
// What the player is doing with pointer, keyboard and gamepads, as game code reads it during an
// update step. Back ends (the window, the script player, tests) feed it; edges ("down this
// frame", "up this frame") are seen by the first update step after they happened and then
// cleared. Pad buttons press keys through gamepad_bindings.h, so screens only read keys.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gamepad.h"
#include "engine/geometry.h"

namespace alpenglow::engine {

// Keys are identified by their physical position (scancode numbers of the window layer).
enum class Key : int { Unknown = 0 };
inline constexpr int kKeyCount = 512;

// "Space", "Return", "A", "F1", "Left"...; Key::Unknown for names nobody knows.
Key KeyFromName(std::string_view name);
// The printable name of a key ("" for Unknown).
std::string KeyName(Key key);

class InputState {
 public:
  // Pointer, in the 1920x1080 reference layout. Touch drives it with the first finger.
  Vec2 pointer_position() const { return pointer_; }
  bool pointer_down() const { return pointer_down_; }  // went down since the last step
  bool pointer_held() const { return pointer_held_; }
  bool pointer_up() const { return pointer_up_; }  // went up since the last step
  bool pointer_inside() const { return pointer_inside_; }

  bool key_down(Key key) const { return Bit(keys_down_, key); }
  // Held by the keyboard (or a script) or by a pad button bound to it.
  bool key_held(Key key) const { return Bit(keys_held_, key) || PadHoldsKey(key); }
  bool key_up(Key key) const { return Bit(keys_up_, key); }
  bool key_down(std::string_view name) const { return key_down(KeyFromName(name)); }
  bool key_held(std::string_view name) const { return key_held(KeyFromName(name)); }
  bool key_up(std::string_view name) const { return key_up(KeyFromName(name)); }
  // A key or any pad button went down (repeats do not count).
  bool any_key_down() const { return any_key_down_; }
  // Text typed since the last step (UTF-8).
  const std::string& text() const { return text_; }
  bool quit_requested() const { return quit_requested_; }
  // Wheel notches turned since the last step (positive: away from the player, scrolling up).
  float wheel() const { return wheel_; }
  // Alt+Enter went down since the last step (the Return of it reaches no screen).
  bool screen_mode_toggle() const { return screen_mode_toggle_; }

  // Gamepads, merged over every connected pad.
  bool pad_down(PadButton b) const { return Valid(b) && pad_down_[Index(b)]; }  // went down since the last step
  bool pad_held(PadButton b) const { return Valid(b) && pad_holds_[Index(b)] > 0; }
  bool pad_up(PadButton b) const { return Valid(b) && pad_up_[Index(b)]; }  // went up since the last step
  // The pad that pressed a button or pushed its stick last (kNoPad before any).
  int active_pad() const { return active_pad_; }
  // The left stick of the active pad, dead zone applied (x right, y down, -1..1).
  Vec2 pad_stick() const { return pad_stick_; }
  int pads_connected() const { return pads_connected_; }

  // Feeding, by back ends and the script player.
  void MovePointer(Vec2 reference_position);
  void SetPointerInside(bool inside) { pointer_inside_ = inside; }
  void PressPointer();
  void ReleasePointer();
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void AddText(std::string_view utf8) { text_ += utf8; }
  void RequestQuit() { quit_requested_ = true; }
  void RequestScreenModeToggle() {
    screen_mode_toggle_ = true;
    edges_set_ = true;
  }
  void TurnWheel(float notches) {
    wheel_ += notches;
    edges_set_ = true;
  }
  // A pad button; it also presses (and lets go of) the key of its binding. Presses and releases
  // are counted, so two pads holding the same button let go when both have.
  void PressPadButton(PadButton button, int pad);
  void ReleasePadButton(PadButton button);
  // A key held by a pad without a raw button of its own (the stick's directions).
  void PressKeyFromPad(Key key, int pad);
  void ReleaseKeyFromPad(Key key);
  // Another "down" edge for a key a pad still holds (held directions repeat).
  void RepeatKeyFromPad(Key key);
  void SetPadStick(int pad, Vec2 stick);
  void SetPadsConnected(int count) { pads_connected_ = count; }
  // Forgets everything held, pads included (the window lost focus).
  void ReleaseAll();

  // Called by the world after the first update step of a frame.
  void ClearEdges();

 private:
  using Bits = std::array<bool, kKeyCount>;
  static bool Bit(const Bits& bits, Key key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && bits[static_cast<size_t>(i)];
  }
  static bool Valid(PadButton b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kPadButtonCount; }
  static size_t Index(PadButton b) { return static_cast<size_t>(b); }
  bool PadHoldsKey(Key key) const {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCount && pad_key_holds_[static_cast<size_t>(i)] > 0;
  }

  // Some edge or typed text may be set: ClearEdges has work to do (most frames have none).
  bool edges_set_ = false;
  Vec2 pointer_;
  bool pointer_down_ = false;
  bool pointer_held_ = false;
  bool pointer_up_ = false;
  bool pointer_inside_ = true;
  Bits keys_down_{};
  Bits keys_held_{};
  Bits keys_up_{};
  bool any_key_down_ = false;
  std::string text_;
  bool quit_requested_ = false;
  bool screen_mode_toggle_ = false;
  float wheel_ = 0.0f;

  using PadBits = std::array<bool, kPadButtonCount>;
  std::array<std::uint8_t, kPadButtonCount> pad_holds_{};
  PadBits pad_down_{};
  PadBits pad_up_{};
  std::array<std::uint8_t, kKeyCount> pad_key_holds_{};
  int active_pad_ = kNoPad;
  Vec2 pad_stick_;
  int pads_connected_ = 0;
};

}  // namespace alpenglow::engine
