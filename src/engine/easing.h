#pragma once
// Easing functions: each maps progress 0..1 to eased progress with f(0) = 0 and f(1) = 1.
#include <string_view>

namespace alpenglow::engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress t is clamped to 0..1 first. Back and elastic overshoot in between.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);

}  // namespace alpenglow::engine
