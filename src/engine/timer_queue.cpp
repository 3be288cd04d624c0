#include "engine/timer_queue.h"

#include "engine/time_epsilon.h"

namespace alpenglow::engine {

TimerHandle TimerQueue::After(GameObject* owner, float seconds, std::function<void()> action) {
  Timer t;
  if (owner) {
    t.owner = owner->handle();
    t.has_owner = true;
  }
  t.left = seconds;
  t.made_in_step = step_;
  t.action = std::move(action);
  t.pending = std::make_shared<bool>(static_cast<bool>(t.action));
  TimerHandle handle(t.pending);
  if (*t.pending) timers_.push_back(std::move(t));
  return handle;
}

void TimerQueue::Clear() {
  for (Timer& t : timers_) *t.pending = false;
  timers_.clear();
  due_.clear();
}

void TimerQueue::Step(float delta) {
  // Actions may add timers; those wait for the next pass. The due actions move out (every one
  // of them ends this pass: it runs or is dropped), into a list kept for the next pass.
  std::vector<Timer>& due = due_;
  due.clear();
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer& t = timers_[i];
    if (!*t.pending) continue;
    if (t.has_owner) {
      GameObject* o = t.owner.Get();
      if (o == nullptr || o->destroy_pending()) {
        *t.pending = false;
        continue;
      }
    }
    if (t.made_in_step == step_) continue;  // made earlier in this very step
    t.left -= delta;
    if (t.left <= kTimeEpsilon) {
      due.push_back(Timer{t.owner, t.has_owner, t.left, std::move(t.action), t.pending, t.made_in_step});
    }
  }
  for (Timer& t : due) {
    // An earlier action this pass may have cancelled it or destroyed its owner.
    if (!*t.pending) continue;
    if (t.has_owner) {
      GameObject* o = t.owner.Get();
      if (o == nullptr || o->destroy_pending()) {
        *t.pending = false;
        continue;
      }
    }
    *t.pending = false;
    t.action();
  }
  due.clear();
  std::erase_if(timers_, [](const Timer& t) { return !*t.pending; });
}

}  // namespace alpenglow::engine
