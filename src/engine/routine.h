#pragma once
// Resumable routines. Write one as a C++20 coroutine returning Routine:
//
//   Routine Blink(Handle<GameObject> target) {
//     for (int i = 0; i < 3; ++i) {
//       if (auto* o = target.Get()) o->SetActive(!o->active_self());
//       co_await Seconds(0.25f);
//     }
//   }
//
// and start it with World::StartRoutine(owner, Blink(...)) or Component::StartRoutine.
// Pass what a routine needs by value (handles, not raw pointers): the routine outlives the
// call that started it. A routine runs at once up to its first wait, then once per update
// step until it finishes, is stopped, or its owner is destroyed.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace alpenglow::engine {

struct Wait {
  enum class Kind { NextStep, Seconds, Steps, Until, EndOfFrame, Done };
  Kind kind = Kind::NextStep;
  float seconds = 0.0f;
  int steps = 0;
  std::function<bool()> until;
};

// Resume in the next update step.
inline Wait NextFrame() { return {}; }
// Resume once this many seconds of game time have passed (0: the next step).
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, 0, {}}; }
// Resume after this many update steps (1 = the next step).
inline Wait Frames(int steps) { return {Wait::Kind::Steps, 0.0f, steps, {}}; }
// Resume in the first step in which the condition holds (checked once a step).
// Inside a routine write the condition as `[&] { ... }`: the routine's locals and parameters
// live across waits, so references to them stay good. A condition that owns things (captures
// by value, a std::function) must be a named variable: g++ 12 destroys class temporaries made
// inside a co_await expression twice, and this check keeps such code from compiling.
template <typename F>
Wait Until(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "co_await Until(...): capture by reference ([&]) or name the condition first");
  return {Wait::Kind::Until, 0.0f, 0, std::function<bool()>(std::forward<F>(condition))};
}
// Resume after this frame has been drawn, before destroyed objects go.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0.0f, 0, {}}; }
// Only for step routines: the routine has finished.
inline Wait Done() { return {Wait::Kind::Done, 0.0f, 0, {}}; }

// Shared between a running routine and the handles to it.
struct RoutineState {
  bool running = true;
  bool stop_requested = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const { return state_ && state_->running && !state_->stop_requested; }
  // Ends the routine before its next step; its locals are destroyed then.
  void Stop() const {
    if (state_) state_->stop_requested = true;
  }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(Wait w) {
      wait = std::move(w);
      return {};
    }
    // Waiting on another routine: resume once it has finished.
    std::suspend_always await_transform(RoutineHandle other) {
      wait = {Wait::Kind::Until, 0.0f, 0, [other] { return !other.running(); }};
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The other form of routine: a function called once per resume that returns how long to wait
// before it is called again, or Done().
using StepRoutine = std::function<Wait()>;

}  // namespace alpenglow::engine
