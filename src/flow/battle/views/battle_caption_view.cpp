/*
 * Shows a text on a ribbon whose opacity follows a clock. Show sets the clock to zero, Update
 * advances it by the frame time, and Draw asks Opacity how strongly to paint. A negative clock
 * means nothing is showing, as before the first Show and after the fade-out.
 */
#include "flow/battle/views/battle_caption_view.h"

#include <algorithm>

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"

namespace alpenglow {
namespace {

engine::TextDrawOptions CaptionText() {
  engine::TextDrawOptions o;
  o.size = 52;
  o.bold = true;
  o.color = {250, 246, 238, 255};
  o.pivot = {0.5f, 0.5f};
  o.align = engine::TextAlign::Center;
  o.max_width = 1500.0f;
  return o;
}

}  // namespace

BattleCaptionView& BattleCaptionView::Create(engine::GameObject& parent) {
  engine::GameObject& o = parent.world().CreateObject("UI_AreaCaption", &parent);
  o.SetPivot({0.5f, 0.5f});
  o.SetLocalPosition({engine::kReferenceCentre.x, 410.0f});
  return o.AddComponent<BattleCaptionView>();
}

// Calling this while a caption is up replaces the text and starts again from the fade-in.
void BattleCaptionView::Show(const std::string& iText) {
  mText = iText;
  mClock = 0.0f;
}

// At 0.2 s this gives 0.5, from 0.4 to 2.6 s it gives 1, and at 2.9 s it is back to 0.5.
float BattleCaptionView::Opacity() const {
  if (mClock < 0.0f || mText.empty()) return 0.0f;
  if (mClock < kFadeIn) return mClock / kFadeIn;
  if (mClock < kFadeIn + kHold) return 1.0f;
  return std::max(0.0f, 1.0f - (mClock - kFadeIn - kHold) / kFadeOut);
}

void BattleCaptionView::Update() {
  if (mClock < 0.0f) return;
  mClock += time().delta;
  if (mClock > kFadeIn + kHold + kFadeOut) mClock = -1.0f;
}

void BattleCaptionView::Draw(engine::DrawContext& c) {
  const float a = Opacity() * c.alpha;
  if (a <= 0.0f || c.text == nullptr) return;
  const engine::TextDrawOptions base = CaptionText();
  // Measured with the same options as the drawing below, so the ribbon fits the text as drawn.
  const engine::Vec2 size = c.text->Measure(mText, base);
  const engine::Vec2 at = object().WorldPosition();
  // The ribbon is wider than the words and fades at its ends.
  const float w = size.x + 160.0f, h = size.y + 36.0f;
  // Words 600 wide give a band of 760, a rounded fill of 680 and an underline of 640.
  const engine::Rect band{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
  c.renderer.FillRoundedRect({band.x + 40.0f, band.y, band.w - 80.0f, band.h}, h * 0.5f,
                             engine::Color{20, 22, 36, 190}.Faded(a));
  c.renderer.FillRect({band.x + 60.0f, band.y + h - 6.0f, band.w - 120.0f, 3.0f}, engine::Color{236, 112, 99, 255}.Faded(a));
  engine::TextDrawOptions o = base;
  o.alpha = a;
  c.text->Draw(c.renderer, mText, at, o);
}

}  // namespace alpenglow
