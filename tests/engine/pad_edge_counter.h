/*
 * Adds up the edges that InputState shows in each Update, so a test can tell a press seen once
 * from one seen in several steps. The totals are never reset, and watched selects the one pad
 * button that is counted.
 */
#pragma once
// Counts, per update step, the key and pad edges a screen would see.
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/gamepad.h"

namespace alpenglow::engine::testing {

class PadEdgeCounter : public Component {
 public:
  std::map<std::string, int> key_downs;  // by key name
  std::map<std::string, int> key_ups;
  int pad_downs = 0;
  int pad_ups = 0;
  int any_downs = 0;
  PadButton watched = PadButton::A;

  // Looks the key up without inserting it, so a name that is not tracked gives 0.
  int downs(const std::string& key) const { return key_downs.count(key) ? key_downs.at(key) : 0; }
  int ups(const std::string& key) const { return key_ups.count(key) ? key_ups.at(key) : 0; }
  // Two keys pressed in one step add 2 here but only 1 to any_downs.
  int all_key_downs() const {
    int n = 0;
    for (const auto& [k, v] : key_downs) n += v;
    return n;
  }

 protected:
  void Update() override {
    const InputState& in = input();
    for (const char* k : {"Return", "Escape", "Space", "Left", "Right", "Up", "Down"}) {
      key_downs[k] += in.key_down(k) ? 1 : 0;
      key_ups[k] += in.key_up(k) ? 1 : 0;
    }
    pad_downs += in.pad_down(watched) ? 1 : 0;
    pad_ups += in.pad_up(watched) ? 1 : 0;
    any_downs += in.any_key_down() ? 1 : 0;
  }
};

}  // namespace alpenglow::engine::testing
