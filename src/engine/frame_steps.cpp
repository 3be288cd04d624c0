#include "engine/frame_steps.h"

#include <cmath>

namespace alpenglow::engine {

std::vector<float> SplitFrame(float delta, float max_step, int max_steps) {
  std::vector<float> steps;
  if (!std::isfinite(delta) || delta <= 0.0f || max_step <= 0.0f) return steps;
  float left = delta;
  // A tiny remainder left by float rounding is not worth a step of its own.
  constexpr float kEpsilon = 1e-6f;
  while (left > kEpsilon && static_cast<int>(steps.size()) < max_steps) {
    float step = left > max_step ? max_step : left;
    steps.push_back(step);
    left -= step;
  }
  return steps;
}

float FrameClock::NextDelta(double now_seconds) {
  if (mode_ == ClockMode::Fixed) return fixed_step_;
  double previous = last_;
  last_ = now_seconds;
  // The first frame has no predecessor; give it one fixed step.
  if (previous < 0.0) return fixed_step_;
  return static_cast<float>(now_seconds - previous);
}

}  // namespace alpenglow::engine
