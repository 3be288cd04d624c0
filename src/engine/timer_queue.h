#pragma once
// One-shot timers. A timer with an owner never fires once the owner is destroyed (or about to be).
#include <functional>
#include <memory>
#include <vector>

#include "engine/game_object.h"

namespace alpenglow::engine {

class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}
  // Still waiting to fire.
  bool pending() const { return pending_ && *pending_; }
  void Cancel() const {
    if (pending_) *pending_ = false;
  }

 private:
  std::shared_ptr<bool> pending_;
};

class TimerQueue {
 public:
  // Room for the timers due in one pass, so a pass in which some fall due allocates nothing.
  TimerQueue() { due_.reserve(8); }
  // Fires `action` once `seconds` of game time have passed, in the timer pass of an update step;
  // time counts from the step after the one the timer was made in. Timers keep counting while
  // the owner is inactive.
  TimerHandle After(GameObject* owner, float seconds, std::function<void()> action);
  // Marks the start of an update step: timers made from here on start counting in the next step.
  void BeginStep() { ++step_; }
  void Step(float delta);
  // Drops every timer unfired (their handles read as no longer pending).
  void Clear();
  size_t count() const { return timers_.size(); }

 private:
  struct Timer {
    Handle<GameObject> owner;
    bool has_owner = false;
    float left = 0.0f;
    std::function<void()> action;
    std::shared_ptr<bool> pending;
    long long made_in_step = 0;
  };
  std::vector<Timer> timers_;
  std::vector<Timer> due_;
  long long step_ = 0;
};

}  // namespace alpenglow::engine
