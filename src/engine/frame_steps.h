#pragma once
// Turning one frame's elapsed time into update steps.
#include <vector>

namespace alpenglow::engine {

// No single update step is longer than this; a longer frame runs several steps.
inline constexpr float kMaxStepSeconds = 0.1f;

// Splits a frame of `delta` seconds into steps of at most `max_step` seconds:
// 0.35 s → 0.1, 0.1, 0.1, 0.05. A non-positive or non-finite delta gives no steps.
// At most `max_steps` steps are made; time beyond them is dropped so a stall cannot snowball.
inline constexpr int kMaxFrameSteps = 10;
std::vector<float> SplitFrame(float delta, float max_step = kMaxStepSeconds, int max_steps = kMaxFrameSteps);
// The same steps written into `out` (room for kMaxFrameSteps); returns how many. For the frame
// loop, which must not allocate.
int SplitFrame(float delta, float (&out)[kMaxFrameSteps], float max_step = kMaxStepSeconds);

enum class ClockMode {
  Fixed,     // every frame lasts exactly the fixed step (headless, replays)
  Variable,  // every frame lasts the measured wall time since the last one
};

// Produces each frame's delta from the wall clock or the fixed step.
class FrameClock {
 public:
  FrameClock(ClockMode mode, float fixed_step) : mode_(mode), fixed_step_(fixed_step) {}

  // The delta of the frame that starts at wall time `now_seconds`.
  float NextDelta(double now_seconds);

  ClockMode mode() const { return mode_; }
  float fixed_step() const { return fixed_step_; }

 private:
  ClockMode mode_;
  float fixed_step_;
  double last_ = -1.0;
};

}  // namespace alpenglow::engine
