/*
 * Places the unlocked cards and gears, creates their widgets and paints the panel and texts around
 * them. BuildUnlockView runs once from the window's Setup, while DrawUnlock works on every draw.
 * Both take their positions from UnlockLayout, which is what keeps the gear names under the gear
 * widgets, so the item list must stay the same after the build. Slots are measured from the
 * window's centre: the widgets get them as they are, and the drawing adds the centre of the panel.
 */
#include "flow/result/views/unlock_view.h"

#include <algorithm>

#include "data/db.h"
#include "data/gear_enums.h"
#include "data/msg.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {

namespace {

// Both spacings run from centre to centre of neighbours in a row.
constexpr float kCardSpacing = 250.0f;
constexpr float kGearSpacing = 226.0f;
constexpr float kCardScale = 0.85f;

// Counts the cards when the flag is true and the gears when it is false.
int CountOf(const std::vector<UIUnlock::Item>& items, bool cards) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const UIUnlock::Item& i) { return i.IsCard == cards; }));
}

}  // namespace

// Y grows downward from the centre. With both kinds present the cards stand at -192 and the gears
// at 115; a row on its own stands at -90.
float UnlockCardRowY(const std::vector<UIUnlock::Item>& iItems) { return CountOf(iItems, false) > 0 ? -192.0f : -90.0f; }

float UnlockGearRowY(const std::vector<UIUnlock::Item>& iItems) { return CountOf(iItems, true) > 0 ? 115.0f : -90.0f; }

std::vector<UnlockSlot> UnlockLayout(const std::vector<UIUnlock::Item>& iItems) {
  const int cards = CountOf(iItems, true);
  const int gears = CountOf(iItems, false);
  std::vector<UnlockSlot> out;
  // Each kind has its own counter, so a list that mixes cards and gears still fills both rows
  // without gaps.
  int card = 0, gear = 0;
  for (size_t i = 0; i < iItems.size(); ++i) {
    UnlockSlot s;
    s.Item = static_cast<int>(i);
    if (iItems[i].IsCard) {
      // Centres the row on x 0: three cards stand at -250, 0 and 250. The gears below follow the
      // same rule, so two of them stand at -113 and 113.
      s.Position = {(static_cast<float>(card++) - static_cast<float>(cards - 1) * 0.5f) * kCardSpacing,
                    UnlockCardRowY(iItems)};
      s.Scale = kCardScale;
    } else {
      s.Position = {(static_cast<float>(gear++) - static_cast<float>(gears - 1) * 0.5f) * kGearSpacing,
                    UnlockGearRowY(iItems)};
      s.Scale = 1.0f;
    }
    out.push_back(s);
  }
  return out;
}

void BuildUnlockView(UIUnlock& iWindow) {
  const std::vector<UIUnlock::Item>& items = iWindow.Items();
  for (const UnlockSlot& slot : UnlockLayout(items)) {
    // Type holds a card or a gear value as a plain int, so IsCard must be checked before it is
    // cast back.
    const UIUnlock::Item& item = items[static_cast<size_t>(slot.Item)];
    if (item.IsCard) {
      UICardButton& card = UICardButton::Create(iWindow.object(), static_cast<Card::Type>(item.Type),
                                                UICardButton::ModeType::View, slot.Position, slot.Item);
      card.object().SetName("UnlockCard" + std::to_string(slot.Item));
      // The card eases to its rest size by itself.
      card.SetBaseScale(slot.Scale);
      card.object().SetLocalScale(0.0f);
    } else {
      UIGearButton& gear = UIGearButton::Create(iWindow.object(), static_cast<Gear::Type>(item.Type),
                                                UIGearButton::ModeType::Unlock, slot.Position, slot.Item);
      gear.object().SetName("UnlockGear" + std::to_string(slot.Item));
      // With the pivot in the middle the gear grows outward from the centre of its slot.
      gear.object().SetPivot({0.5f, 0.5f});
      gear.object().SetLocalScale(0.0f);
      // OutBack runs a little past the slot's scale before settling on it. ShowScaleTime is read
      // here, so a change after the build no longer affects the growth.
      iWindow.world().tweens().ScaleTo(gear.object(), slot.Scale, iWindow.ShowScaleTime).SetEase(engine::Ease::OutBack);
    }
  }
}

void DrawUnlock(engine::DrawContext& c, const UIUnlock& w) {
  if (c.alpha <= 0.01f) return;
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  r.FillRect(engine::kReferenceScreen, ui_style::kBackdrop.Faded(a));
  const engine::Rect p = w.object().WorldRect();
  DrawWindowPanel(r, p, a);
  if (c.text == nullptr) return;
  const engine::Vec2 centre = p.Center();

  engine::TextDrawOptions t;
  t.color = ui_style::kInk;
  t.alpha = a;
  t.align = engine::TextAlign::Center;
  t.pivot = {0.5f, 0.0f};
  t.size = 48;
  t.bold = true;
  // The level has to be in slot 0 before Msg::Get builds the title from it.
  Msg::Set(0, w.level());
  c.text->Draw(r, Msg::Get(DB::Text("Unlock_Title")), {centre.x, p.y + 36.0f}, t);

  const std::vector<UIUnlock::Item>& items = w.Items();
  t.size = 30;
  t.color = engine::Color{110, 100, 124, 255};
  // The pivot is at the bottom edge, so the labels end 140 above the centre of the card row and
  // 108 above that of the gear row.
  t.pivot = {0.5f, 1.0f};
  if (CountOf(items, true) > 0) {
    c.text->Draw(r, DB::Text("Unlock_Card"), {centre.x, centre.y + UnlockCardRowY(items) - 140.0f}, t);
  }
  if (CountOf(items, false) > 0) {
    c.text->Draw(r, DB::Text("Unlock_Gear"), {centre.x, centre.y + UnlockGearRowY(items) - 108.0f}, t);
  }
  // The gears' names (the cards show theirs on the face).
  t.size = 26;
  t.bold = false;
  t.color = ui_style::kInk;
  t.pivot = {0.5f, 0.0f};
  // Limits a name to 226 - 16 = 210, which keeps it within its own column.
  t.max_width = kGearSpacing - 16.0f;
  const std::vector<UnlockSlot> slots = UnlockLayout(items);
  for (const UnlockSlot& s : slots) {
    const UIUnlock::Item& item = items[static_cast<size_t>(s.Item)];
    if (item.IsCard) continue;
    const MstGearEntity* g = DB::Gear(static_cast<Gear::Type>(item.Type));
    // A gear without a record is shown by its enum name.
    const std::string name = g != nullptr ? g->GetName() : EnumName(static_cast<Gear::Type>(item.Type));
    c.text->Draw(r, name, {centre.x + s.Position.x, centre.y + s.Position.y + 112.0f}, t);
  }
}

}  // namespace alpenglow
