/*
 * Keeps a row of icon objects in step with the battle's auto gears. Call turns a name into adding
 * at the back, dropping the front or emptying the row, and mIcons holds that order. Adding and
 * dropping end in Relayout, which derives each icon's position and object name from its index.
 */
#include "flow/battle/views/battle_auto_gear_view.h"

#include "data/db.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "ui/hover_help_sender.h"
#include "ui/pictures.h"
#include "ui/player_status_panel_icons.h"
#include "ui/ui_style.h"

namespace alpenglow {

BattleAutoGearView& BattleAutoGearView::Create(engine::GameObject& parent) {
  engine::GameObject& o = parent.world().CreateObject("UI_AutoGears", &parent);
  o.SetPivot({0.0f, 0.0f});
  return o.AddComponent<BattleAutoGearView>();
}

AutoGearType BattleAutoGearView::TypeAt(int i) const {
  return i >= 0 && i < size() ? mIcons[static_cast<size_t>(i)].type : AutoGearType::None;
}

// Names other than these four are ignored.
void BattleAutoGearView::Call(std::string_view iWhat, AutoGearType iType) {
  if (iWhat == "Built") {
    Add(iType);
  } else if (iWhat == "Released") {
    // iType plays no part here: the front icon goes, whatever its kind.
    RemoveOldest();
  } else if (iWhat == "Cleared" || iWhat == "Back") {
    Clear();
  }
}

void BattleAutoGearView::Add(AutoGearType iType) {
  engine::World& w = world();
  engine::GameObject& o = w.CreateObject("AutoGear" + std::to_string(size()), &object());
  o.SetSize({64.0f, 64.0f});
  o.SetHitTarget(true);
  o.AddComponent<BattleAutoGearIcon>().Type = iType;
  // Without a loaded database the record is null, and both Set calls below receive that null.
  const MstAutoGearEntity* rec = DB::IsLoaded() ? DB::AutoGear(iType) : nullptr;
  o.AddComponent<HoverHelpSender>().Set(rec);
  engine::GameObject& badge = w.CreateObject("Counter", &o);
  badge.SetLocalPosition({24.0f, 24.0f});
  badge.AddComponent<UIAutoGear>().Set(rec);
  mIcons.push_back({o.handle(), iType});
  Relayout();
}

void BattleAutoGearView::RemoveOldest() {
  if (mIcons.empty()) return;
  // The object may already be gone; its entry is erased all the same, so the row stays in step.
  if (engine::GameObject* o = mIcons.front().object.Get()) world().Destroy(o);
  mIcons.erase(mIcons.begin());
  Relayout();
}

void BattleAutoGearView::Clear() {
  for (const Icon& i : mIcons) {
    if (engine::GameObject* o = i.object.Get()) world().Destroy(o);
  }
  mIcons.clear();
}

void BattleAutoGearView::Relayout() {
  for (size_t i = 0; i < mIcons.size(); ++i) {
    if (engine::GameObject* o = mIcons[i].object.Get()) {
      // With kFirst.x 60 and kStep 76, index 1 stands at x 136. When the oldest goes, that icon
      // becomes index 0, moves to x 60 and is renamed "AutoGear0".
      o->SetLocalPosition({kFirst.x + kStep * static_cast<float>(i), kFirst.y});
      o->SetName("AutoGear" + std::to_string(i));
    }
  }
}

void BattleAutoGearIcon::Draw(engine::DrawContext& c) {
  const engine::Rect r = object().WorldRect();
  const engine::Vec2 mid = r.Center();
  c.renderer.FillCircle(mid, r.w * 0.5f, ui_style::kPanel.Faded(c.alpha));
  // The kind's own picture when there is one, else a cog.
  const engine::Rect inner{r.x + 6.0f, r.y + 6.0f, r.w - 12.0f, r.h - 12.0f};
  if (!DrawPictureByName(c.renderer, EnumName(Type), inner, c.alpha)) {
    // For a disc 64 wide the radius is 32 and this one is 27, which leaves a rim of the panel
    // colour 5 wide.
    c.renderer.FillCircle(mid, r.w * 0.5f - 5.0f, engine::Color{92, 110, 140, 255}.Faded(c.alpha));
    DrawMotif(c.renderer, Motif::Cog, inner, ui_style::kPanel.Faded(c.alpha));
  }
}

}  // namespace alpenglow
