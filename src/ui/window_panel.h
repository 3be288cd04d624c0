#pragma once
// The look every window of the climb shares: a soft shadow, the paper panel and its edge.
#include "engine/geometry.h"

namespace alpenglow {

namespace engine {
class Renderer;
}

void DrawWindowPanel(engine::Renderer& iRenderer, const engine::Rect& iRect, float iAlpha);

}  // namespace alpenglow
