#include "flow/battle/battle_tutorial.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/util.h"
#include "ui/card_layers.h"
#include "ui/ui_balloon.h"
#include "ui/ui_balloon_text.h"
#include "ui/ui_tutorial_rules.h"

namespace alpenglow {
namespace {

// The balloon's page text as the balloon lays it out, and the margin around it.
engine::TextDrawOptions PageOptions() {
  engine::TextDrawOptions o;
  o.size = 34;
  o.max_width = 760.0f;
  o.line_spacing = 1.15f;
  return o;
}
constexpr engine::Vec2 kPageMargin{64.0f, 48.0f};
// The balloon's window stands this far above its tail's tip, a quarter of its width to the left.
constexpr float kTailHeight = 36.0f;

}  // namespace

engine::Vec2 BattleTutorialPage::PlaceBalloon(engine::Vec2 iTip, engine::Vec2 iWindow, const engine::Rect& iBand) {
  // The window as the record puts it, then moved (never resized) into the band.
  float left = iTip.x - iWindow.x * 0.25f;
  float top = iTip.y - kTailHeight - iWindow.y;
  left = std::clamp(left, iBand.x, std::max(iBand.x, iBand.x + iBand.w - iWindow.x));
  top = std::clamp(top, iBand.y, std::max(iBand.y, iBand.y + iBand.h - iWindow.y));
  return {left + iWindow.x * 0.25f, top + iWindow.y + kTailHeight};
}

BattleTutorialPage* BattleTutorialPage::Create(engine::World& iWorld, const std::string& iLabel) {
  engine::GameObject& o = iWorld.CreateObject("UI_Tutorial");
  o.SetDrawOrder(card_layers::kTutorial);
  o.SetSize(engine::kReferenceSize);
  o.SetPivot({0.0f, 0.0f});
  // The page takes every tap while it is open, so a tap meant for a card reaches no card; it
  // finishes the balloon's typing, and only a tap on the balloon turns its page.
  o.SetHitTarget(true);
  engine::GameObject& next = iWorld.CreateObject("TutorialNext", &o);
  next.SetSize(engine::kReferenceSize);
  next.SetPivot({0.0f, 0.0f});
  BattleTutorialPage& page = o.AddComponent<BattleTutorialPage>();
  page.mLabel = iLabel;
  page.Invoke();
  return &page;
}

engine::Vec2 BattleTutorialPage::MeasureWindow(const std::string& iTextKey) const {
  engine::TextSystem* t = world().services().text;
  engine::Vec2 most{};
  for (int i = 0;; ++i) {
    const std::string page = BalloonPage(iTextKey, i);
    if (page.empty()) break;
    const engine::Vec2 s = t != nullptr ? t->Measure(page, PageOptions()) : engine::Vec2{400.0f, 80.0f};
    most = {std::max(most.x, s.x + kPageMargin.x), std::max(most.y, s.y + kPageMargin.y)};
  }
  return most;
}

void BattleTutorialPage::Invoke() {
  if (IsDone) return;
  if (UIBalloon* old = mBalloonWidget.Get()) world().Destroy(&old->object());
  mBalloonWidget = {};
  const MstTutorialEntity* rec = DB::Tutorial(mLabel + "_" + std::to_string(mIndex));
  ++mIndex;
  if (rec == nullptr) {
    mBalloon.clear();
    mTarget = {};
    IsDone = true;
    return;
  }
  mBalloon = rec->Text;
  mClock = 0.0f;
  // Records mark the battle's own layout (1920x1080, from the top-left corner) as it stands in
  // the command phase: the panels, the forecast at rest, the hand row, the bucket at the start.
  mTarget = {static_cast<float>(rec->TargetX), static_cast<float>(rec->TargetY), static_cast<float>(rec->TargetW),
             static_cast<float>(rec->TargetH)};
  mState = State::Wait;
  // A record without balloon text still waits for its reader (a tap, Enter or Space).
  if (BalloonPage(mBalloon, 0).empty()) return;
  UIBalloon& b = UIBalloon::Create(world());
  b.object().SetParent(&object());
  b.Setup(mBalloon, false);
  b.TurnOnWindowOnly = true;
  const engine::Vec2 tip = PlaceBalloon({static_cast<float>(rec->WinX), static_cast<float>(rec->WinY)},
                                        MeasureWindow(mBalloon), kBalloonBand);
  b.SetPos(tip.x, tip.y);
  mBalloonWidget = b.HandleAs<UIBalloon>();
}

void BattleTutorialPage::Next() {
  if (IsDone || mState != State::Wait) return;
  mState = State::Invoke;
  Invoke();
}

void BattleTutorialPage::Update() {
  mClock += time().delta;
  if (IsDone) {
    engine::GameObject& self = object();
    if (!self.destroy_pending()) world().Destroy(&self);
    return;
  }
  if (mState == State::Invoke) {
    Invoke();
    return;
  }
  // The balloon turns its own pages on a tap, Enter or Space; after its last page the next record.
  if (!mBalloonWidget.IsSet()) {
    const engine::InputState& in = input();
    if (in.pointer_down() || in.key_down("Return") || in.key_down("Space")) Next();
    return;
  }
  UIBalloon* b = mBalloonWidget.Get();
  if (b == nullptr || b->IsDone) {
    Next();
    return;
  }
  // Scripts tap "TutorialNext" where a player turns the page, on the balloon's window, and find
  // it only once the page is typed out (off screen before), so a script's tap always turns.
  if (engine::GameObject* next = object().FindChild("TutorialNext")) {
    const engine::Rect w = b->WindowRect();
    if (!w.Empty() && b->WaitingToTurn()) {
      next->SetLocalPosition({w.x, w.y});
      next->SetSize({w.w, w.h});
    } else {
      next->SetLocalPosition({-4000.0f, -4000.0f});
    }
  }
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
  if (IsDone || mBalloon.empty()) return;
  const float a = c.alpha;
  // The rest of the screen steps back a little; the part the page talks about keeps its light.
  c.renderer.FillRect(engine::kReferenceScreen, engine::Color{10, 12, 24, 70}.Faded(a));
  if (mTarget.Empty()) return;
  const float w = TutorialPulse(mClock, 1.0f);
  const engine::Color col = TutorialBlend({255, 214, 120, 235}, {236, 112, 99, 235}, w);
  const float grow = 1.0f + 0.03f * w;
  const engine::Vec2 mid = mTarget.Center();
  const engine::Rect r{mid.x - mTarget.w * grow * 0.5f, mid.y - mTarget.h * grow * 0.5f, mTarget.w * grow,
                       mTarget.h * grow};
  c.renderer.DrawRoundedRect(r, 16.0f, col.Faded(a), 6.0f);
}

}  // namespace alpenglow
