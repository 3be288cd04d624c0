#pragma once
// The 1920x1080 reference layout scaled to fit the window and centred, with bars on the
// sides or at the top and bottom when the aspect ratio differs.
#include "engine/geometry.h"
#include "engine/reference_screen.h"

namespace alpenglow::engine {

struct ViewTransform {
  float scale = 1.0f;  // window pixels per reference pixel
  Vec2 offset;         // window position of the reference origin
  int window_width = 1920;
  int window_height = 1080;

  static ViewTransform Letterbox(int window_width, int window_height);

  Vec2 ToWindow(Vec2 reference) const { return offset + reference * scale; }
  Vec2 ToReference(Vec2 window) const { return scale > 0.0f ? (window - offset) / scale : Vec2{}; }
  Rect RectToWindow(const Rect& r) const { return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale}; }
  // The reference area in window pixels.
  Rect Viewport() const { return RectToWindow(kReferenceScreen); }
  // The game's window scale: window width / 1920.
  float window_scale() const { return static_cast<float>(window_width) / kReferenceWidth; }
};

}  // namespace alpenglow::engine
