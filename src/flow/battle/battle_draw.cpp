/*
 * Draws a rounded, outlined panel with a centred title and centred lines below it, all faded by
 * the context's alpha; without a text system only the panel appears.
 */
#include "flow/battle/battle_draw.h"

#include "engine/color.h"
#include "engine/draw_context.h"
#include "engine/renderer.h"
#include "engine/text_system.h"

namespace alpenglow {

void DrawBattlePanel(engine::DrawContext& c, const engine::Rect& r, const std::string& iTitle,
                     const std::vector<std::string>& iLines) {
  const float a = c.alpha;
  c.renderer.FillRoundedRect(r, 18.0f, engine::Color{24, 30, 44, 230}.Faded(a));
  c.renderer.DrawRoundedRect(r, 18.0f, engine::Color{200, 210, 230, 255}.Faded(a), 3.0f);
  if (c.text == nullptr) return;
  engine::TextDrawOptions o;
  o.size = 44;
  o.alpha = a;
  o.pivot = {0.5f, 0.0f};
  c.text->Draw(c.renderer, iTitle, {r.x + r.w * 0.5f, r.y + 24.0f}, o);
  // The lines reuse the title's options, so they keep its alpha and top-centre pivot.
  o.size = 30;
  float y = r.y + 90.0f;
  for (const std::string& line : iLines) {
    if (!line.empty()) c.text->Draw(c.renderer, line, {r.x + r.w * 0.5f, y}, o);
    // Advances for an empty line too, which therefore leaves a 40-unit gap.
    y += 40.0f;
  }
}

}  // namespace alpenglow
