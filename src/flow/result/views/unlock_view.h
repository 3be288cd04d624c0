#pragma once
// The unlock window's look: the cards of the level in one row and its gears in a row below (in
// the order of the level records within each row), the window's title with the level, and each
// gear's name under it (a card carries its name on its face).
#include <vector>

#include "engine/geometry.h"
#include "flow/result/ui_unlock.h"

namespace alpenglow {

namespace engine {
struct DrawContext;
}

struct UnlockSlot {
  int Item = 0;          // index into the window's items
  engine::Vec2 Position;  // in the window, from its centre
  float Scale = 1.0f;
};

// Where every item of iItems stands: slot i belongs to item i.
std::vector<UnlockSlot> UnlockLayout(const std::vector<UIUnlock::Item>& iItems);

// The y of the row labels ("Unlock_Card", "Unlock_Gear") in the window; NaN-free: a row that is
// not there is not asked for.
float UnlockCardRowY(const std::vector<UIUnlock::Item>& iItems);
float UnlockGearRowY(const std::vector<UIUnlock::Item>& iItems);

// The window's items as card and gear widgets in their slots, growing in (in a window only).
void BuildUnlockView(UIUnlock& iWindow);
void DrawUnlock(engine::DrawContext& iContext, const UIUnlock& iWindow);

}  // namespace alpenglow
