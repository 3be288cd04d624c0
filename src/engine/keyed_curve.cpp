/*
 * Builds curves from keys or points and evaluates them. The constructor sorts by time, which the
 * search in Evaluate relies on; Piecewise and Smooth start with zero tangents and fill them in
 * from the sorted neighbours.
 */
#include "engine/keyed_curve.h"

#include <algorithm>

namespace alpenglow::engine {

KeyedCurve::KeyedCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order, which decides the value before and
  // after a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

KeyedCurve KeyedCurve::Piecewise(const std::vector<std::pair<float, float>>& points) {
  std::vector<Keyframe> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
  KeyedCurve curve(std::move(keys));
  auto& k = curve.keys_;
  for (size_t i = 0; i + 1 < k.size(); ++i) {
    float dt = k[i + 1].time - k[i].time;
    // Points (0, 0) and (2, 10) give slope 5; equal times give 0 instead of a division by zero.
    float slope = dt > 0.0f ? (k[i + 1].value - k[i].value) / dt : 0.0f;
    k[i].out_tangent = slope;
    k[i + 1].in_tangent = slope;
  }
  return curve;
}

KeyedCurve KeyedCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<Keyframe> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
  KeyedCurve curve(std::move(keys));
  auto& k = curve.keys_;
  // Skips both ends, whose tangents stay 0.
  for (size_t i = 1; i + 1 < k.size(); ++i) {
    float dt = k[i + 1].time - k[i - 1].time;
    float slope = dt > 0.0f ? (k[i + 1].value - k[i - 1].value) / dt : 0.0f;
    k[i].in_tangent = slope;
    k[i].out_tangent = slope;
  }
  return curve;
}

float KeyedCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs 0..1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
}

}  // namespace alpenglow::engine
