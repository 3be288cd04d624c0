/*
 * Cuts a polygon into triangles by ear clipping and tests points against a polygon by counting
 * edge crossings. The clipping works on a ring of indices, so the caller's points stay untouched
 * and the result refers back to them.
 */
#include "presentation/polygon_triangles.h"

#include <numeric>

namespace alpenglow::presentation {
namespace {

// Twice the signed area of the triangle o, a, b; the sign tells which way it turns.
float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A point is outside when the three signs disagree, whichever way the triangle winds. A zero joins
// neither side, so a point on an edge counts as inside.
bool InTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool neg = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
  const bool pos = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
  return !(neg && pos);
}

}  // namespace

std::vector<int> TriangulatePolygon(const std::vector<engine::Vec2>& points) {
  std::vector<int> out;
  const int n = static_cast<int>(points.size());
  if (n < 3) return out;
  float area = 0.0f;
  // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds up to 2, so turn is 1.
  for (int i = 0; i < n; ++i) area += Cross({0, 0}, points[static_cast<size_t>(i)], points[static_cast<size_t>((i + 1) % n)]);
  const float turn = area > 0.0f ? 1.0f : -1.0f;  // the sign of a convex corner
  std::vector<int> ring(static_cast<size_t>(n));
  std::iota(ring.begin(), ring.end(), 0);
  size_t guard = 0;
  // Passes that clip nothing raise guard until the loop ends, so a polygon with no ear left cannot
  // spin forever.
  while (ring.size() > 3 && guard < ring.size() * 2) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      const int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      const engine::Vec2 a = points[static_cast<size_t>(ia)], b = points[static_cast<size_t>(ib)], c = points[static_cast<size_t>(ic)];
      if (Cross(a, b, c) * turn <= 0.0f) continue;  // a reflex corner is no ear
      bool empty = true;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (InTriangle(points[static_cast<size_t>(j)], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      // The unit square clips {3, 0, 1} here, and the remaining ring {1, 2, 3} becomes the last
      // triangle.
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      guard = 0;
      break;
    }
    if (!clipped) ++guard;
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

bool PointInPolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 p) {
  bool inside = false;
  const size_t n = polygon.size();
  // For an empty polygon j wraps around, but the loop never runs and the answer is false.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const engine::Vec2 a = polygon[i], b = polygon[j];
    // An edge counts when its ends lie on different sides of p.y, which also rules out level edges
    // and so a division by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace alpenglow::presentation
