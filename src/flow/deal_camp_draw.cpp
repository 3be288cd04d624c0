/*
 * Draws a rounded panel with an optional title and centred lines below it, using nothing but its
 * arguments.
 */
#include "flow/deal_camp_draw.h"

#include "engine/draw_context.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "ui/ui_style.h"

namespace alpenglow {

void DrawFlowPanel(engine::DrawContext& c, const engine::Rect& r, const std::string& iTitle,
                   const std::vector<std::string>& iLines) {
  if (c.alpha <= 0.01f) return;
  c.renderer.FillRoundedRect(r, 28.0f, ui_style::kPanel.Faded(c.alpha * 0.94f));
  c.renderer.DrawRoundedRect(r, 28.0f, ui_style::kPanelEdge.Faded(c.alpha), 3.0f);
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = ui_style::kTitleSize;
  opt.bold = true;
  opt.color = ui_style::kInk;
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.0f};
  opt.max_width = r.w - 60.0f;
  float y = r.y + 28.0f;
  if (!iTitle.empty()) {
    c.text->Draw(c.renderer, iTitle, {r.x + r.w * 0.5f, y}, opt);
    y += 72.0f;
  }
  opt.size = ui_style::kBodySize;
  opt.bold = false;
  for (const std::string& line : iLines) {
    if (!line.empty()) c.text->Draw(c.renderer, line, {r.x + r.w * 0.5f, y}, opt);
    // An empty line still takes its 48 units, so callers can push later text down with blanks.
    y += 48.0f;
  }
}

}  // namespace alpenglow
