#pragma once
// Runs the routines of a world. Each routine may have an owner object; it ends when the owner
// is destroyed and pauses while the owner is inactive in the hierarchy.
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"

namespace alpenglow::engine {

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // `owner` may be null: the routine then lives until it finishes or is stopped.
  RoutineHandle Start(GameObject* owner, Routine routine);
  RoutineHandle Start(GameObject* owner, StepRoutine step);

  // Marks the start of an update step: routines started from here on (by Start or Update)
  // have their first wait counted from the next step.
  void BeginStep() { ++step_; }
  // One update step of `delta` seconds: resumes every routine whose wait is over.
  void Step(float delta);
  // After the frame has been drawn: resumes the routines waiting for the end of the frame.
  void StepEndOfFrame();
  // Ends every routine of this owner now.
  void StopAll(const GameObject* owner);
  // Destroys routines that finished, were stopped or lost their owner.
  void Purge();
  // Ends every routine now, owned or not (outside a step).
  void Clear();
  size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    Handle<GameObject> owner;
    bool has_owner = false;
    Routine::Handle coroutine;
    StepRoutine step;
    Wait wait;
    float waited = 0.0f;
    int steps_waited = 0;
    std::shared_ptr<RoutineState> state;
    long long started_in_step = 0;
  };

  RoutineHandle Launch(Entry entry);
  // Runs the routine's next piece; false when it has finished.
  static bool Resume(Entry& entry);
  static bool OwnerGone(const Entry& entry);
  static bool OwnerPaused(const Entry& entry);
  static bool WaitOver(Entry& entry, float delta);
  static void Finish(Entry& entry);

  std::vector<Entry> entries_;
  bool stepping_ = false;
  long long step_ = 0;
};

}  // namespace alpenglow::engine
