#pragma once
// Turns shapes into triangles. Output goes into a vertex list and an index list (three indices
// a triangle); coordinates stay in whatever space the inputs are in.
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/vertex.h"

namespace alpenglow::engine {

class ShapeTessellator {
 public:
  ShapeTessellator(std::vector<Vertex>& vertices, std::vector<int>& indices) : v_(vertices), i_(indices) {}

  // Corners in order around the quad; uv of the corners (0,0) (1,0) (1,1) (0,1) unless given.
  void Quad(const Vec2 corners[4], Color color);
  void TexturedQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void ConvexPolygon(const std::vector<Vec2>& points, Color color);
  void Disc(Vec2 center, float radius, Color color, int segments);
  void Ring(Vec2 center, float radius, float thickness, Color color, int segments);
  void RoundedRect(const Rect& rect, float radius, Color color, int corner_segments);
  void RoundedRectOutline(const Rect& rect, float radius, float thickness, Color color, int corner_segments);
  void Line(Vec2 a, Vec2 b, float thickness, Color color);
  void RectOutline(const Rect& rect, float thickness, Color color);

  // Segments for a round shape of this radius in output pixels: smooth but not wasteful.
  static int SegmentsFor(float pixel_radius);
  static constexpr int kMinSegments = 6;
  static constexpr int kMaxSegments = 96;

 private:
  int Add(Vec2 p, Color c, Vec2 uv = {});
  // A closed band between two loops of points of equal length.
  void Band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color);
  static std::vector<Vec2> RoundedRectPoints(const Rect& rect, float radius, int corner_segments);

  std::vector<Vertex>& v_;
  std::vector<int>& i_;
};

}  // namespace alpenglow::engine
