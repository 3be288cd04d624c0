/*
 * Keeps two kinds of state: holds, which last until released, and edges, which last until
 * ClearEdges. The keyboard sets a flag per key while pads keep a count per key, and a key's up
 * edge comes only when neither side holds it any more. A pad button updates its own count first,
 * then that of the key bound to it.
 */
#include "engine/input_state.h"

#include <array>

#include <SDL_keyboard.h>

#include <string>

#include "engine/gamepad_bindings.h"

namespace alpenglow::engine {

Key KeyFromName(std::string_view name) {
  // Windows ask for the same few keys by name every frame: the last names asked are kept, so a
  // steady frame neither copies the name nor searches SDL's table.
  struct Remembered {
    std::string name;
    Key key = Key::Unknown;
  };
  constexpr size_t kRemembered = 16;
  // One cache per thread, so no lock is needed; next walks round the 16 slots and overwrites the
  // oldest entry.
  thread_local std::array<Remembered, kRemembered> remembered;
  thread_local size_t next = 0;
  for (const Remembered& r : remembered) {
    if (!r.name.empty() && r.name == name) return r.key;
  }
  // The scancode name table is static data: it works without a window or SDL_Init.
  std::string copy(name);
  const Key key = static_cast<Key>(SDL_GetScancodeFromName(copy.c_str()));
  // An empty name marks a free slot and is not stored. Names SDL does not know are stored as
  // Key::Unknown, which spares a second search for them too.
  if (!copy.empty()) {
    remembered[next] = {std::move(copy), key};
    next = (next + 1) % kRemembered;
  }
  return key;
}

std::string KeyName(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= SDL_NUM_SCANCODES) return "";
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(i));
}

void InputState::MovePointer(Vec2 reference_position) { pointer_ = reference_position; }

void InputState::PressPointer() {
  if (pointer_held_) return;
  pointer_held_ = true;
  pointer_down_ = true;
  edges_set_ = true;
}

void InputState::ReleasePointer() {
  if (!pointer_held_) return;
  pointer_held_ = false;
  pointer_up_ = true;
  edges_set_ = true;
}

void InputState::PressKey(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  if (keys_held_[u]) return;  // key repeat is not a new press
  keys_held_[u] = true;
  keys_down_[u] = true;
  any_key_down_ = true;
  edges_set_ = true;
}

void InputState::ReleaseKey(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  if (!keys_held_[u]) return;
  keys_held_[u] = false;
  if (pad_key_holds_[u] == 0) keys_up_[u] = true;
  edges_set_ = true;
}

void InputState::PressPadButton(PadButton button, int pad) {
  if (!Valid(button)) return;
  size_t b = Index(button);
  // Stops at 255, as wrapping to 0 would make a held button read as released.
  if (pad_holds_[b] < UINT8_MAX) ++pad_holds_[b];
  pad_down_[b] = true;
  any_key_down_ = true;
  edges_set_ = true;
  active_pad_ = pad;
  if (Key key = PadButtonKey(button); key != Key::Unknown) PressKeyFromPad(key, pad);
}

void InputState::ReleasePadButton(PadButton button) {
  if (!Valid(button)) return;
  size_t b = Index(button);
  // A release with nothing held, such as one arriving after ReleaseAll, is ignored, which keeps
  // the count from wrapping below 0. With two pads holding, the first release goes 2 to 1 without
  // an edge and the second sets pad_up_.
  if (pad_holds_[b] == 0) return;
  if (--pad_holds_[b] == 0) pad_up_[b] = true;
  edges_set_ = true;
  if (Key key = PadButtonKey(button); key != Key::Unknown) ReleaseKeyFromPad(key);
}

void InputState::PressKeyFromPad(Key key, int pad) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  // Every pad press is a new press, even when another button already holds the same key.
  if (pad_key_holds_[u] < UINT8_MAX) ++pad_key_holds_[u];
  keys_down_[u] = true;
  any_key_down_ = true;
  edges_set_ = true;
  active_pad_ = pad;
}

void InputState::ReleaseKeyFromPad(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  if (pad_key_holds_[u] == 0) return;
  if (--pad_key_holds_[u] == 0 && !keys_held_[u]) keys_up_[u] = true;
  edges_set_ = true;
}

void InputState::RepeatKeyFromPad(Key key) {
  if (PadHoldsKey(key)) {
    keys_down_[static_cast<size_t>(key)] = true;
    edges_set_ = true;
  }
}

void InputState::SetPadStick(int pad, Vec2 stick) {
  pad_stick_ = stick;
  // A centred stick does not make its pad the active one, though its position is still stored.
  if (stick.x != 0.0f || stick.y != 0.0f) active_pad_ = pad;
}

void InputState::ReleaseAll() {
  ReleasePointer();
  // A key that a pad also holds gets no up edge here; the loop over pad_key_holds_ below sets it.
  for (int i = 1; i < kKeyCount; ++i) ReleaseKey(static_cast<Key>(i));
  for (size_t b = 0; b < pad_holds_.size(); ++b) {
    if (pad_holds_[b] == 0) continue;
    pad_holds_[b] = 0;
    pad_up_[b] = true;
    edges_set_ = true;
  }
  for (size_t u = 1; u < pad_key_holds_.size(); ++u) {
    if (pad_key_holds_[u] == 0) continue;
    pad_key_holds_[u] = 0;
    keys_up_[u] = true;
    edges_set_ = true;
  }
  pad_stick_ = {};
}

void InputState::ClearEdges() {
  // text_ is checked separately because AddText does not raise edges_set_. Holds, the pointer
  // position and a quit request survive the clearing.
  if (!edges_set_ && text_.empty()) return;
  edges_set_ = false;
  pointer_down_ = false;
  pointer_up_ = false;
  keys_down_.fill(false);
  keys_up_.fill(false);
  any_key_down_ = false;
  pad_down_.fill(false);
  pad_up_.fill(false);
  text_.clear();
  screen_mode_toggle_ = false;
  wheel_ = 0.0f;
}

}  // namespace alpenglow::engine
