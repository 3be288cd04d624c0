/*
 * Steps through numbered tutorial records with a small state machine. Invoke loads the next record
 * into the balloon and the target rectangle, then Wait holds until the balloon is done and hands
 * back to Invoke. A missing record sets IsDone, and the following Update destroys the balloon and
 * the tutorial.
 */
#include "ui/ui_tutorial.h"

#include "ui/card_layers.h"
#include <algorithm>

#include "data/db.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "ui/ui_balloon.h"
#include "ui/ui_tutorial_rules.h"

namespace alpenglow {

UITutorial& UITutorial::Create(engine::World& world, const std::string& iLabel) {
  engine::GameObject& o = world.CreateObject("UI_Tutorial");
  o.SetDrawOrder(card_layers::kTutorial);
  UITutorial& t = o.AddComponent<UITutorial>();
  t.Setup(iLabel);
  return t;
}

// Starts again from record 0. A balloon still open is kept and gets the new text on the next
// Update.
void UITutorial::Setup(const std::string& iLabel) {
  mBaseLabel = iLabel;
  mLabelIndex = 0;
  _state = State::Invoke;
  IsDone = false;
}

void UITutorial::Update() {
  clock_ += time().delta;
  if (IsDone) {
    // The balloon is an object of its own, so it has to be destroyed separately.
    if (UIBalloon* b = balloon_.Get()) world().Destroy(&b->object());
    world().Destroy(&object());
    return;
  }
  switch (_state) {
    case State::Invoke: {
      // Numbers must run from 0 without a gap, since the first one not found ends the tutorial.
      const MstTutorialEntity* rec = DB::Tutorial(mBaseLabel + "_" + std::to_string(mLabelIndex));
      ++mLabelIndex;
      if (rec == nullptr) {
        IsDone = true;
        return;
      }
      UIBalloon* b = balloon_.Get();
      if (b == nullptr) {
        b = &UIBalloon::Create(world());
        balloon_ = b->HandleAs<UIBalloon>();
      }
      b->Setup(rec->Text, false);
      // Records place things on the 1920x1080 layout from its top-left corner, like the screen.
      b->SetPos(static_cast<float>(rec->WinX), static_cast<float>(rec->WinY));
      target_ = {static_cast<float>(rec->TargetX), static_cast<float>(rec->TargetY), static_cast<float>(rec->TargetW),
                 static_cast<float>(rec->TargetH)};
      _state = State::Wait;
      break;
    }
    case State::Wait:
      // A balloon that has vanished counts as finished; otherwise the tutorial would wait forever.
      if (UIBalloon* b = balloon_.Get(); b == nullptr || b->IsDone) _state = State::Invoke;
      break;
  }
}

void UITutorial::Draw(engine::DrawContext& context) {
  if (target_.Empty() || IsDone) return;
  const float w = TutorialPulse(clock_, ColorCycle);
  const engine::Color c = TutorialBlend({255, 214, 120, 230}, {236, 112, 99, 230}, w);
  // At w = 1 the frame is 4 percent larger about its centre: a target 200 wide is drawn 208 wide,
  // 4 more on each side.
  const float grow = 1.0f + 0.04f * w;
  const engine::Vec2 mid = target_.Center();
  const engine::Rect r{mid.x - target_.w * grow * 0.5f, mid.y - target_.h * grow * 0.5f, target_.w * grow, target_.h * grow};
  context.renderer.DrawRoundedRect(r, 16, c.Faded(context.alpha), 6);
}

}  // namespace alpenglow
