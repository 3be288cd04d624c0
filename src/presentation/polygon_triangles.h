#pragma once
// Triangles of a simple polygon (concave allowed, no holes, no crossing edges), by clipping
// ears: for shapes such as coastlines that the renderer's convex fill cannot take.
#include <vector>

#include "engine/geometry.h"

namespace alpenglow::presentation {

// Indices into `points`, three a triangle; the winding of the input does not matter. A polygon
// of fewer than three points, or one that is not simple, gives what could be clipped.
std::vector<int> TriangulatePolygon(const std::vector<engine::Vec2>& points);
// Whether a point lies inside the polygon (even-odd rule).
bool PointInPolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 p);

}  // namespace alpenglow::presentation
