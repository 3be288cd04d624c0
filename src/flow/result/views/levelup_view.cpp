#include "flow/result/views/levelup_view.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "flow/result/views/result_view.h"
#include "flow/result/ui_levelup.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {

void DrawLevelUp(engine::DrawContext& c, const UILevelUp& w) {
  if (c.alpha <= 0.01f) return;
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  r.FillRect({0.0f, 0.0f, 1920.0f, 1080.0f}, ui_style::kBackdrop.Faded(a));
  const engine::Rect p = w.object().WorldRect();
  DrawWindowPanel(r, p, a);
  if (c.text == nullptr) return;
  const float cx = p.x + p.w * 0.5f;

  engine::TextDrawOptions t;
  t.color = ui_style::kInk;
  t.alpha = a;
  t.align = engine::TextAlign::Center;
  t.pivot = {0.5f, 0.0f};
  t.size = ui_style::kTitleSize;
  t.bold = true;
  c.text->Draw(r, DB::Text("LevelUp_Title"), {cx, p.y + 34.0f}, t);

  // The level as the bar has reached it; it grows for a moment each time it rises.
  Msg::Set(0, w.ShownLevel);
  const std::string level = Msg::Get(DB::Text("LevelUp_Level"));
  const bool rose = w.ShownLevel > w.FromLevel;
  t.size = rose ? 80 : 72;
  t.color = rose ? ui_style::kAccent : ui_style::kInk;
  t.pivot = {0.5f, 0.5f};
  c.text->Draw(r, level, {cx, p.y + 150.0f}, t);
  if (rose || !w.Max.empty()) {
    t.size = 36;
    t.color = ui_style::kAccent;
    c.text->Draw(r, !w.Max.empty() ? w.Max : DB::Text("LevelUp_Rise"), {cx, p.y + 238.0f}, t);
  }

  // The bar of the step being filled (full at the top level).
  const engine::Rect bar{p.x + 110.0f, p.y + 290.0f, p.w - 220.0f, 44.0f};
  r.FillRoundedRect(bar, 22.0f, engine::Color{60, 56, 72, 255}.Faded(a));
  const float fill = std::clamp(w.BarFill, 0.0f, 1.0f);
  if (fill > 0.0f) {
    r.FillRoundedRect({bar.x, bar.y, std::max(bar.h, bar.w * fill), bar.h}, 22.0f, ui_style::kAccent.Faded(a));
  }
  r.DrawRoundedRect(bar, 22.0f, ui_style::kPanelEdge.Faded(a), 3.0f);

  engine::TextDrawOptions v;
  v.size = 38;
  v.bold = true;
  v.color = ui_style::kInk;
  v.alpha = a;
  v.pivot = {1.0f, 0.0f};
  // Held / needed (or the whole held experience at the top level).
  const std::string held = w.ValueFrom.empty() ? w.ValueSeparate : w.ValueFrom + " " + w.ValueSeparate + " " + w.ValueTo;
  DrawCountingNumber(c, held, {bar.x + bar.w, bar.y + bar.h + 16.0f}, v);
  if (!w.GetValue.empty()) {
    v.pivot = {0.0f, 0.0f};
    v.color = ui_style::kAccent;
    DrawCountingNumber(c, "+" + w.GetValue, {bar.x, bar.y + bar.h + 16.0f}, v);
  }
}

}  // namespace alpenglow
