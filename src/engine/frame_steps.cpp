#include "engine/frame_steps.h"

#include <cmath>

namespace alpenglow::engine {

namespace {

template <typename Push>
void Split(float delta, float max_step, int max_steps, Push push) {
  if (!std::isfinite(delta) || delta <= 0.0f || max_step <= 0.0f) return;
  float left = delta;
  // A tiny remainder left by float rounding is not worth a step of its own.
  constexpr float kEpsilon = 1e-6f;
  for (int n = 0; left > kEpsilon && n < max_steps; ++n) {
    float step = left > max_step ? max_step : left;
    push(step);
    left -= step;
  }
}

}  // namespace

std::vector<float> SplitFrame(float delta, float max_step, int max_steps) {
  std::vector<float> steps;
  Split(delta, max_step, max_steps, [&](float s) { steps.push_back(s); });
  return steps;
}

int SplitFrame(float delta, float (&out)[kMaxFrameSteps], float max_step) {
  int count = 0;
  Split(delta, max_step, kMaxFrameSteps, [&](float s) { out[count++] = s; });
  return count;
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
