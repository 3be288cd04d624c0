#pragma once
// The experience window's look: the climber's level (rising as the bar fills past each step),
// the bar, the experience held and needed, and what is still to be added.
namespace alpenglow {

namespace engine {
struct DrawContext;
}
class UILevelUp;

void DrawLevelUp(engine::DrawContext& iContext, const UILevelUp& iWindow);

}  // namespace alpenglow
