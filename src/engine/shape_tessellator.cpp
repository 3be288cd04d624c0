/*
 * Appends the triangles of flat shapes to a vertex list and an index list that the caller owns. A
 * shape first pushes its vertices through Add, then writes indices counted from its own first
 * vertex, so shapes of different kinds can follow one another in the same two lists. Filled shapes
 * become fans around one vertex, while hollow ones become two matching loops of points that Band
 * joins. The round shapes take their side count from the caller, for which SegmentsFor offers a
 * value.
 */
#include "engine/shape_tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alpenglow::engine {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

int ShapeTessellator::SegmentsFor(float pixel_radius) {
  // Enough sides that an edge strays at most half a pixel from the true circle:
  // r (1 - cos(pi / n)) <= 0.5 gives n >= pi * sqrt(r). Small dots need few triangles.
  if (!(pixel_radius > 0.0f)) return kMinSegments;
  // A radius of 100 gives ceil(31.4) = 32 sides; a radius of 1 gives 4, which the clamp raises to
  // 6.
  const float n = std::ceil(std::numbers::pi_v<float> * std::sqrt(pixel_radius));
  // The cap at 1000 comes before the cast because converting a float too large for an int is
  // undefined; an infinite radius thus ends at kMaxSegments.
  return std::clamp(static_cast<int>(std::min(n, 1000.0f)), kMinSegments, kMaxSegments);
}

// The returned index is a position in the whole shared list, not within the current shape; callers
// keep the first one as their base.
int ShapeTessellator::Add(Vec2 p, Color c, Vec2 uv) {
  v_.push_back({p, c, uv});
  return static_cast<int>(v_.size() - 1);
}

void ShapeTessellator::Quad(const Vec2 corners[4], Color color) {
  static const Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  TexturedQuad(corners, kUvs, color);
}

void ShapeTessellator::TexturedQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  int base = Add(corners[0], color, uvs[0]);
  for (int k = 1; k < 4; ++k) Add(corners[k], color, uvs[k]);
  // Two triangles share the diagonal from corner 0 to corner 2: with base 10 they are 10, 11, 12
  // and 10, 12, 13.
  i_.insert(i_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ShapeTessellator::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  int base = Add(a, color);
  Add(b, color);
  Add(c, color);
  i_.insert(i_.end(), {base, base + 1, base + 2});
}

// Fans out from the first point, which covers the right area only when the outline is convex. Five
// points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
void ShapeTessellator::ConvexPolygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3) return;
  int base = Add(points[0], color);
  for (size_t k = 1; k < points.size(); ++k) Add(points[k], color);
  for (int k = 1; k + 1 < static_cast<int>(points.size()); ++k) i_.insert(i_.end(), {base, base + k, base + k + 1});
}

void ShapeTessellator::Disc(Vec2 center, float radius, Color color, int segments) {
  if (radius <= 0.0f) return;
  segments = std::max(3, segments);
  int c = Add(center, color);
  for (int k = 0; k < segments; ++k) {
    float a = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
    Add({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, color);
  }
  // The modulo closes the rim: with 6 segments the last triangle is c, c + 6, c + 1, reusing the
  // first rim vertex.
  for (int k = 0; k < segments; ++k) i_.insert(i_.end(), {c, c + 1 + k, c + 1 + (k + 1) % segments});
}

// Loops of different lengths, or with fewer than two points, draw nothing, as the points are
// paired by position.
void ShapeTessellator::Band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color) {
  int n = static_cast<int>(outer.size());
  if (n < 2 || inner.size() != outer.size()) return;
  int base = static_cast<int>(v_.size());
  for (int k = 0; k < n; ++k) {
    Add(outer[static_cast<size_t>(k)], color);
    Add(inner[static_cast<size_t>(k)], color);
  }
  for (int k = 0; k < n; ++k) {
    // Outer and inner points alternate in the list, so pair k sits at base + 2k and base + 2k + 1.
    // The last pair wraps round to pair 0.
    int o0 = base + 2 * k, i0 = o0 + 1;
    int o1 = base + 2 * ((k + 1) % n), i1 = o1 + 1;
    i_.insert(i_.end(), {o0, o1, i1, o0, i1, i0});
  }
}

void ShapeTessellator::Ring(Vec2 center, float radius, float thickness, Color color, int segments) {
  if (radius <= 0.0f || thickness <= 0.0f) return;
  segments = std::max(3, segments);
  // The radius is the outer edge and the thickness grows inward. Once it reaches the radius, the
  // inner loop collapses onto the centre and the ring is a full disc.
  float inner_r = std::max(0.0f, radius - thickness);
  std::vector<Vec2> outer, inner;
  for (int k = 0; k < segments; ++k) {
    float a = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
    Vec2 dir{std::cos(a), std::sin(a)};
    outer.push_back(center + dir * radius);
    inner.push_back(center + dir * inner_r);
  }
  Band(outer, inner, color);
}

std::vector<Vec2> ShapeTessellator::RoundedRectPoints(const Rect& r, float radius, int corner_segments) {
  // Half the shorter side is the largest radius that fits: a 100 by 40 rectangle asked for 30 gets
  // 20.
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  corner_segments = std::max(1, corner_segments);
  std::vector<Vec2> pts;
  // Corner centres clockwise from the top left; each arc sweeps a quarter turn.
  const Vec2 centers[4] = {{r.x + radius, r.y + radius},
                           {r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius}};
  // The angles pair with the centres above by position; with y pointing down, pi to 1.5 pi runs
  // from the left side to the top.
  const float start_angles[4] = {std::numbers::pi_v<float>, 1.5f * std::numbers::pi_v<float>, 0.0f,
                                 0.5f * std::numbers::pi_v<float>};
  for (int c = 0; c < 4; ++c) {
    // Both ends of each arc are included, so the straight sides appear between one arc's last
    // point and the next one's first. The count is 4 * (corner_segments + 1) whatever the radius,
    // even zero, where the points of a corner coincide.
    for (int k = 0; k <= corner_segments; ++k) {
      float a = start_angles[c] + 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(corner_segments);
      pts.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
    }
  }
  return pts;
}

void ShapeTessellator::RoundedRect(const Rect& rect, float radius, Color color, int corner_segments) {
  if (rect.Empty()) return;
  if (radius <= 0.0f) {
    const Vec2 c[4] = {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    Quad(c, color);
    return;
  }
  ConvexPolygon(RoundedRectPoints(rect, radius, corner_segments), color);
}

void ShapeTessellator::RoundedRectOutline(const Rect& rect, float radius, float thickness, Color color, int corner_segments) {
  if (rect.Empty() || thickness <= 0.0f) return;
  // Without this cap a thick outline would give the inner rectangle a negative size; at the cap
  // the outline fills the whole shape.
  float t = std::min(thickness, std::min(rect.w, rect.h) * 0.5f);
  Rect inner{rect.x + t, rect.y + t, rect.w - 2 * t, rect.h - 2 * t};
  // Clamped here, before the thickness is taken off, so both loops start from the radius really
  // used. A radius of 10 with thickness 4 leaves 6 inside, around the same corner centres; a
  // thickness above the radius makes the inner corners square.
  float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  // With the same point count on both loops the band joins them one to one.
  Band(RoundedRectPoints(rect, r, corner_segments), RoundedRectPoints(inner, std::max(0.0f, r - t), corner_segments), color);
}

void ShapeTessellator::Line(Vec2 a, Vec2 b, float thickness, Color color) {
  Vec2 d = b - a;
  float len = d.Length();
  if (len <= 0.0f || thickness <= 0.0f) return;
  // Half the thickness, at right angles to the line. From (0,0) to (10,0) with thickness 2 this is
  // (0,1), so the quad spans y from -1 to 1 and ends flush with both points.
  Vec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
  const Vec2 c[4] = {a + n, b + n, b - n, a - n};
  Quad(c, color);
}

void ShapeTessellator::RectOutline(const Rect& r, float thickness, Color color) {
  RoundedRectOutline(r, 0.0f, thickness, color, 1);
}

}  // namespace alpenglow::engine
