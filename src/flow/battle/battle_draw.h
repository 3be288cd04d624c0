#pragma once
// Stand-in looks of the battle's windows until their artwork arrives: a panel with a title and
// lines of text. Nothing here is read by the logic.
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace alpenglow {

namespace engine {
struct DrawContext;
}

void DrawBattlePanel(engine::DrawContext& iContext, const engine::Rect& iRect, const std::string& iTitle,
                     const std::vector<std::string>& iLines);

}  // namespace alpenglow
