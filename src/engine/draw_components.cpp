/*
 * Draws images and text labels with the transform and group alpha given by the draw context. An
 * image without area, an empty text or a missing text system draws nothing.
 */
#include "engine/draw_components.h"

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace alpenglow::engine {

void ImageView::Draw(DrawContext& context) {
  const GameObject& o = context.object;
  Vec2 size = o.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // The pivot is the local origin: 100 by 40 with pivot (0.5, 0.5) spans -50..50 and -20..20.
  Rect local{-size.x * o.pivot().x, -size.y * o.pivot().y, size.x, size.y};
  if (!texture_) {
    context.renderer.FillQuad(context.transform, local, color_.Faded(context.alpha));
    return;
  }
  TextureDraw how;
  how.tint = color_;
  how.alpha = context.alpha;
  how.source = source_;
  context.renderer.DrawTexture(*texture_, context.transform, local, how);
}

Vec2 TextView::PreferredSize() const {
  TextSystem* text = object().world().services().text;
  if (!text || text_.empty()) return {};
  return text->Measure(text_, options_);
}

void TextView::Draw(DrawContext& context) {
  if (!context.text || text_.empty()) return;
  // A copy, so that group alpha does not pile up in options_ frame after frame.
  TextDrawOptions o = options_;
  o.alpha *= context.alpha;
  o.pivot = context.object.pivot();
  context.text->DrawTransformed(context.renderer, text_, context.transform, o);
}

}  // namespace alpenglow::engine
