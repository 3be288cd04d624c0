/*
 * Lets the player pick the normal or the hard route in two steps: one tap highlights a route and a
 * second tap on the same one decides it. Selected holds that rule, and Choose goes through it too,
 * so a choice by name leaves the same state and replay note as taps. Setup starts a fresh choice
 * and either attaches a view or makes plain buttons. BattleSequencer::Update_Branch waits for
 * IsDone, then reads Decided and destroys the window.
 */
#include "flow/reward/ui_branch.h"
#include "engine/reference_screen.h"
#include "progress/replay/climb_recorder.h"

#include "core/log.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "flow/battle/battle_draw.h"
#include "flow/flow_views.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kWindowSize{1100.0f, 520.0f};
// Button centres, measured from the window's top left corner because the window's pivot is {0, 0}.
constexpr engine::Vec2 kNormalPos{300.0f, 400.0f};
constexpr engine::Vec2 kHardPos{800.0f, 400.0f};

}  // namespace

UIBranch* UIBranch::Create(engine::World& iWorld) {
  // The UI root is used as parent only when it belongs to the same world; in another world the
  // window has no parent.
  engine::GameObject* parent = Util::World() == &iWorld ? Util::GetUIRoot() : nullptr;
  engine::GameObject& o = iWorld.CreateObject("UI_Branch", parent);
  // Puts the window's centre at y 500, so its top is at 240.
  o.SetLocalPosition({engine::kReferenceCentre.x - kWindowSize.x * 0.5f, 500.0f - kWindowSize.y * 0.5f});
  o.SetSize(kWindowSize);
  o.SetPivot({0.0f, 0.0f});
  return &o.AddComponent<UIBranch>();
}

void UIBranch::Setup(Gear::Type iGear) {
  mState = State::None;
  Decided = RouteDifficulty::Normal;
  _isSelected = false;
  mGear = iGear;
  engine::GameObject& self = object();
  if (FlowWindowViews()) {
    if (FlowViews().AttachBranchView) {
      FlowViews().AttachBranchView(*this);
      mHasView = true;
    }
    return;
  }
  // Clears earlier buttons so that a repeated Setup doesn't stack a second pair.
  world().DestroyChildren(&self);
  UIButton& n = UIButton::Create(self, "ButtonNormal", "", kNormalPos, {380.0f, 110.0f}, [this] { DecideNormal(); });
  n.SetLiteral(EnumName(RouteDifficulty::Normal));
  UIButton& h = UIButton::Create(self, "ButtonHard", "", kHardPos, {380.0f, 110.0f}, [this] { DecideHard(); });
  h.SetLiteral(EnumName(RouteDifficulty::Hard));
  mNormal = n.HandleAs<UIButton>();
  mHard = h.HandleAs<UIButton>();
}

void UIBranch::Selected(RouteDifficulty iDifficulty) {
  // Taps after the decision change nothing, so the route is noted for the replay only once.
  if (mState == State::Done) return;
  // Tapping Hard, Normal, Normal moves the highlight twice and then decides Normal.
  if (_isSelected && _selectedRoute == iDifficulty) {
    ClimbRecorder::Inst().Note(ReplayPlace::Branch, iDifficulty == RouteDifficulty::Hard ? "Hard" : "Normal");
    mState = State::Done;
    Decided = iDifficulty;
    return;
  }
  // The first tap (or a tap on the other route) only moves the highlight.
  mTargetPos = iDifficulty == RouteDifficulty::Hard ? kHardPos : kNormalPos;
  _isSelected = true;
  _selectedRoute = iDifficulty;
  mState = State::Select;
}

std::vector<std::string> UIBranch::Choices() const {
  if (IsDone()) return {};
  return {"Normal", "Hard"};
}

bool UIBranch::Choose(const std::string& iName) {
  if (IsDone()) return false;
  RouteDifficulty r;
  if (iName == "Normal") {
    r = RouteDifficulty::Normal;
  } else if (iName == "Hard") {
    r = RouteDifficulty::Hard;
  } else {
    Log::Warning("UIBranch: unknown choice " + iName);
    return false;
  }
  // Does the work of both taps in one call: the first Selected highlights the route if it isn't
  // already, and the second decides it.
  if (!(_isSelected && _selectedRoute == r)) Selected(r);
  Selected(r);
  return true;
}

void UIBranch::Draw(engine::DrawContext& c) {
  if (mHasView) return;  // the view paints the window
  const MstGearEntity* g = DB::Gear(mGear);
  DrawBattlePanel(c, object().WorldRect(), "Route", {g != nullptr ? g->GetName() : EnumName(mGear)});
  if (_isSelected) {
    const engine::Rect r = object().WorldRect();
    // The frame is centred on the chosen button and stands out 10 on every side: 400 by 130 around
    // 380 by 110.
    c.renderer.DrawRoundedRect({r.x + mTargetPos.x - 200.0f, r.y + mTargetPos.y - 65.0f, 400.0f, 130.0f}, 14.0f,
                               engine::Color{255, 220, 120, 255}.Faded(c.alpha), 4.0f);
  }
}

}  // namespace alpenglow
