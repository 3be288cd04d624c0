#pragma once
// The drawing interface of game code. Coordinates are in the 1920x1080 reference layout; the
// renderer scales and letterboxes them to the window. Shapes are made into triangles here and
// batched, so both back ends share every step but the last one.
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render_backend.h"
#include "engine/texture.h"
#include "engine/transform2d.h"
#include "engine/vertex.h"
#include "engine/view_transform.h"

namespace alpenglow::engine {

struct DrawCounters {
  long long rects = 0;
  long long rounded_rects = 0;
  long long circles = 0;
  long long lines = 0;
  long long polygons = 0;  // polygons, triangles and raw geometry
  long long textures = 0;  // textured quads (text pieces included)
  long long texts = 0;     // text blocks drawn through the text system
  long long batches = 0;   // submissions to the back end
  long long triangles = 0; // triangles sent to the back end
};

struct TextureDraw {
  std::optional<Rect> source;  // in texture pixels; whole texture when empty
  Color tint = Color::White();
  float alpha = 1.0f;
  float rotation = 0.0f;     // degrees, around the pivot
  Vec2 pivot{0.5f, 0.5f};    // within the destination rectangle, 0..1
};

class Renderer {
 public:
  explicit Renderer(RenderBackend& backend);

  // Starts a frame: reads the window size and clears it (bars included) to `clear`.
  void BeginFrame(Color clear = Color::Black());
  // Sends what is left and shows the frame.
  void EndFrame();
  // Sends batched triangles to the back end now (before reading pixels, say).
  void Flush();

  void FillRect(const Rect& rect, Color color);
  void DrawRect(const Rect& rect, Color color, float thickness = 2.0f);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  void DrawRoundedRect(const Rect& rect, float radius, Color color, float thickness = 2.0f);
  void FillCircle(Vec2 center, float radius, Color color);
  void DrawCircle(Vec2 center, float radius, Color color, float thickness = 2.0f);
  void DrawLine(Vec2 a, Vec2 b, Color color, float thickness = 2.0f);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  // A convex polygon, points in order around it.
  void FillPolygon(const std::vector<Vec2>& points, Color color);
  // Raw triangles with a colour per vertex (three indices a triangle), optionally textured.
  void Geometry(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Texture* texture = nullptr);
  // A rectangle of a texture into `destination`, tinted, faded, rotated around the pivot.
  void DrawTexture(const Texture& texture, const Rect& destination, const TextureDraw& how = {});
  // A texture quad placed by a transform: `local` is the quad in the transform's space.
  void DrawTexture(const Texture& texture, const Transform2D& transform, const Rect& local, const TextureDraw& how = {});
  // A filled quad placed by a transform.
  void FillQuad(const Transform2D& transform, const Rect& local, Color color);

  // Clip rectangles nest: each one is cut to the one around it. The frame starts clipped to
  // the reference area, so nothing is drawn into the letterbox bars.
  void PushClip(const Rect& rect);
  void PopClip();

  TexturePtr CreateTexture(int width, int height, const uint8_t* rgba) { return backend_.CreateTexture(width, height, rgba); }

  // Drawing into a texture (a cached layer). Between BeginTarget and EndTarget shapes are given
  // in reference units as usual, with the reference point `origin` at the texture's top-left
  // and the window's pixels per reference unit, so the texture drawn back at `origin` covers
  // its shapes pixel for pixel. The texture is cleared first. No nesting; false (nothing
  // changes) without a target.
  TexturePtr CreateTarget(int width, int height) { return backend_.CreateTarget(width, height); }
  // `resolution` (0..1] draws the texture with fewer pixels than the window has.
  bool BeginTarget(const Texture& target, Vec2 origin, float resolution = 1.0f);
  void EndTarget();
  bool in_target() const { return saved_view_.has_value(); }
  // Writes what has been drawn this frame to a PNG file; false (with a log line) when there is
  // no picture (headless) or the file cannot be written.
  bool SaveScreenshot(const std::string& png_path);

  const ViewTransform& view() const { return view_; }
  float window_scale() const { return view_.window_scale(); }
  bool headless() const { return backend_.headless(); }
  RenderBackend& backend() { return backend_; }
  const DrawCounters& counters() const { return counters_; }
  // Triangles sent so far plus those waiting in the batch (for measuring parts of a frame).
  long long triangles_so_far() const { return counters_.triangles + static_cast<long long>(indices_.size() / 3); }
  DrawCounters& mutable_counters() { return counters_; }
  void ResetCounters() { counters_ = {}; }

 private:
  // Makes room in the batch for triangles with this texture; flushes on a texture change.
  void Use(const Texture* texture);
  // Moves vertices added since `first` from reference to window pixels.
  void ToWindow(size_t first);
  int SegmentsFor(float radius) const;
  void ApplyClip();

  RenderBackend& backend_;
  ViewTransform view_;
  DrawCounters counters_;
  const Texture* batch_texture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Rect> clips_;
  std::optional<ViewTransform> saved_view_;
  std::vector<Rect> saved_clips_;
};

}  // namespace alpenglow::engine
