/*
 * Turns shapes given in reference units into triangles in window pixels and gathers them in a
 * batch, which is sent when the texture, clip or target changes or the frame ends. A drawing call
 * picks its texture with Use, notes where its vertices begin, lets ShapeTessellator append them,
 * then maps just those through view_ with ToWindow. BeginTarget swaps the view and clip stack for
 * those of a texture, and EndTarget puts them back. Drawing belongs between BeginFrame and
 * EndFrame, because BeginFrame rebuilds view and clips and drops triangles still waiting for the
 * window.
 */
#include "engine/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/engine_log.h"
#include "engine/shape_tessellator.h"

namespace alpenglow::engine {

Renderer::Renderer(RenderBackend& backend) : backend_(backend) {
  int w = 0, h = 0;
  backend_.OutputSize(w, h);
  view_ = ViewTransform::Letterbox(w, h);
}

void Renderer::BeginFrame(Color clear) {
  if (saved_view_) EndTarget();  // a frame always starts on the window
  int w = 0, h = 0;
  backend_.OutputSize(w, h);
  view_ = ViewTransform::Letterbox(w, h);
  vertices_.clear();
  indices_.clear();
  batch_texture_ = nullptr;
  clips_.clear();
  // The last frame's clip comes off before the clear, which is meant to cover the letterbox bars
  // too.
  backend_.SetClip(std::nullopt);
  backend_.Clear(clear);
  // Nothing spills into the letterbox bars.
  clips_.push_back(Rect{0, 0, kReferenceWidth, kReferenceHeight});
  ApplyClip();
}

void Renderer::ApplyClip() {
  Rect w = view_.RectToWindow(clips_.back());
  backend_.SetClip(PixelRect{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)),
                             static_cast<int>(std::ceil(w.x + w.w) - std::floor(w.x)),
                             static_cast<int>(std::ceil(w.y + w.h) - std::floor(w.y))});
}

void Renderer::EndFrame() {
  Flush();
  backend_.Present();
}

void Renderer::Flush() {
  // Vertices can be left without indices when Geometry has rejected every triangle of a call; they
  // are dropped here.
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  backend_.Geometry(batch_texture_, vertices_, indices_);
  ++counters_.batches;
  counters_.triangles += static_cast<long long>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

void Renderer::Use(const Texture* texture) {
  if (texture != batch_texture_) {
    // The flush comes before the switch because Flush submits under batch_texture_, which must
    // still name the old texture.
    Flush();
    batch_texture_ = texture;
  }
}

// Runs once for each added range. Vertices before `first` are already in window pixels and would
// be scaled a second time.
void Renderer::ToWindow(size_t first) {
  for (size_t k = first; k < vertices_.size(); ++k) vertices_[k].position = view_.ToWindow(vertices_[k].position);
}

// The radius is converted to pixels of the current view first, so a curve gets segments for its
// size on screen, and fewer in a low-resolution target.
int Renderer::SegmentsFor(float radius) const { return ShapeTessellator::SegmentsFor(radius * view_.scale); }

void Renderer::FillRect(const Rect& rect, Color color) {
  if (rect.Empty() || color.a == 0) return;
  Use(nullptr);
  // Read after Use, which may flush and empty the list; an earlier value could point past the new
  // vertices. The other shapes keep the same order.
  size_t first = vertices_.size();
  const Vec2 c[4] = {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  ShapeTessellator(vertices_, indices_).Quad(c, color);
  ToWindow(first);
  ++counters_.rects;
}

void Renderer::DrawRect(const Rect& rect, Color color, float thickness) {
  if (rect.Empty() || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).RectOutline(rect, thickness, color);
  ToWindow(first);
  ++counters_.rects;
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (rect.Empty() || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  // The segment count is for a whole circle and a corner is a quarter of one, so 40 gives 10 per
  // corner, with 2 as the least.
  ShapeTessellator(vertices_, indices_).RoundedRect(rect, radius, color, std::max(2, SegmentsFor(radius) / 4));
  ToWindow(first);
  ++counters_.rounded_rects;
}

void Renderer::DrawRoundedRect(const Rect& rect, float radius, Color color, float thickness) {
  if (rect.Empty() || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).RoundedRectOutline(rect, radius, thickness, color, std::max(2, SegmentsFor(radius) / 4));
  ToWindow(first);
  ++counters_.rounded_rects;
}

void Renderer::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0.0f || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).Disc(center, radius, color, SegmentsFor(radius));
  ToWindow(first);
  ++counters_.circles;
}

void Renderer::DrawCircle(Vec2 center, float radius, Color color, float thickness) {
  if (radius <= 0.0f || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).Ring(center, radius, thickness, color, SegmentsFor(radius));
  ToWindow(first);
  ++counters_.circles;
}

void Renderer::DrawLine(Vec2 a, Vec2 b, Color color, float thickness) {
  if (color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).Line(a, b, thickness, color);
  ToWindow(first);
  ++counters_.lines;
}

void Renderer::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  if (color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).Triangle(a, b, c, color);
  ToWindow(first);
  ++counters_.polygons;
}

void Renderer::FillPolygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3 || color.a == 0) return;
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).ConvexPolygon(points, color);
  ToWindow(first);
  ++counters_.polygons;
}

void Renderer::Geometry(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Texture* texture) {
  if (vertices.empty() || indices.size() < 3) return;
  Use(texture);
  size_t first = vertices_.size();
  // The caller's indices count from its own first vertex, so they are shifted to where the copy
  // starts: with 8 vertices already batched, index 2 becomes 10.
  int base = static_cast<int>(first);
  int n = static_cast<int>(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Out-of-range indices would read past the list in the device layer; drop such triangles.
  for (size_t k = 0; k + 2 < indices.size(); k += 3) {
    int a = indices[k], b = indices[k + 1], c = indices[k + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    indices_.insert(indices_.end(), {base + a, base + b, base + c});
  }
  ToWindow(first);
  ++counters_.polygons;
}

void Renderer::DrawTexture(const Texture& texture, const Rect& destination, const TextureDraw& how) {
  // The pivot becomes the transform's origin and the rectangle is restated relative to it. A 100
  // by 50 destination at (200, 100) with pivot (0.5, 0.5) turns around (250, 125), and its local
  // corner is (-50, -25).
  Vec2 pivot{destination.x + destination.w * how.pivot.x, destination.y + destination.h * how.pivot.y};
  Transform2D t = Transform2D::Make(pivot, {1.0f, 1.0f}, how.rotation);
  Rect local{destination.x - pivot.x, destination.y - pivot.y, destination.w, destination.h};
  TextureDraw plain = how;
  // The rotation is already in the transform; left here, the other overload would apply it a
  // second time.
  plain.rotation = 0.0f;
  DrawTexture(texture, t, local, plain);
}

void Renderer::DrawTexture(const Texture& texture, const Transform2D& transform, const Rect& local, const TextureDraw& how) {
  if (local.Empty() || texture.width() <= 0 || texture.height() <= 0) return;
  Color color = how.tint.Faded(how.alpha);
  if (color.a == 0) return;
  Transform2D t = transform;
  if (how.rotation != 0.0f) t = transform * Transform2D::Make({}, {1.0f, 1.0f}, how.rotation);
  Rect src = how.source.value_or(Rect{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())});
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  // Texture pixels become fractions of the texture's size: a source with x 32 and width 32 in a
  // texture 128 wide runs from 0.25 to 0.5.
  const Vec2 uvs[4] = {{src.x / tw, src.y / th},
                       {(src.x + src.w) / tw, src.y / th},
                       {(src.x + src.w) / tw, (src.y + src.h) / th},
                       {src.x / tw, (src.y + src.h) / th}};
  const Vec2 corners[4] = {t.Apply({local.x, local.y}), t.Apply({local.x + local.w, local.y}),
                           t.Apply({local.x + local.w, local.y + local.h}), t.Apply({local.x, local.y + local.h})};
  // The batch keeps just the address, so the texture has to live until the next flush.
  Use(&texture);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).TexturedQuad(corners, uvs, color);
  ToWindow(first);
  ++counters_.textures;
}

void Renderer::FillQuad(const Transform2D& t, const Rect& local, Color color) {
  if (local.Empty() || color.a == 0) return;
  const Vec2 corners[4] = {t.Apply({local.x, local.y}), t.Apply({local.x + local.w, local.y}),
                           t.Apply({local.x + local.w, local.y + local.h}), t.Apply({local.x, local.y + local.h})};
  Use(nullptr);
  size_t first = vertices_.size();
  ShapeTessellator(vertices_, indices_).Quad(corners, color);
  ToWindow(first);
  ++counters_.rects;
}

bool Renderer::BeginTarget(const Texture& target, Vec2 origin, float resolution) {
  if (saved_view_) {
    Log::Warning("BeginTarget inside another target");
    return false;
  }
  // Waiting triangles are already in window pixels and belong to the window, so they go out before
  // the target changes.
  Flush();
  // View and clips are not touched until the switch has worked, so a refusal leaves the caller
  // drawing to the window as before.
  if (!backend_.SetTarget(&target)) return false;
  backend_.ClearTarget();
  saved_view_ = view_;
  saved_clips_ = std::move(clips_);
  // A moved-from vector has no promised contents, so it is emptied before the target's own clip
  // goes in.
  clips_.clear();
  ViewTransform t = view_;
  t.scale = view_.scale * std::clamp(resolution, 0.05f, 1.0f);
  // Puts `origin` at the texture's top-left corner: with scale 0.5 and origin (100, 40) the offset
  // is (-50, -20), and 100 * 0.5 - 50 = 0.
  t.offset = origin * -t.scale;
  t.window_width = target.width();
  t.window_height = target.height();
  view_ = t;
  // The clip is the texture's size in reference units, so 512 pixels at scale 0.5 cover 1024
  // units. Falling back to 1 avoids dividing by a zero scale.
  const float scale = view_.scale > 0.0f ? view_.scale : 1.0f;
  clips_.push_back(Rect{origin.x, origin.y, static_cast<float>(target.width()) / scale, static_cast<float>(target.height()) / scale});
  ApplyClip();
  return true;
}

void Renderer::EndTarget() {
  if (!saved_view_) return;
  // Has to run while the texture is still the target, or its last shapes would land in the window.
  Flush();
  backend_.SetTarget(nullptr);
  view_ = *saved_view_;
  saved_view_.reset();
  clips_ = std::move(saved_clips_);
  saved_clips_.clear();
  // The saved stack is empty when the target was begun before the first frame set a clip.
  if (clips_.empty()) backend_.SetClip(std::nullopt);
  else ApplyClip();
}

void Renderer::PushClip(const Rect& rect) {
  // Triangles already batched were meant for the old clip, so they are sent before it changes;
  // PopClip does the same.
  Flush();
  Rect r = clips_.empty() ? rect : clips_.back().Intersect(rect);
  clips_.push_back(r);
  ApplyClip();
}

void Renderer::PopClip() {
  // The first entry is the frame's own clip to the reference area.
  if (clips_.size() <= 1) {
    Log::Warning("PopClip without a matching PushClip");
    return;
  }
  Flush();
  clips_.pop_back();
  ApplyClip();
}

bool Renderer::SaveScreenshot(const std::string& png_path) {
  Flush();
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  if (!backend_.ReadPixels(pixels, w, h)) {
    Log::Warning("screenshot: no picture to save (" + png_path + ")");
    return false;
  }
  // The surface uses the vector's memory without copying it, so `pixels` must outlive the surface.
  // A row is w * 4 bytes, with no padding.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, png_path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Log::Error("screenshot: cannot write " + png_path + ": " + IMG_GetError());
  return ok;
}

}  // namespace alpenglow::engine
