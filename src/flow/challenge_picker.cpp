/*
 * Steps the challenge level of the save's climber type up and down and shows its texts in a panel.
 * The level lives in the save; Refresh turns it into the cached level text, name and help label,
 * and Draw takes its strings from that cache. A level changed outside Change, or another language,
 * therefore shows only after the next Refresh. The live picker is held in one static handle, set
 * at the end of Start and cleared in OnDestroy.
 */
#include "flow/challenge_picker.h"

#include <algorithm>

#include "core/log.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/deal_camp_draw.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {

engine::Handle<UIChallenge>& Instance() {
  static engine::Handle<UIChallenge> inst;
  return inst;
}

SaveData::Difficulty* CurrentDifficulty() {
  SaveData* save = Util::Save();
  return save != nullptr ? &save->player_difficulty[save->PlayerType] : nullptr;
}

// Gives 0 when there is no save, so CanDown is false then, as CanUp is.
int CurrentLevel() {
  const SaveData* save = Util::Save();
  return save != nullptr ? static_cast<int>(save->ChallengeCurrent()) : 0;
}

}  // namespace

UIChallenge* UIChallenge::Inst() { return Instance().Get(); }

std::string UIChallenge::HoverHelpLabel() { return "Challenge_" + std::to_string(CurrentLevel()); }

UIChallenge* UIChallenge::Create(engine::World& iWorld, engine::GameObject* iParent) {
  engine::GameObject* parent = iParent != nullptr ? iParent : Util::GetUIRoot();
  engine::GameObject& o = iWorld.CreateObject("UIChallenge", parent);
  o.SetLocalPosition({1560.0f, 860.0f});
  o.SetSize({560.0f, 260.0f});
  o.SetPivot({0.5f, 0.5f});
  return &o.AddComponent<UIChallenge>();
}

void UIChallenge::Start() {
  engine::GameObject& self = object();
  // The handle is read when the tap comes, since ButtonDown is set only after Create returns.
  UIButton& down = UIButton::Create(self, "ChallengeDown", "", {-200.0f, 70.0f}, {120.0f, 90.0f}, [this] {
    if (ButtonDown.Get() != nullptr) {
      if (auto* b = ButtonDown.Get()->object().GetComponent<UIChallengeButton>()) b->OnTap();
    }
    ChallengeDown();
  });
  down.SetLiteral("-");
  down.object().AddComponent<UIChallengeButton>();
  ButtonDown = down.HandleAs<UIButton>();
  UIButton& up = UIButton::Create(self, "ChallengeUp", "", {200.0f, 70.0f}, {120.0f, 90.0f}, [this] {
    if (ButtonUp.Get() != nullptr) {
      if (auto* b = ButtonUp.Get()->object().GetComponent<UIChallengeButton>()) b->OnTap();
    }
    ChallengeUp();
  });
  up.SetLiteral("+");
  up.object().AddComponent<UIChallengeButton>();
  ButtonUp = up.HandleAs<UIButton>();
  Refresh();
  Instance() = HandleAs<UIChallenge>();
}

void UIChallenge::OnDestroy() {
  // A newer picker may hold the handle by now, and its registration has to survive the end of this
  // one.
  if (Instance().Get() == this) Instance() = {};
}

bool UIChallenge::CanUp() const {
  const SaveData* save = Util::Save();
  return save != nullptr && static_cast<int>(save->ChallengeCurrent()) < static_cast<int>(save->ChallengeMax());
}

bool UIChallenge::CanDown() const { return CurrentLevel() > 0; }

void UIChallenge::Refresh() {
  const int level = CurrentLevel();
  Msg::Set(0, level);
  mChallengeText = Msg::Get(DB::Text("Challenge_Level"));
  mHelpLabel = "Challenge_" + std::to_string(level);
  // Cleared first, so a level without a help entry shows no name instead of the last level's.
  mChallengeName.clear();
  if (std::optional<HelpTextType> t = ParseEnum<HelpTextType>(mHelpLabel)) {
    if (const MstHelpEntity* h = DB::Help(*t)) mChallengeName = h->GetName();
  }
  if (UIButton* b = ButtonDown.Get()) b->SetInteractable(CanDown());
  if (UIButton* b = ButtonUp.Get()) b->SetInteractable(CanUp());
  if (mOnRefresh) mOnRefresh();
}

void UIChallenge::Change(int iDelta) {
  SaveData::Difficulty* d = CurrentDifficulty();
  const SaveData* save = Util::Save();
  if (d == nullptr || save == nullptr) return;
  const int current = static_cast<int>(d->Current);
  // With Max 1, a step up from 0 gives min(1, 1) = 1 and one more gives min(2, 1) = 1; a step down
  // from 1 gives max(0, 0) = 0.
  const int next = iDelta > 0 ? std::min(current + 1, static_cast<int>(d->Max)) : std::max(current - 1, 0);
  d->Current = static_cast<ChallengeLevels>(next);
  Refresh();
  FlowPresentation::Current().sound->PlaySe("CardPop");
}

void UIChallenge::ChallengeUp() { Change(+1); }
void UIChallenge::ChallengeDown() { Change(-1); }

FlowChoices UIChallenge::Choices() const { return {{"Up", CanUp()}, {"Down", CanDown()}}; }

bool UIChallenge::Choose(const std::string& iName) {
  // Tests the limit again, so a choice taken from an older Choices list is refused once the level
  // has reached its end.
  if (iName == "Up" && CanUp()) {
    ChallengeUp();
    return true;
  }
  if (iName == "Down" && CanDown()) {
    ChallengeDown();
    return true;
  }
  Log::Warning("UIChallenge: cannot choose " + iName + " at level " + std::to_string(CurrentLevel()));
  return false;
}

void UIChallenge::Draw(engine::DrawContext& c) {
  DrawFlowPanel(c, object().WorldRect(), mChallengeText, {mChallengeName});
}

void UIChallengeButton::Start() { mBaseScale = object().local_scale(); }

void UIChallengeButton::OnTap() {
  FlowPresentation::Current().sound->PlaySe("PickCard");
  // Stops a shrinking that may still run, so that two tweens do not drive the one scale.
  world().tweens().KillAll(&object());
  world().tweens().ScaleTo(object(), mBaseScale * TweenScale, TweenDuration);
  mGrown = true;
}

void UIChallengeButton::OnPointerExit() {
  // Without this, a pointer leaving a button that was not tapped would start a needless tween.
  if (!mGrown) return;
  mGrown = false;
  world().tweens().KillAll(&object());
  world().tweens().ScaleTo(object(), mBaseScale, TweenDuration);
}

void UIChallengeButton::Update() {
  // mGrown is tested first, so the hit test runs only while the button waits to shrink.
  if (mGrown && world().HitTest(input().pointer_position()) != &object()) OnPointerExit();
}

}  // namespace alpenglow
