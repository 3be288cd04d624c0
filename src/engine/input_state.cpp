#include "engine/input_state.h"

#include <SDL_keyboard.h>

#include <string>

namespace alpenglow::engine {

Key KeyFromName(std::string_view name) {
  // The scancode name table is static data: it works without a window or SDL_Init.
  std::string copy(name);
  SDL_Scancode code = SDL_GetScancodeFromName(copy.c_str());
  return static_cast<Key>(code);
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
}

void InputState::ReleasePointer() {
  if (!pointer_held_) return;
  pointer_held_ = false;
  pointer_up_ = true;
}

void InputState::PressKey(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  if (keys_held_[u]) return;  // key repeat is not a new press
  keys_held_[u] = true;
  keys_down_[u] = true;
  any_key_down_ = true;
}

void InputState::ReleaseKey(Key key) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  auto u = static_cast<size_t>(i);
  if (!keys_held_[u]) return;
  keys_held_[u] = false;
  keys_up_[u] = true;
}

void InputState::ReleaseAll() {
  ReleasePointer();
  for (int i = 1; i < kKeyCount; ++i) ReleaseKey(static_cast<Key>(i));
}

void InputState::ClearEdges() {
  pointer_down_ = false;
  pointer_up_ = false;
  keys_down_.fill(false);
  keys_up_.fill(false);
  any_key_down_ = false;
  text_.clear();
}

}  // namespace alpenglow::engine
