/*
 * Maps ids to lost-focus actions and runs the others when one element is touched.
 */
#include "ui/touch_input_system.h"

#include <vector>

#include "core/game_context.h"

namespace alpenglow {

TouchInputSystem& TouchInputSystem::Inst() { return GameContext::Current().Get<TouchInputSystem>(); }

int TouchInputSystem::Add(std::function<void()> iCb) {
  // Incremented first, so 0 stays free to mean no id. Clear leaves the counter alone, so old ids
  // are not handed out again.
  entries_[++s_index] = std::move(iCb);
  return s_index;
}

void TouchInputSystem::Remove(int iID) { entries_.erase(iID); }

void TouchInputSystem::Clear() {
  entries_.clear();
  LastTouchIndex = 0;
  IsDoubleClicked = false;
}

void TouchInputSystem::Touch(int iID) {
  IsDoubleClicked = iID == LastTouchIndex;
  LastTouchIndex = iID;
  // Actions may add or remove entries (a widget destroyed on focus loss): walk a snapshot.
  std::vector<int> others;
  for (const auto& [id, cb] : entries_) {
    if (id != iID) others.push_back(id);
  }
  for (int id : others) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second) continue;
    // Copied because the action may erase its own entry while running.
    auto action = it->second;
    action();
  }
}

}  // namespace alpenglow
