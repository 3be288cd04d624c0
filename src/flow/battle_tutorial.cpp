/*
 * Shows a tutorial as numbered pages over the battle until its records run out. Create loads the
 * first page, and Next, or Choose with "Next", loads the following one. A missing record sets
 * IsDone, after which Update destroys the page's object.
 */
#include "flow/battle_tutorial.h"

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle_draw.h"
#include "shell/util.h"

namespace alpenglow {

BattleTutorialPage* BattleTutorialPage::Create(engine::World& iWorld, const std::string& iLabel) {
  engine::GameObject& o = iWorld.CreateObject("UI_Tutorial");
  o.SetDrawOrder(20000);
  o.SetSize({1920.0f, 1080.0f});
  o.SetPivot({0.0f, 0.0f});
  BattleTutorialPage& page = o.AddComponent<BattleTutorialPage>();
  page.mLabel = iLabel;
  page.Invoke();
  return &page;
}

void BattleTutorialPage::Invoke() {
  if (IsDone) return;
  // Pages must be numbered without gaps: for a label "Guard", a missing "Guard_3" ends the
  // tutorial even if "Guard_4" exists.
  const MstTutorialEntity* rec = DB::Tutorial(mLabel + "_" + std::to_string(mIndex));
  ++mIndex;
  if (rec == nullptr) {
    mBalloon.clear();
    IsDone = true;
    return;
  }
  mBalloon = rec->Text;
  mState = State::Wait;
}

void BattleTutorialPage::Next() {
  if (IsDone || mState != State::Wait) return;
  mState = State::Invoke;
  Invoke();
}

void BattleTutorialPage::Update() {
  if (IsDone) {
    engine::GameObject& self = object();
    // Update may run again before the object is gone, so a destroy already pending is not
    // requested twice.
    if (!self.destroy_pending()) world().Destroy(&self);
    return;
  }
  if (mState == State::Invoke) Invoke();
}

std::vector<std::string> BattleTutorialPage::Choices() const {
  if (IsDone) return {};
  return {"Next"};
}

bool BattleTutorialPage::Choose(const std::string& iName) {
  if (iName != "Next" || IsDone) return false;
  Next();
  return true;
}

void BattleTutorialPage::Draw(engine::DrawContext& c) {
  if (mBalloon.empty()) return;
  DrawBattlePanel(c, {560.0f, 120.0f, 800.0f, 220.0f}, DB::Text(mBalloon + "_0"), {});
}

}  // namespace alpenglow
