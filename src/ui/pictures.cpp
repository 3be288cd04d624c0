/*
 * Paints a picture in layers from back to front: a shaded edge, the background, a lighter
 * highlight, the motif over its dark copy, then the pips and the companion star. Sizes are
 * fractions of one centred square, so the proportions hold at any rect size. Drawing by name first
 * resolves the name to a key and paints nothing if that fails.
 */
#include "ui/pictures.h"

#include <algorithm>

#include "engine/renderer.h"

namespace alpenglow {
namespace {

// Moves each channel the fraction f of its way to 255 and keeps alpha: 100 with f 0.2 gives 100 +
// 155 * 0.2 = 131.
engine::Color Lighter(engine::Color c, float f) {
  auto up = [f](uint8_t v) { return static_cast<uint8_t>(std::min(255.0f, v + (255.0f - v) * f)); };
  return {up(c.r), up(c.g), up(c.b), c.a};
}

}  // namespace

void DrawPicture(engine::Renderer& r, const PictureKey& iKey, const engine::Rect& rect, float alpha) {
  // A rect of 200 by 100 gives side 100 and a square shifted 50 to the right.
  const float side = std::min(rect.w, rect.h);
  const engine::Rect sq{rect.x + (rect.w - side) * 0.5f, rect.y + (rect.h - side) * 0.5f, side, side};
  const engine::Vec2 c = sq.Center();
  if (iKey.Round) {
    r.FillCircle(c, side * 0.5f, iKey.Back.Shaded(0.6f).Faded(alpha));
    r.FillCircle(c, side * 0.45f, iKey.Back.Faded(alpha));
    r.FillCircle({c.x, c.y - side * 0.08f}, side * 0.32f, Lighter(iKey.Back, 0.12f).Faded(alpha));
  } else {
    r.FillRoundedRect(sq, side * 0.12f, iKey.Back.Shaded(0.65f).Faded(alpha));
    const engine::Rect inner{sq.x + side * 0.04f, sq.y + side * 0.04f, side * 0.92f, side * 0.92f};
    r.FillRoundedRect(inner, side * 0.1f, iKey.Back.Faded(alpha));
    r.FillRoundedRect({inner.x, inner.y, inner.w, inner.h * 0.45f}, side * 0.1f, Lighter(iKey.Back, 0.1f).Faded(alpha));
  }
  const float inset = iKey.Round ? 0.2f : 0.14f;
  const engine::Rect motif{sq.x + side * inset, sq.y + side * inset, side * (1 - 2 * inset), side * (1 - 2 * inset)};
  // A dark copy offset downwards keeps light motifs readable on light backgrounds.
  DrawMotif(r, iKey.Shape, {motif.x + side * 0.015f, motif.y + side * 0.025f, motif.w, motif.h},
            engine::Color{0, 0, 0, 90}.Faded(alpha));
  DrawMotif(r, iKey.Shape, motif, iKey.Ink.Faded(alpha));
  // Pips run from right to left at 0.84, 0.73 and 0.62 of the side; a count above three still
  // draws three, zero or less none.
  for (int i = 0; i < iKey.Pips && i < 3; ++i) {
    const engine::Vec2 p{sq.x + side * (0.84f - 0.11f * static_cast<float>(i)), sq.y + side * 0.86f};
    r.FillCircle(p, side * 0.05f, engine::Color{30, 30, 36, 255}.Faded(alpha));
    r.FillCircle(p, side * 0.035f, engine::Color{255, 226, 120, 255}.Faded(alpha));
  }
  if (iKey.Companion) {
    const engine::Vec2 p{sq.x + side * 0.17f, sq.y + side * 0.17f};
    r.FillCircle(p, side * 0.1f, engine::Color{255, 255, 255, 230}.Faded(alpha));
    DrawMotif(r, Motif::Star, {p.x - side * 0.09f, p.y - side * 0.09f, side * 0.18f, side * 0.18f},
              engine::Color{236, 112, 99, 255}.Faded(alpha));
  }
}

bool DrawPictureByName(engine::Renderer& r, std::string_view iName, const engine::Rect& rect, float alpha) {
  PictureKey k;
  if (!PictureKeyByName(iName, k)) return false;
  DrawPicture(r, k, rect, alpha);
  return true;
}

}  // namespace alpenglow
