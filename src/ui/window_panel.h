#pragma once
// The look every window of the climb shares: a soft shadow, the paper panel and its edge.
#include "engine/component.h"
#include "engine/geometry.h"

namespace alpenglow {

namespace engine {
class Renderer;
struct TextDrawOptions;
}  // namespace engine

void DrawWindowPanel(engine::Renderer& iRenderer, const engine::Rect& iRect, float iAlpha);
// A window's title: large, bold and centred on the point it is drawn at.
engine::TextDrawOptions WindowTitleText(float iAlpha);

// The darkening backdrop behind a modal window; as a full-screen hit target on its object it
// also catches the taps meant for what lies below.
class ModalBackdrop : public engine::Component {
 public:
  void Draw(engine::DrawContext& context) override;
};

}  // namespace alpenglow
