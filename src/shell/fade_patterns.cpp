#include "shell/fade_patterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/reference_screen.h"
#include "engine/renderer.h"

namespace alpenglow {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kW = engine::kReferenceWidth, kH = engine::kReferenceHeight;
constexpr float kPi = 3.14159265f;

// Everything outside a circle: a ring from the hole's edge to beyond the screen corners.
void CoverOutsideCircle(engine::Renderer& r, Vec2 centre, float hole, Color color, bool wobble) {
  const float far = 2.0f * std::hypot(kW, kH);
  constexpr int kSegments = 96;
  std::vector<Vec2> ring;
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const float radius = wobble ? hole * (1.0f + 0.18f * std::sin(5.0f * a)) : hole;
    const Vec2 inner{centre.x + dir.x * radius, centre.y + dir.y * radius};
    const Vec2 outer{centre.x + dir.x * far, centre.y + dir.y * far};
    if (i > 0) {
      const Vec2 prev_inner = ring[ring.size() - 2], prev_outer = ring[ring.size() - 1];
      r.FillTriangle(prev_inner, prev_outer, outer, color);
      r.FillTriangle(prev_inner, outer, inner, color);
    }
    ring.push_back(inner);
    ring.push_back(outer);
  }
}

// A stable pseudo-random number in [0, 1) per grid cell, so bubbles appear in a fixed order.
float CellNoise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

void Bubbles(engine::Renderer& r, float level, Color color) {
  constexpr float kCell = 120.0f;
  const float full = kCell * 0.75f;  // a disc this large covers its cell and the gaps
  for (int y = 0; y * kCell < kH + kCell; ++y) {
    for (int x = 0; x * kCell < kW + kCell; ++x) {
      // Each bubble starts growing at its own moment and is full before the level reaches 1.
      const float start = CellNoise(x, y) * 0.6f;
      const float t = std::clamp((level - start) / 0.4f, 0.0f, 1.0f);
      if (t <= 0.0f) continue;
      r.FillCircle({x * kCell + (y % 2) * kCell * 0.5f, y * kCell}, full * t, color);
    }
  }
  if (level >= 1.0f) r.FillRect({0, 0, kW, kH}, color);
}

// A wipe with a ragged, mountain-ridge edge, from the left (or from the right).
void RidgeWipe(engine::Renderer& r, float level, Color color, bool from_left) {
  constexpr int kTeeth = 12;
  constexpr float kTooth = 140.0f;
  const float edge = level * (kW + kTooth);
  std::vector<Vec2> poly;
  for (int i = 0; i <= kTeeth; ++i) {
    const float y = kH * static_cast<float>(i) / kTeeth;
    const float jag = (i % 2 == 0 ? 0.0f : kTooth) * (0.6f + 0.4f * CellNoise(i, 7));
    const float x = edge - jag;
    poly.push_back({from_left ? x : kW - x, y});
  }
  const float back = from_left ? -10.0f : kW + 10.0f;
  // Fan the polygon from the covered side into triangles.
  for (size_t i = 1; i < poly.size(); ++i) {
    const Vec2 a{back, poly[i - 1].y}, b{back, poly[i].y};
    r.FillTriangle(a, poly[i - 1], poly[i], color);
    r.FillTriangle(a, poly[i], b, color);
  }
}

}  // namespace

void DrawFadePattern(engine::Renderer& renderer, FadePattern pattern, float level, Color color, Vec2 centre,
                     bool wobble) {
  if (level <= 0.0f) return;
  if (level >= 1.0f) {
    renderer.FillRect({0, 0, kW, kH}, color);
    return;
  }
  switch (pattern) {
    case FadePattern::Circle: {
      const float reach = std::max({std::hypot(centre.x, centre.y), std::hypot(kW - centre.x, centre.y),
                                    std::hypot(centre.x, kH - centre.y), std::hypot(kW - centre.x, kH - centre.y)});
      CoverOutsideCircle(renderer, centre, reach * 1.2f * (1.0f - level), color, wobble);
      break;
    }
    case FadePattern::Bubble: Bubbles(renderer, level, color); break;
    case FadePattern::LBRW: RidgeWipe(renderer, level, color, true); break;
    case FadePattern::LWRB: RidgeWipe(renderer, level, color, false); break;
  }
}

}  // namespace alpenglow
