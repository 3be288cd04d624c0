#include "engine/routine_runner.h"

#include <exception>

#include "engine/engine_log.h"
#include "engine/time_epsilon.h"

namespace alpenglow::engine {

void Routine::promise_type::unhandled_exception() {
  // Failures stay local: the routine ends and the game carries on.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

RoutineRunner::~RoutineRunner() {
  for (Entry& e : entries_) Finish(e);
}

RoutineHandle RoutineRunner::Start(GameObject* owner, Routine routine) {
  if (!routine.valid()) return {};
  Entry e;
  e.coroutine = routine.Release();
  if (owner) {
    e.owner = owner->handle();
    e.has_owner = true;
  }
  return Launch(std::move(e));
}

RoutineHandle RoutineRunner::Start(GameObject* owner, StepRoutine step) {
  if (!step) return {};
  Entry e;
  e.step = std::move(step);
  if (owner) {
    e.owner = owner->handle();
    e.has_owner = true;
  }
  return Launch(std::move(e));
}

RoutineHandle RoutineRunner::Launch(Entry entry) {
  entry.state = std::make_shared<RoutineState>();
  entry.started_in_step = step_;
  RoutineHandle handle(entry.state);
  if (OwnerGone(entry)) {
    Finish(entry);
    return handle;
  }
  // The first piece runs at once, like a plain call.
  if (!Resume(entry)) {
    Finish(entry);
    return handle;
  }
  entries_.push_back(std::move(entry));
  return handle;
}

bool RoutineRunner::Resume(Entry& e) {
  e.waited = 0.0f;
  e.steps_waited = 0;
  if (e.coroutine) {
    e.coroutine.resume();
    if (e.coroutine.done()) return false;
    e.wait = std::move(e.coroutine.promise().wait);
    return true;
  }
  e.wait = e.step();
  return e.wait.kind != Wait::Kind::Done;
}

bool RoutineRunner::OwnerGone(const Entry& e) {
  if (!e.has_owner) return false;
  GameObject* o = e.owner.Get();
  return o == nullptr || o->destroy_pending();
}

bool RoutineRunner::OwnerPaused(const Entry& e) {
  if (!e.has_owner) return false;
  GameObject* o = e.owner.Get();
  return o != nullptr && !o->active_in_hierarchy();
}

bool RoutineRunner::WaitOver(Entry& e, float delta) {
  switch (e.wait.kind) {
    case Wait::Kind::NextStep: return true;
    case Wait::Kind::Seconds:
      e.waited += delta;
      return e.waited >= e.wait.seconds - kTimeEpsilon;
    case Wait::Kind::Steps: return ++e.steps_waited >= e.wait.steps;
    case Wait::Kind::Until: return !e.wait.until || e.wait.until();
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::Done: return false;
  }
  return false;
}

void RoutineRunner::Finish(Entry& e) {
  if (e.coroutine) {
    e.coroutine.destroy();
    e.coroutine = {};
  }
  e.step = nullptr;
  if (e.state) e.state->running = false;
}

void RoutineRunner::Step(float delta) {
  // Routines started during this pass have run their first piece already.
  stepping_ = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.state->running || e.state->stop_requested || OwnerGone(e) || OwnerPaused(e)) continue;
    if (e.started_in_step == step_) continue;  // started earlier in this very step
    if (!WaitOver(e, delta)) continue;
    // Resuming may start routines and grow the vector, so work on a moved-out copy.
    Entry local = std::move(entries_[i]);
    bool more = Resume(local);
    entries_[i] = std::move(local);
    if (!more) Finish(entries_[i]);
  }
  stepping_ = false;
  Purge();
}

void RoutineRunner::StepEndOfFrame() {
  stepping_ = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.wait.kind != Wait::Kind::EndOfFrame) continue;
    if (!e.state->running || e.state->stop_requested || OwnerGone(e) || OwnerPaused(e)) continue;
    Entry local = std::move(entries_[i]);
    bool more = Resume(local);
    entries_[i] = std::move(local);
    if (!more) Finish(entries_[i]);
  }
  stepping_ = false;
  Purge();
}

void RoutineRunner::StopAll(const GameObject* owner) {
  for (Entry& e : entries_) {
    if (e.state && e.has_owner && e.owner.Get() == owner) e.state->stop_requested = true;
  }
  Purge();
}

void RoutineRunner::Clear() {
  // A coroutine's destructors may start routines: end those too.
  while (!entries_.empty()) {
    std::vector<Entry> ended = std::move(entries_);
    entries_.clear();
    for (Entry& e : ended) Finish(e);
  }
}

void RoutineRunner::Purge() {
  // While a routine is being resumed its entry is moved out; erase nothing until the pass ends.
  if (stepping_) return;
  // Finishing a coroutine runs its destructors, which may start or stop routines; collect first.
  std::vector<Entry> ended;
  for (size_t i = 0; i < entries_.size();) {
    Entry& e = entries_[i];
    if (!e.state->running || e.state->stop_requested || OwnerGone(e)) {
      ended.push_back(std::move(e));
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (Entry& e : ended) Finish(e);
}

}  // namespace alpenglow::engine
