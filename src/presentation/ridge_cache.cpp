/*
 * Keeps painted ridges in textures and slides those textures as the camera moves, instead of
 * painting the ridges every frame. Draw goes from the farthest ridge to the nearest, renders a
 * layer again when Stale says its picture no longer fits, and copies the layer to the screen in
 * vertical slices. Render records the camera, scale and extent of each picture, and the later
 * slide and staleness checks rest on those values. If a texture cannot be made or drawn into, Draw
 * falls back to direct painting.
 */
#include "presentation/ridge_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/reference_screen.h"
#include "engine/renderer.h"

namespace alpenglow::presentation {

namespace {

constexpr float kCacheW = engine::kReferenceWidth;
constexpr float kSliceStep = 20.0f;  // reference pixels between outline samples

float NearerScale(const LandscapeFrame& f, int i) {
  return f.view.Scale(i > 0 ? f.terrain.ridge(i - 1).z : 0.0f);
}

// Reference rows rounded up to whole blocks, so a slightly taller band reuses its texture.
int RoundUp(float pixels, int block) { return (static_cast<int>(std::ceil(pixels)) + block - 1) / block * block; }

}  // namespace

// Screen movement of a ridge's picture since it was painted. With a scale of 5, a camera going
// from x 10 to 12 moves it by -10. The y term is reversed because screen y grows downwards.
engine::Vec2 RidgeCache::Slide(const LandscapeFrame& f, int i, Vec3 then, Vec3 now) {
  float s = f.view.Scale(f.terrain.ridge(i).z);
  return {(then.x - now.x) * s, (now.y - then.y) * s};
}

engine::Vec2 RidgeCache::SlideAgainstNearer(const LandscapeFrame& f, int i, Vec3 then, Vec3 now) {
  // The difference of the two scales is the movement between neighbours: with 8 for the nearer and
  // 5 here, a camera step of 2 in x shifts them 6 apart.
  float ds = NearerScale(f, i) - f.view.Scale(f.terrain.ridge(i).z);
  return {(then.x - now.x) * ds, (now.y - then.y) * ds};
}

bool RidgeCache::Stale(const LandscapeFrame& f, int i, Vec3 then, float then_scale, Vec3 now, float now_scale) {
  // A change of camera depth or window scale resizes the picture, which sliding cannot imitate.
  if (std::fabs(then.z - now.z) > 1e-4f || std::fabs(then_scale - now_scale) > 1e-4f) return true;
  engine::Vec2 slide = Slide(f, i, then, now);
  // Renders again before the extra strip painted beyond the screen's sides is used up.
  if (std::fabs(slide.x) > kMarginX * 0.9f) return true;
  // The nearer ridge slides faster: the seam may open once it has gone most of the slack.
  engine::Vec2 seam = SlideAgainstNearer(f, i, then, now);
  return std::fabs(seam.x) + std::fabs(seam.y) > kSlack * 0.6f;
}

void RidgeCache::Invalidate() {
  // The textures are kept, so the next render can reuse them where the size still fits.
  for (Layer& l : layers_) l.valid = false;
}

size_t RidgeCache::bytes() const {
  size_t n = 0;
  for (const Layer& l : layers_) n += l.texture ? l.texture->bytes() : 0;
  return n;
}

bool RidgeCache::Render(engine::Renderer& r, const LandscapeFrame& f, int i, Layer& layer) {
  const RidgeSpan span{-kMarginX, kCacheW + kMarginX, kSlack};
  std::vector<RidgeBand> columns;
  RidgeBand band = RidgeBandOf(f, i, span, &columns);
  // An empty band still gets a height of one unit, so the target is never made with zero rows.
  if (band.bottom <= band.top) band.bottom = band.top + 1.0f;
  const float scale = r.view().scale > 0.0f ? r.view().scale : 1.0f;
  const float pixels = scale * Resolution(i);  // texture pixels per reference unit
  const int width = static_cast<int>(std::ceil((kCacheW + 2.0f * kMarginX) * pixels));
  // With blocks of 32, 70 pixels become 96, so small changes in the band's height do not call for
  // a new texture.
  const int height = RoundUp((band.bottom - band.top) * pixels, 32);
  // The width must match exactly, while a texture taller than needed is kept.
  if (!layer.texture || layer.texture->width() != width || layer.texture->height() < height) {
    layer.texture.reset();  // the old one goes before the new one is made
    layer.texture = r.CreateTarget(width, height);
    if (!layer.texture) return false;
  }
  if (!r.BeginTarget(*layer.texture, {-kMarginX, band.top}, Resolution(i))) return false;
  PaintRidge(r, f, i, span);
  r.EndTarget();
  layer.valid = true;
  layer.camera = f.view.camera;
  layer.scale = scale;
  layer.top = band.top;
  // Taken from the texture's real size, which rounding or reuse may have made larger than the
  // band. At 2 pixels a unit, 96 rows are 48 units even if the band needs 35; using 35 would
  // squash the picture.
  layer.width = static_cast<float>(layer.texture->width()) / pixels;
  layer.height = static_cast<float>(layer.texture->height()) / pixels;
  layer.slices.clear();
  for (size_t c = 0; c + 1 < columns.size(); c += kSliceColumns) {
    RidgeBand slice{columns[c].top, columns[c].bottom};
    // Runs one column into the next slice, so the outline between the last column and the slice's
    // right edge is covered too.
    for (size_t k = c; k <= std::min(columns.size() - 1, c + kSliceColumns); ++k) {
      slice.top = std::min(slice.top, columns[k].top);
      slice.bottom = std::max(slice.bottom, columns[k].bottom);
    }
    layer.slices.push_back(slice);
  }
  ++renders_;
  return true;
}

void RidgeCache::Draw(engine::Renderer& r, const LandscapeFrame& f) {
  if (!enabled()) {
    PaintRidges(r, f);
    return;
  }
  const float scale = r.view().scale > 0.0f ? r.view().scale : 1.0f;
  for (int i = FarthestRidge(); i >= 0; --i) {
    Layer& layer = layers_[static_cast<size_t>(i)];
    // A ridge that is not cached is painted in its turn, which keeps nearer ridges over farther
    // ones.
    if (!Cached(i)) {
      PaintRidge(r, f, i, RidgeSpan{});
      continue;
    }
    if (!layer.valid || Stale(f, i, layer.camera, layer.scale, f.view.camera, scale)) {
      if (!Render(r, f, i, layer)) {
        // No drawing into textures here: paint every ridge directly from now on.
        unsupported_ = true;
        // Frees the textures. Farther ridges may already have been drawn in this call, so the
        // whole set is painted again.
        for (Layer& l : layers_) l = Layer{};
        PaintRidges(r, f);
        return;
      }
    }
    engine::Vec2 slide = Slide(f, i, layer.camera, f.view.camera);
    // Whole window pixels keep the edges crisp.
    float x = std::round((-kMarginX + slide.x) * scale) / scale;
    float y = std::round((layer.top + slide.y) * scale) / scale;
    const engine::Texture& t = *layer.texture;
    const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    // Assumes the columns Render collected lie kSliceStep apart; another spacing would pair slices
    // with the wrong part of the picture.
    const float slice_w = kSliceStep * kSliceColumns;
    for (size_t k = 0; k < layer.slices.size(); ++k) {
      const float sx = static_cast<float>(k) * slice_w;  // from the layer's left edge
      const float x0 = x + sx;
      const float w = std::min(slice_w, layer.width - sx);
      if (w <= 0.0f || x0 + w < 0.0f || x0 > kCacheW) continue;  // off screen
      // Both ends are held within the layer, so the source rectangle cannot reach outside the
      // texture.
      const float top = std::max(layer.slices[k].top - layer.top, 0.0f);
      const float bottom = std::min(layer.slices[k].bottom - layer.top, layer.height);
      if (bottom <= top) continue;
      engine::TextureDraw how;
      // Converts reference units to texture pixels: 80 units into an 800-unit layer on a
      // 1600-pixel texture is pixel 160.
      how.source = engine::Rect{sx / layer.width * tw, top / layer.height * th, w / layer.width * tw, (bottom - top) / layer.height * th};
      r.DrawTexture(t, engine::Rect{x0, y + top, w, bottom - top}, how);
    }
  }
}

}  // namespace alpenglow::presentation
