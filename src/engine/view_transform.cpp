/*
 * Fits the fixed reference layout into a window with one uniform scale and centres it.
 */
#include "engine/view_transform.h"

#include <algorithm>

namespace alpenglow::engine {

ViewTransform ViewTransform::Letterbox(int window_width, int window_height) {
  ViewTransform v;
  v.window_width = std::max(1, window_width);
  v.window_height = std::max(1, window_height);
  float sx = static_cast<float>(v.window_width) / kReferenceWidth;
  float sy = static_cast<float>(v.window_height) / kReferenceHeight;
  // The smaller ratio keeps both sides inside: 1920x1200 gives min(1, 1.11) = 1 and offset (0,
  // 60).
  v.scale = std::min(sx, sy);
  v.offset = {(static_cast<float>(v.window_width) - kReferenceWidth * v.scale) * 0.5f,
              (static_cast<float>(v.window_height) - kReferenceHeight * v.scale) * 0.5f};
  return v;
}

}  // namespace alpenglow::engine
