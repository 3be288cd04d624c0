/*
 * Evaluates the easing curves and names them. EaseValue settles the ends and NaN itself and passes
 * only progress strictly between 0 and 1 to Evaluate. Many curves derive from one In form: Out is
 * its mirror, 1 - in(1 - t), and InOut joins two half-size copies.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace alpenglow::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same curvature. Each later one is shifted to its own centre and lifted
// so that it touches 1 at both edges: the second spans 1/d to 2/d, dips to 0.75 and returns to
// 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Negative until t passes kBack / (kBack + 1), about 0.63, which makes the pull backwards.
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
// A sine of period 0.3 whose amplitude doubles every 0.1 of t. The 1.075 sets the phase: at t = 1
// the sine is -1, so the result is 1.
float InElastic(float t) {
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return 1.0f - InQuad(1.0f - t);
    case Ease::InOutQuad: return InOut(t, InQuad);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return 1.0f - InCubic(1.0f - t);
    case Ease::InOutCubic: return InOut(t, InCubic);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return 1.0f - InQuart(1.0f - t);
    case Ease::InOutQuart: return InOut(t, InQuart);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return 1.0f - InExpo(1.0f - t);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1.0f - InBack(1.0f - t);
    // Written out because it uses the larger kBackInOut, about 2.59, where InOut over InBack would
    // use kBack.
    case Ease::InOutBack: {
      float s = kBackInOut;
      float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1.0f - InElastic(1.0f - t);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
  }
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also catches NaN
  if (t >= 1.0f) return 1.0f;
  // The exponential and elastic forms only approach their ends, so the ends are pinned above.
  return Evaluate(ease, t);
}

std::string_view EaseName(Ease ease) {
  // Indexed by the enum's value, so the order must match Ease. Values outside the enum give "?".
  static constexpr std::string_view kNames[kEaseCount] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",   "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
      "OutExpo",   "InOutExpo", "InBack",     "OutBack",      "InOutBack", "InElastic", "OutElastic",
      "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "?";
}

}  // namespace alpenglow::engine
