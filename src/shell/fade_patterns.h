#pragma once
// Drawing of the cutout fade patterns: which parts of the screen a cover level hides.
#include "engine/color.h"
#include "engine/geometry.h"

namespace alpenglow {

namespace engine {
class Renderer;
}

enum class FadePattern { Circle, Bubble, LBRW, LWRB };

// Covers the 1920x1080 layout up to `level` (0 nothing, 1 all) in the pattern's way. `wobble`
// gives the circle a playful star-shaped edge.
void DrawFadePattern(engine::Renderer& renderer, FadePattern pattern, float level, engine::Color color,
                     engine::Vec2 centre, bool wobble);

}  // namespace alpenglow
