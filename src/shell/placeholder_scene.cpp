/*
 * Paints a two-tone background with the scene's name and, when the run state exists, the current
 * mountain and round below it.
 */
#include "shell/placeholder_scene.h"

#include "engine/draw_context.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "progress/public_data.h"

namespace alpenglow {

void PlaceholderScene::Draw(engine::DrawContext& c) {
  c.renderer.FillRect(engine::kReferenceScreen, engine::Color{30, 36, 56, 255});
  c.renderer.FillRect({0, 760.0f, engine::kReferenceWidth, 320.0f}, engine::Color{46, 52, 78, 255});
  // Without a text system the two fills are all that is drawn.
  if (c.text == nullptr) return;
  engine::TextDrawOptions opt;
  opt.size = 96;
  opt.bold = true;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  c.text->Draw(c.renderer, name_, {engine::kReferenceCentre.x, 480.0f}, opt);
  if (PublicData* pd = PublicData::Inst()) {
    // `opt` is used again, so bold has to be switched off here, while the centring carries over
    // from the name.
    opt.size = 36;
    opt.bold = false;
    opt.color = {200, 206, 226, 255};
    c.text->Draw(c.renderer, pd->MountainLabel() + "  round " + std::to_string(pd->Round()), {engine::kReferenceCentre.x, 600.0f}, opt);
  }
}

}  // namespace alpenglow
