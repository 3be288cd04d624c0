#pragma once
// The connected pads and what each one holds. The back end feeds it plain ids and values
// (so it runs, and is tested, without devices); it turns them into presses of the input state
// through the bindings, repeats held directions and lets go of everything a pad held when the
// pad goes away.
#include <array>
#include <string>
#include <vector>

#include "engine/gamepad.h"
#include "engine/gamepad_bindings.h"
#include "engine/input_state.h"

namespace alpenglow::engine {

enum class StickAxis { X, Y };

class GamepadSet {
 public:
  // A pad came in; false (and nothing changes) when the id is already known.
  bool Add(int pad, std::string name, InputState& input);
  // A pad went away: what it held is let go. False when the id is not known.
  bool Remove(int pad, InputState& input);
  // Presses and releases of unknown pads, and repeats of what is already so, are ignored.
  void Button(int pad, PadButton button, bool down, InputState& input);
  // One left stick axis, -1..1 (y down).
  void Stick(int pad, StickAxis axis, float value, InputState& input);
  // Repeats of held directions; called once a frame with the frame's seconds.
  void Advance(float seconds, InputState& input);
  // Lets go of everything every pad holds (the window lost focus); the pads stay connected.
  void ReleaseAll(InputState& input);

  bool Has(int pad) const { return Find(pad) != nullptr; }
  std::vector<int> ids() const;
  std::string name(int pad) const;
  int size() const { return static_cast<int>(pads_.size()); }

 private:
  static constexpr int kDirections = 4;  // up, down, left, right: the last four buttons
  struct Pad {
    int id = kNoPad;
    std::string name;
    std::array<bool, kPadButtonCount> buttons{};
    Vec2 stick;
    std::array<bool, kDirections> stick_pushed{};
    std::array<HoldRepeat, kDirections> repeat{};
  };
  Pad* Find(int pad);
  const Pad* Find(int pad) const;
  void LetGo(Pad& pad, InputState& input);
  // After a source of direction `d` was pressed or let go: restarts or stops its repeat.
  void UpdateRepeat(Pad& pad, int d, bool pressed);

  std::vector<Pad> pads_;
};

}  // namespace alpenglow::engine
