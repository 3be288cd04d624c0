/*
 * Draws the common window look straight onto the renderer and keeps no state, so callers repeat
 * the calls each frame. The order of the calls is the stacking order.
 */
#include "ui/window_panel.h"

#include "engine/draw_context.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "ui/ui_style.h"

namespace alpenglow {

void DrawWindowPanel(engine::Renderer& r, const engine::Rect& p, float a) {
  constexpr float kCorner = 30.0f;
  // Goes first, so that the panel covers all of it except the strip left by the offset of 4 and
  // 10.
  r.FillRoundedRect({p.x + 4.0f, p.y + 10.0f, p.w, p.h}, kCorner, engine::Color{0, 0, 0, 70}.Faded(a));
  r.FillRoundedRect(p, kCorner, ui_style::kPanel.Faded(a));
  r.DrawRoundedRect(p, kCorner, ui_style::kPanelEdge.Faded(a), 4.0f);
}

engine::TextDrawOptions WindowTitleText(float a) {
  engine::TextDrawOptions title;
  title.size = ui_style::kTitleSize;
  title.bold = true;
  title.color = ui_style::kInk;
  title.alpha = a;
  title.pivot = {0.5f, 0.5f};
  title.align = engine::TextAlign::Center;
  return title;
}

void ModalBackdrop::Draw(engine::DrawContext& context) {
  // Uses the context's alpha, so the darkening fades together with its object.
  context.renderer.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(context.alpha));
}

}  // namespace alpenglow
