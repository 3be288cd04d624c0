/*
 * Holds stateless helpers for colour arithmetic, repeatable scatter and simple shapes. The colour
 * functions work on 8-bit channels and return new values. The shape functions hand their geometry
 * straight to the renderer, so later calls paint over earlier ones.
 */
#include "presentation/paint_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/renderer.h"
#include "engine/shape_tessellator.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

float Hash01(uint32_t seed, uint32_t salt) {
  uint32_t h = seed ^ (salt * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // Keeping the top 24 bits lets the float hold the value exactly, so the result never rounds up
  // to 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

Color Mix(Color a, Color b, float t) {
  // Callers may pass sums beyond 1, such as fog plus a per-ridge haze.
  t = std::clamp(t, 0.0f, 1.0f);
  // Adding 0.5 rounds to nearest: 100 toward 200 at 0.25 gives 125.
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color Lit(Color c, Color tint) {
  // The 127 rounds the division, so a white tint leaves a channel unchanged, and 200 under 128
  // gives 100.
  auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((static_cast<int>(x) * static_cast<int>(y) + 127) / 255); };
  return {m(c.r, tint.r), m(c.g, tint.g), m(c.b, tint.b), c.a};
}

Color WithAlpha(Color c, float alpha) { return c.Faded(alpha); }

void FillEllipse(engine::Renderer& r, Vec2 center, float rx, float ry, Color color, float rotation_deg) {
  if (rx <= 0.0f || ry <= 0.0f || color.a == 0) return;
  // Soft shapes (clouds, mist, leaves) stay round with fewer sides than a hard-edged circle.
  int segments = std::clamp(engine::ShapeTessellator::SegmentsFor(std::max(rx, ry) * 0.5f), 8, 40);
  float rot = rotation_deg * std::numbers::pi_v<float> / 180.0f;
  // With y pointing down, a positive angle turns the ellipse clockwise on screen.
  float cs = std::cos(rot), sn = std::sin(rot);
  std::vector<engine::Vertex> v;
  std::vector<int> idx;
  v.reserve(static_cast<size_t>(segments) + 1);
  v.push_back({center, color, {}});
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    float x = std::cos(a) * rx, y = std::sin(a) * ry;
    v.push_back({{center.x + x * cs - y * sn, center.y + x * sn + y * cs}, color, {}});
    // Vertex 0 is the centre, and the modulo joins the last rim point back to the first.
    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  r.Geometry(v, idx);
}

void Limb(engine::Renderer& r, Vec2 a, Vec2 b, float width, Color color) {
  r.DrawLine(a, b, color, width);
  // The end discs reach half a width past a and b: a limb 40 long and 10 wide covers 50.
  r.FillCircle(a, width * 0.5f, color);
  r.FillCircle(b, width * 0.5f, color);
}

void Gradient(engine::Renderer& r, const engine::Rect& rect, Color top, Color bottom) {
  std::vector<engine::Vertex> v{{{rect.x, rect.y}, top, {}},
                                {{rect.x + rect.w, rect.y}, top, {}},
                                {{rect.x + rect.w, rect.y + rect.h}, bottom, {}},
                                {{rect.x, rect.y + rect.h}, bottom, {}}};
  // The corners run clockwise from the top left, and the two triangles share the diagonal from 0
  // to 2.
  r.Geometry(v, {0, 1, 2, 0, 2, 3});
}

}  // namespace alpenglow::presentation
