/*
 * Paints the mountain window from the UIMountainInfo component on the same object, afresh each
 * frame and without keeping state. Positions are offsets from the object's world rectangle, so the
 * picture follows the slide, and colours take the window's alpha for the fade. One set of text
 * options is reused from top to bottom, so each block depends on the settings left by the one
 * before.
 */
#include "progress/world_map/views/mountain_info_view.h"

#include <string>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "progress/public_data.h"
#include "progress/world_map/ui_mountain_info.h"
#include "ui/pictures.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {

void MountainInfoView::Draw(engine::DrawContext& c) {
  UIMountainInfo* info = object().GetComponent<UIMountainInfo>();
  if (info == nullptr || info->Mountain() == nullptr || c.alpha <= 0.01f) return;
  const engine::Rect r = object().WorldRect();
  const float a = c.alpha;
  // The tab points towards the map's side of the screen.
  const float tabX = info->mirrored() ? r.x + r.w + 26.0f : r.x - 26.0f;
  // The base of the tab lies two units inside the panel. The panel is painted afterwards and
  // covers it, so no seam shows.
  const float edgeX = info->mirrored() ? r.x + r.w - 2.0f : r.x + 2.0f;
  c.renderer.FillTriangle({edgeX, r.y + 150.0f}, {edgeX, r.y + 230.0f}, {tabX, r.y + 190.0f}, ui_style::kPanelEdge.Faded(a));
  DrawWindowPanel(c.renderer, r, a);
  if (c.text == nullptr) return;

  const float left = r.x + 48.0f;
  const float width = r.w - 96.0f;
  engine::TextDrawOptions opt;
  opt.color = ui_style::kInk;
  opt.alpha = a;
  opt.size = 52;
  opt.bold = true;
  opt.max_width = width;
  c.text->Draw(c.renderer, info->Name(), {left, r.y + 40.0f}, opt);

  opt.size = 32;
  opt.bold = true;
  opt.color = ui_style::kAccent;
  c.text->Draw(c.renderer, info->Difficulty(), {left, r.y + 118.0f}, opt);
  opt.color = ui_style::kInk;
  opt.align = engine::TextAlign::Right;
  // Right alignment with the pivot at the right end makes the height finish at the text margin
  // whatever its length. Both are put back below for the left-aligned blocks that follow.
  opt.pivot = {1.0f, 0.0f};
  c.text->Draw(c.renderer, info->Height(), {left + width, r.y + 118.0f}, opt);
  opt.align = engine::TextAlign::Left;
  opt.pivot = {0.0f, 0.0f};

  if (PublicData* pd = PublicData::Inst(); pd != nullptr && pd->GetSaveData().IsClearedMountain(info->Mountain()->Label)) {
    opt.size = 26;
    opt.color = engine::Color{176, 60, 52, 255};
    c.text->Draw(c.renderer, DB::Text("WorldMap_Cleared"), {left, r.y + 164.0f}, opt);
  }

  opt.size = 30;
  opt.bold = false;
  opt.color = ui_style::kInk;
  opt.line_spacing = 1.15f;
  c.text->Draw(c.renderer, info->Info(), {left, r.y + 210.0f}, opt);

  // The round track: ten stops, a tent over each camp round.
  opt.size = 26;
  opt.bold = true;
  opt.line_spacing = 1.0f;
  c.text->Draw(c.renderer, DB::Text("WorldMap_Rounds"), {left, r.y + 430.0f}, opt);
  const float trackY = r.y + 520.0f;
  // At the window's 700 units the text width is 604 and a step is 60.4. Stops stand in the middle
  // of their steps, so round 3 is at left + 211.4, and the line runs from the first centre to the
  // last.
  const float stepX = width / static_cast<float>(UIMountainInfo::kRounds);
  c.renderer.DrawLine({left + stepX * 0.5f, trackY}, {left + width - stepX * 0.5f, trackY}, engine::Color{180, 170, 160, 255}.Faded(a), 4.0f);
  for (int i = 0; i < UIMountainInfo::kRounds; ++i) {
    // Set fills one entry for each of the kRounds rounds, so the index is in range.
    const bool camp = info->Rests()[static_cast<size_t>(i)];
    const engine::Vec2 at{left + stepX * (static_cast<float>(i) + 0.5f), trackY};
    c.renderer.FillCircle(at, 20.0f, (camp ? ui_style::kButton : engine::Color{226, 220, 210, 255}).Faded(a));
    if (camp) DrawMotif(c.renderer, Motif::Tent, {at.x - 22.0f, at.y - 70.0f, 44.0f, 44.0f}, ui_style::kButton);
    engine::TextDrawOptions num;
    num.size = 24;
    num.bold = true;
    num.color = camp ? engine::Color::White() : ui_style::kInk;
    num.alpha = a * (camp ? 1.0f : 0.5f);
    num.align = engine::TextAlign::Center;
    num.pivot = {0.5f, 0.5f};
    // Rounds are numbered from 0, as in Rests, so the stops read 0 to 9.
    c.text->Draw(c.renderer, std::to_string(i), at, num);
  }

  // The hazards: what the mountain throws at a climber, highest first.
  c.text->Draw(c.renderer, DB::Text("WorldMap_Hazards"), {left, r.y + 580.0f}, opt);
  const float icon = 64.0f;
  // Spreads eight icons over the full text width: (604 - 512) / 7 leaves about 13 units between
  // them. Fewer hazards keep this spacing and fill from the left.
  const float gap = (width - icon * 8.0f) / 7.0f;
  for (size_t i = 0; i < info->Hazards().size(); ++i) {
    const engine::Rect at{left + static_cast<float>(i) * (icon + gap), r.y + 624.0f, icon, icon};
    DrawPicture(c.renderer, HazardIconKey(info->Hazards()[i]), at, a);
  }
}

}  // namespace alpenglow
