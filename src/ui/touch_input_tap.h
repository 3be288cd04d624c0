#pragma once
// A press and release over the same object, the way every widget here counts a tap.
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"

namespace alpenglow {

struct UITapDetector {
  bool pressed = false;
  bool over = false;
  // True in the step the tap completes.
  bool Step(engine::GameObject& self, bool enabled = true) {
    const engine::InputState& in = self.world().input();
    over = enabled && self.world().HitTest(in.pointer_position()) == &self;
    if (in.pointer_down() && over) pressed = true;
    if (!in.pointer_up()) return false;
    const bool tapped = pressed && over;
    pressed = false;
    return tapped;
  }
};

}  // namespace alpenglow
