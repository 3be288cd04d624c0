#pragma once
// The reference screen every layout is made for: 1920 by 1080, scaled to fit the window
// (view_transform.h). Positions, sizes and full-screen rectangles are in its pixels.
#include "engine/geometry.h"

namespace alpenglow::engine {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
inline constexpr Vec2 kReferenceSize{kReferenceWidth, kReferenceHeight};
inline constexpr Vec2 kReferenceCentre{kReferenceWidth * 0.5f, kReferenceHeight * 0.5f};
// The whole screen, for backdrops, covers and full-screen roots.
inline constexpr Rect kReferenceScreen{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};

}  // namespace alpenglow::engine
