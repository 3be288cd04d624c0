/*
 * Keeps what each pad's buttons and stick hold, and sends presses and releases to the InputState
 * only on a change, so a state reported twice presses nothing twice. A direction has two sources,
 * its button and the stick, which share one HoldRepeat timer; Button and Stick first store the new
 * state and then let UpdateRepeat decide from it. Advance turns due timers into key repeats.
 * Remove and ReleaseAll both go through LetGo, which releases what is held and clears the state.
 */
#include "engine/gamepad_set.h"

#include <algorithm>

namespace alpenglow::engine {
namespace {

constexpr int kFirstDirection = static_cast<int>(PadButton::Up);

PadButton DirectionButton(int d) { return static_cast<PadButton>(kFirstDirection + d); }

// Relies on Up, Down, Left and Right being the last four enumerators in that order, which Lean
// follows too: Left is 10, so 10 - 8 = 2, while A gives -8 and so -1.
int DirectionOf(PadButton b) {
  int d = static_cast<int>(b) - kFirstDirection;
  return d >= 0 && d < 4 ? d : -1;
}

// How far the stick leans toward direction d (up, down, left, right).
float Lean(Vec2 stick, int d) {
  switch (d) {
    case 0: return -stick.y;
    case 1: return stick.y;
    case 2: return -stick.x;
    default: return stick.x;
  }
}

}  // namespace

// The pointer goes into pads_, so a later Add or Remove can make it stale.
GamepadSet::Pad* GamepadSet::Find(int pad) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
  return it == pads_.end() ? nullptr : &*it;
}

const GamepadSet::Pad* GamepadSet::Find(int pad) const {
  auto it = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
  return it == pads_.end() ? nullptr : &*it;
}

bool GamepadSet::Add(int pad, std::string name, InputState& input) {
  if (Find(pad)) return false;
  Pad p;
  p.id = pad;
  p.name = std::move(name);
  pads_.push_back(std::move(p));
  input.SetPadsConnected(size());
  return true;
}

bool GamepadSet::Remove(int pad, InputState& input) {
  Pad* p = Find(pad);
  if (!p) return false;
  LetGo(*p, input);
  pads_.erase(pads_.begin() + (p - pads_.data()));
  input.SetPadsConnected(size());
  return true;
}

void GamepadSet::Button(int pad, PadButton button, bool down, InputState& input) {
  Pad* p = Find(pad);
  if (!p) return;
  auto b = static_cast<size_t>(button);
  if (b >= p->buttons.size() || p->buttons[b] == down) return;
  p->buttons[b] = down;
  if (down) input.PressPadButton(button, pad);
  else input.ReleasePadButton(button);
  if (int d = DirectionOf(button); d >= 0) UpdateRepeat(*p, d, down);
}

void GamepadSet::Stick(int pad, StickAxis axis, float value, InputState& input) {
  Pad* p = Find(pad);
  if (!p) return;
  (axis == StickAxis::X ? p->stick.x : p->stick.y) = value;
  Vec2 rest = ApplyDeadZone(p->stick);
  // A pad that is not the active one takes over only by leaving its dead zone.
  if (input.active_pad() == pad || rest.x != 0.0f || rest.y != 0.0f) input.SetPadStick(pad, rest);
  for (int d = 0; d < kDirections; ++d) {
    auto u = static_cast<size_t>(d);
    // Tested on the raw stick, not the dead-zoned one. Moving right through 0.45, 0.52, 0.42 and
    // 0.38, the key is pressed at 0.52, stays held at 0.42 and is released at 0.38. A diagonal can
    // hold two directions at once.
    float lean = Lean(p->stick, d);
    bool pushed = p->stick_pushed[u] ? lean >= kStickRelease : lean >= kStickPush;
    if (pushed == p->stick_pushed[u]) continue;
    p->stick_pushed[u] = pushed;
    Key key = PadButtonKey(DirectionButton(d));
    if (pushed) input.PressKeyFromPad(key, pad);
    else input.ReleaseKeyFromPad(key);
    UpdateRepeat(*p, d, pushed);
  }
}

// Letting go of one source while the other still holds leaves the timer running untouched; it
// stops only when neither holds the direction.
void GamepadSet::UpdateRepeat(Pad& pad, int d, bool pressed) {
  auto u = static_cast<size_t>(d);
  bool by_button = pad.buttons[static_cast<size_t>(DirectionButton(d))] && PadButtonRepeats(DirectionButton(d));
  bool held = by_button || pad.stick_pushed[u];
  if (!held) pad.repeat[u].Stop();
  else if (pressed) pad.repeat[u].Start();  // a new press starts the rhythm again
}

void GamepadSet::Advance(float seconds, InputState& input) {
  for (Pad& p : pads_) {
    for (int d = 0; d < kDirections; ++d) {
      if (p.repeat[static_cast<size_t>(d)].Advance(seconds)) input.RepeatKeyFromPad(PadButtonKey(DirectionButton(d)));
    }
  }
}

void GamepadSet::LetGo(Pad& p, InputState& input) {
  for (size_t b = 0; b < p.buttons.size(); ++b) {
    if (!p.buttons[b]) continue;
    p.buttons[b] = false;
    input.ReleasePadButton(static_cast<PadButton>(b));
  }
  for (int d = 0; d < kDirections; ++d) {
    auto u = static_cast<size_t>(d);
    if (p.stick_pushed[u]) input.ReleaseKeyFromPad(PadButtonKey(DirectionButton(d)));
    p.stick_pushed[u] = false;
    p.repeat[u].Stop();
  }
  p.stick = {};
  // Only the active pad's stick is reset, so dropping an idle pad leaves the active one's reading
  // alone.
  if (input.active_pad() == p.id) input.SetPadStick(p.id, {});
}

void GamepadSet::ReleaseAll(InputState& input) {
  for (Pad& p : pads_) LetGo(p, input);
}

std::vector<int> GamepadSet::ids() const {
  std::vector<int> out;
  for (const Pad& p : pads_) out.push_back(p.id);
  return out;
}

std::string GamepadSet::name(int pad) const {
  const Pad* p = Find(pad);
  return p ? p->name : std::string();
}

}  // namespace alpenglow::engine
