/*
 * Turns a score into rows that count up one after another and paints the score window from them.
 * ResultLines fixes the rows and their order, and a row's index and the row count then drive the
 * start, fade and counted value. No animation state is kept here: each frame is worked out from
 * the window's AnimTime and ResultAnimLength, so jumping to the end gives the final picture at
 * once. DrawCountingNumber also serves the experience window.
 */
#include "flow/result/views/result_view.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "flow/result/game_result.h"
#include "progress/public_data.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {

namespace {

// The remaining 0.4 is each line's counting time. With a length of 2 s and five lines, the starts
// are 0, 0.3, 0.6, 0.9 and 1.2 s and each count lasts 0.8 s, so the last one lands at 2 s.
constexpr float kShare = 0.6f;  // of the animation over which the lines start one after another

}  // namespace

std::vector<ResultLine> ResultLines(const CScoreCalculater& s, bool iClearShown, bool iChallengeShown) {
  std::vector<ResultLine> out = {
      {"Result_Height", s.Height, false},
      {"Result_Card", s.CardScore, false},
      {"Result_Gear", s.GearScore, false},
      {"Result_Stone", s.StoneScore, false},
  };
  if (iClearShown) out.push_back({"Result_Clear", s.ClearScore, false});
  if (iChallengeShown) out.push_back({"Result_Challenge", s.ChallengeScore, false});
  out.push_back({"Result_Total", s.TotalScore, true});
  return out;
}

// A single line starts at once, which also avoids dividing by zero. An index outside the range is
// treated as the first or last line.
float ResultLineStart(int iLine, int iLines, float iAnimLength) {
  if (iLines <= 1) return 0.0f;
  return iAnimLength * kShare * static_cast<float>(std::clamp(iLine, 0, iLines - 1)) / static_cast<float>(iLines - 1);
}

float ResultLineCount(float iAnimLength) { return iAnimLength * (1.0f - kShare); }

int ResultCountedValue(int iValue, int iLine, int iLines, float iAnimTime, float iAnimLength) {
  // Tested first so that the end shows the exact value whatever the easing and rounding give, and
  // so that a zero length shows it immediately.
  if (iAnimTime >= iAnimLength) return iValue;
  const float start = ResultLineStart(iLine, iLines, iAnimLength);
  const float count = ResultLineCount(iAnimLength);
  if (iAnimTime <= start || count <= 0.0f) return 0;
  const float k = engine::EaseValue(engine::Ease::OutCubic, std::clamp((iAnimTime - start) / count, 0.0f, 1.0f));
  // Truncated toward zero, so the count never passes the value before it lands on it.
  return static_cast<int>(static_cast<double>(iValue) * static_cast<double>(k));
}

float ResultLineAlpha(int iLine, int iLines, float iAnimTime, float iAnimLength) {
  if (iAnimTime >= iAnimLength) return 1.0f;
  const float start = ResultLineStart(iLine, iLines, iAnimLength);
  // The fade takes the 0.2 s before the start, so a line is fully visible when its count begins. A
  // start of 0.6 s gives 0 at 0.4 s, 0.5 at 0.5 s and 1 at 0.6 s; the first line is opaque from
  // time 0.
  return std::clamp((iAnimTime - start) / 0.2f + 1.0f, 0.0f, 1.0f);
}

// Goes byte by byte, so the text must consist of single-byte characters.
void DrawCountingNumber(engine::DrawContext& c, const std::string& iDigits, engine::Vec2 iAt,
                        const engine::TextDrawOptions& iOptions) {
  if (c.text == nullptr || iDigits.empty()) return;
  engine::TextDrawOptions o = iOptions;
  // The horizontal pivot is applied by hand below to the summed width; left in the options it
  // would shift each character by its own width.
  o.pivot = {0.0f, iOptions.pivot.y};
  o.align = engine::TextAlign::Left;
  o.max_width = 0.0f;
  float width = 0.0f;
  std::vector<float> widths;
  widths.reserve(iDigits.size());
  for (char ch : iDigits) {
    const float w = c.text->Measure(std::string_view(&ch, 1), o).x;
    widths.push_back(w);
    width += w;
  }
  // A pivot of 1 puts the right edge at iAt.x: a number 120 wide at x 900 starts at 780.
  float x = iAt.x - width * iOptions.pivot.x;
  for (size_t i = 0; i < iDigits.size(); ++i) {
    // A space draws nothing but still advances x by its measured width.
    if (iDigits[i] != ' ') c.text->Draw(c.renderer, std::string_view(&iDigits[i], 1), {x, iAt.y}, o);
    x += widths[i];
  }
}

void DrawGameResult(engine::DrawContext& c, const GameResult& g) {
  if (c.alpha <= 0.01f) return;
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  r.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(a));
  const engine::Rect p = g.object().WorldRect();
  DrawWindowPanel(r, p, a);
  if (c.text == nullptr) return;

  PublicData* pd = PublicData::Inst();
  const std::string label = pd != nullptr ? pd->MountainLabel() : "";
  // Without a record the label itself becomes the title.
  const MstMountainEntity* m = label.empty() ? nullptr : DB::Mountain(label);
  const bool cleared = g.ClearLineShown;

  engine::TextDrawOptions t;
  t.color = ui_style::kInk;
  t.alpha = a;
  t.align = engine::TextAlign::Center;
  t.pivot = {0.5f, 0.0f};
  t.size = 56;
  t.bold = true;
  float y = p.y + 34.0f;
  c.text->Draw(r, m != nullptr ? m->GetName() : label, {p.x + p.w * 0.5f, y}, t);
  y += 78.0f;
  if (cleared) {
    t.size = 40;
    t.color = ui_style::kAccent;
    c.text->Draw(r, DB::Text("StageClear_0"), {p.x + p.w * 0.5f, y}, t);
  }
  // Added whether or not the summit line was drawn, so the rows always begin 34 + 78 + 70 = 182
  // below the panel's top.
  y += 70.0f;

  const std::vector<ResultLine> lines = ResultLines(g.Score(), g.ClearLineShown, g.ChallengeLineShown);
  const int n = static_cast<int>(lines.size());
  const float left = p.x + 110.0f;
  const float right = p.x + p.w - 110.0f;
  for (int i = 0; i < n; ++i) {
    const ResultLine& line = lines[static_cast<size_t>(i)];
    const float la = ResultLineAlpha(i, n, g.AnimTime(), g.ResultAnimLength) * a;
    if (line.IsTotal) {
      y += 14.0f;
      r.DrawLine({left, y}, {right, y}, ui_style::kPanelEdge.Faded(la * 0.6f), 3.0f);
      y += 18.0f;
    }
    engine::TextDrawOptions lt;
    lt.size = line.IsTotal ? 48 : 38;
    lt.bold = line.IsTotal;
    lt.color = line.IsTotal ? ui_style::kAccent : ui_style::kInk;
    lt.alpha = la;
    lt.pivot = {0.0f, 0.5f};
    const float rowH = line.IsTotal ? 76.0f : 56.0f;
    // Label and number both centre on cy, which keeps them level although their text sizes differ.
    const float cy = y + rowH * 0.5f;
    c.text->Draw(r, DB::Text(line.LabelKey), {left, cy}, lt);
    const int shown = ResultCountedValue(line.Value, i, n, g.AnimTime(), g.ResultAnimLength);
    std::string digits = std::to_string(shown);
    // Relies on ResultLines putting the height first: it gets the unit, the other parts a plus
    // sign, and the total stays bare.
    if (i == 0) digits += " m";
    else if (!line.IsTotal) digits = "+" + digits;
    engine::TextDrawOptions vt = lt;
    vt.size = line.IsTotal ? 60 : 40;
    vt.bold = true;
    vt.pivot = {1.0f, 0.5f};
    DrawCountingNumber(c, digits, {right, cy}, vt);
    y += rowH;
  }
  // The best of this mountain so far, once the total has landed.
  if (g.IsBestScore() && g.AnimationEnded()) {
    engine::TextDrawOptions bt;
    bt.size = 32;
    bt.bold = true;
    bt.color = engine::Color::White();
    bt.alpha = a;
    bt.pivot = {0.5f, 0.5f};
    const std::string best = DB::Text("Result_Best");
    const engine::Vec2 size = c.text->Measure(best, bt);
    // Leaves 18 on each side of the text and ends at the rows' right edge; text 100 wide makes a
    // badge of 136.
    const engine::Rect badge{right - size.x - 36.0f, y + 4.0f, size.x + 36.0f, 50.0f};
    r.FillRoundedRect(badge, 25.0f, ui_style::kAccent.Faded(a));
    c.text->Draw(r, best, badge.Center(), bt);
    // Moves the closing message down so that it clears the badge.
    y += 58.0f;
  }
  // The line the mountain sends the climber home with.
  if (!cleared && !g.GameOverInfo[7].empty()) {
    engine::TextDrawOptions mt;
    mt.size = 32;
    mt.color = engine::Color{96, 88, 110, 255};
    // Fades in together with the total, the last row.
    mt.alpha = a * ResultLineAlpha(n - 1, n, g.AnimTime(), g.ResultAnimLength);
    mt.align = engine::TextAlign::Center;
    mt.pivot = {0.5f, 0.0f};
    mt.max_width = p.w - 160.0f;
    c.text->Draw(r, g.GameOverInfo[7], {p.x + p.w * 0.5f, y + 16.0f}, mt);
  }
}

}  // namespace alpenglow
