#include "flow/result/views/levelup_view.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "flow/result/views/result_view.h"
#include "flow/result/ui_levelup.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {

namespace {

// The memo pad: a page of a small spiral notebook that slides in beside the window once the bar
// has filled, noting what the new level means.
void DrawLevelUpMemoPad(engine::DrawContext& c, const UILevelUp& w, const engine::Rect& window) {
  const std::string note = w.MemoPadText();
  if (note.empty() || c.text == nullptr) return;
  engine::Renderer& r = c.renderer;
  constexpr float kSlide = 0.35f;
  const float k = engine::EaseValue(engine::Ease::OutBack, std::clamp(w.MemoPadElapsed() / kSlide, 0.0f, 1.0f));
  const float a = c.alpha * std::clamp(w.MemoPadElapsed() / kSlide, 0.0f, 1.0f);
  // From behind the window's right edge out to its place beside it, tilted a little like paper.
  const engine::Vec2 size{340.0f, 300.0f};
  const float rest_x = window.x + window.w + 24.0f;
  const float x = window.x + window.w - size.x + (rest_x - (window.x + window.w - size.x)) * k;
  const engine::Rect pad{x, window.y + 60.0f, size.x, size.y};
  r.FillRoundedRect({pad.x + 6.0f, pad.y + 8.0f, pad.w, pad.h}, 10.0f, engine::Color{0, 0, 0, 70}.Faded(a));
  r.FillRoundedRect(pad, 10.0f, engine::Color{255, 248, 220, 255}.Faded(a));
  // Ruled lines and the rings of the binding along the top.
  constexpr float kLine = 44.0f;  // the ruling, the note's line height too
  for (float y = pad.y + 100.0f + kLine - 4.0f; y < pad.y + pad.h - 12.0f; y += kLine) {
    r.DrawLine({pad.x + 22.0f, y}, {pad.x + pad.w - 22.0f, y}, engine::Color{170, 196, 222, 255}.Faded(a), 2.0f);
  }
  r.DrawLine({pad.x + 46.0f, pad.y + 30.0f}, {pad.x + 46.0f, pad.y + pad.h - 10.0f}, engine::Color{230, 150, 150, 255}.Faded(a), 2.0f);
  for (float rx = pad.x + 34.0f; rx < pad.x + pad.w - 20.0f; rx += 38.0f) {
    r.FillCircle({rx, pad.y + 4.0f}, 7.0f, engine::Color{90, 86, 100, 255}.Faded(a));
    r.DrawRoundedRect({rx - 4.0f, pad.y - 10.0f, 8.0f, 26.0f}, 4.0f, engine::Color{150, 150, 160, 255}.Faded(a), 3.0f);
  }
  engine::TextDrawOptions t;
  t.alpha = a;
  t.color = engine::Color{80, 64, 60, 255};
  t.size = 34;
  t.bold = true;
  t.pivot = {0.0f, 0.0f};
  c.text->Draw(r, DB::Text("LevelUp_MemoTitle"), {pad.x + 62.0f, pad.y + 34.0f}, t);
  t.size = 30;
  t.bold = false;
  t.max_width = pad.w - 84.0f;
  t.line_spacing = kLine / 30.0f;
  c.text->Draw(r, note, {pad.x + 62.0f, pad.y + 100.0f}, t);
}

}  // namespace

void DrawLevelUp(engine::DrawContext& c, const UILevelUp& w) {
  if (c.alpha <= 0.01f) return;
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  r.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(a));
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
  DrawLevelUpMemoPad(c, w, p);
}

}  // namespace alpenglow
