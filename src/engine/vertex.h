#pragma once
#include "engine/color.h"
#include "engine/geometry.h"

namespace alpenglow::engine {

// One corner of a triangle: position, colour (multiplied with the texture) and texture place 0..1.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

}  // namespace alpenglow::engine
