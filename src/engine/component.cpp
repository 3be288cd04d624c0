/*
 * Switches a component on and off and reaches the world's services through its object. SetEnabled
 * sends hooks only while the object is active in its hierarchy; otherwise the flag alone changes,
 * and GameObject's activation walk sends them later, using the same awoken_ and enable_sent_
 * flags.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace alpenglow::engine {

Component::~Component() { token_->alive = false; }

World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->world().TreeChanged();
  if (!object_ || destroy_pending_ || !object_->active_in_hierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may have called SetEnabled itself, so both flags are read again: OnEnable is neither
    // sent twice nor to a component just disabled.
    if (!enable_sent_ && enabled_) {
      enable_sent_ = true;
      OnEnable();
    }
  } else if (enable_sent_) {
    enable_sent_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroy_pending_ && object_ && !object_->destroy_pending() && object_->active_in_hierarchy();
}

const GameTime& Component::time() const { return world().time(); }
const InputState& Component::input() const { return world().input(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().StartRoutine(object_, std::move(routine)); }

TimerHandle Component::After(float seconds, std::function<void()> action) {
  return world().After(object_, seconds, std::move(action));
}

}  // namespace alpenglow::engine
