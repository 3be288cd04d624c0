#pragma once
// A curve through keyframes, evaluated with cubic Hermite segments. Times outside the keys
// hold the first or last value. Template data (movers, dialogs, balloons) comes as these.
#include <utility>
#include <vector>

namespace alpenglow::engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;   // slope arriving at the key
  float out_tangent = 0.0f;  // slope leaving the key
};

class KeyedCurve {
 public:
  KeyedCurve() = default;
  explicit KeyedCurve(std::vector<Keyframe> keys);

  // Straight segments through the points (tangents are the segment slopes).
  static KeyedCurve Piecewise(const std::vector<std::pair<float, float>>& points);
  // A smooth curve through the points (tangents averaged from the neighbours, flat at the ends).
  static KeyedCurve Smooth(const std::vector<std::pair<float, float>>& points);
  static KeyedCurve Linear(float t0, float v0, float t1, float v1) { return Piecewise({{t0, v0}, {t1, v1}}); }

  float Evaluate(float time) const;

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  float FirstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float LastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  // True when there are no keys or `time` has reached the last key.
  bool IsDone(float time) const { return keys_.empty() || time >= keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace alpenglow::engine
