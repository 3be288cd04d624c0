#pragma once
// Small colour and shape helpers shared by the painters.
#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

// A value in [0, 1) from a seed and a salt: the painters' repeatable scatter.
float Hash01(uint32_t seed, uint32_t salt);

engine::Color Mix(engine::Color a, engine::Color b, float t);
// Multiplies a colour by a light tint (alpha kept).
engine::Color Lit(engine::Color c, engine::Color tint);
engine::Color WithAlpha(engine::Color c, float alpha);
// A filled ellipse as a fan.
void FillEllipse(engine::Renderer& r, engine::Vec2 center, float rx, float ry, engine::Color color, float rotation_deg = 0.0f);
// A thick limb with round ends.
void Limb(engine::Renderer& r, engine::Vec2 a, engine::Vec2 b, float width, engine::Color color);
// A vertical gradient rectangle.
void Gradient(engine::Renderer& r, const engine::Rect& rect, engine::Color top, engine::Color bottom);

}  // namespace alpenglow::presentation
