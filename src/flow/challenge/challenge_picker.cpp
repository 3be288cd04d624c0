/*
 * Lets the player choose the level of the current climber type, which is kept in the save and not
 * in the picker. Taps and named choices both end in Change, which clamps and writes the level;
 * Refresh then updates the help label, the buttons and the listener. Draw and the text getters
 * read the save anew, so they follow a level set elsewhere, while the buttons and the help label
 * need a Refresh. Start builds the buttons before its first Refresh, which sets whether they can
 * be tapped.
 */
#include "flow/challenge/challenge_picker.h"

#include <algorithm>

#include "core/log.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/help_enums.h"
#include "data/msg.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "engine/app.h"
#include "ui/hover_help_system.h"
#include "ui/ui_style.h"
#include "progress/save_data.h"
#include "shell/util.h"
#include "ui/ui_button.h"

namespace alpenglow {

namespace {

SaveData::Difficulty* CurrentDifficulty() {
  SaveData* save = Util::Save();
  return save != nullptr ? &save->player_difficulty[save->PlayerType] : nullptr;
}

int CurrentLevel() {
  const SaveData* save = Util::Save();
  return save != nullptr ? static_cast<int>(save->ChallengeCurrent()) : 0;
}

}  // namespace

UIChallenge* UIChallenge::Inst() { return engine::LiveView<UIChallenge>(); }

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
  // The callback looks ButtonDown up when tapped, as the handle is stored only after Create has
  // returned. The tap effect comes first, then the level change.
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
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void UIChallenge::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

bool UIChallenge::CanUp() const {
  const SaveData* save = Util::Save();
  return save != nullptr && static_cast<int>(save->ChallengeCurrent()) < static_cast<int>(save->ChallengeMax());
}

bool UIChallenge::CanDown() const { return CurrentLevel() > 0; }

void UIChallenge::Refresh() {
  mHelpLabel = HoverHelpLabel();
  if (UIButton* b = ButtonDown.Get()) b->SetInteractable(CanDown());
  if (UIButton* b = ButtonUp.Get()) b->SetInteractable(CanUp());
  // The listener runs last and finds the label and the buttons already up to date.
  if (mOnRefresh) mOnRefresh();
}

std::string UIChallenge::ChallengeText() const {
  // The level goes into slot 0 before the text is fetched, so the text can show it.
  Msg::Set(0, CurrentLevel());
  return Msg::Get(DB::Text("Challenge_Level"));
}

std::string UIChallenge::ChallengeName() const {
  // A label that names no help type, or a type without an entry, gives an empty name.
  const std::optional<HelpTextType> t = ParseEnum<HelpTextType>(HoverHelpLabel());
  const MstHelpEntity* h = t ? DB::Help(*t) : nullptr;
  return h != nullptr ? h->GetName() : std::string();
}

void UIChallenge::Change(int iDelta) {
  SaveData::Difficulty* d = CurrentDifficulty();
  const SaveData* save = Util::Save();
  if (d == nullptr || save == nullptr) return;
  const int current = static_cast<int>(d->Current);
  // With Max 5, going up from 3 gives min(4, 5) = 4 and from 5 gives min(6, 5) = 5; going down
  // from 0 gives max(-1, 0) = 0. A step that changes nothing still refreshes and plays the sound.
  const int next = iDelta > 0 ? std::min(current + 1, static_cast<int>(d->Max)) : std::max(current - 1, 0);
  d->Current = static_cast<ChallengeLevels>(next);
  // Has to come before the help below, which parses the mHelpLabel that this call sets for the new
  // level.
  Refresh();
  // What the level changes, beside the picker, as if its text had been tapped.
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) {
    if (std::optional<HelpTextType> t = ParseEnum<HelpTextType>(mHelpLabel)) {
      h->Set(*t, &object(), HoverHelpSystem::OffsetType::Challenge);
    }
  }
  FlowPresentation::Current().sound->PlaySe("CardPop");
}

void UIChallenge::ChallengeUp() { Change(+1); }
void UIChallenge::ChallengeDown() { Change(-1); }

FlowChoices UIChallenge::Choices() const { return {{"Up", CanUp()}, {"Down", CanDown()}}; }

// Goes straight to the level change, so the tap effect of UIChallengeButton is left out. A name
// that is unknown or not possible now is logged and gives false.
bool UIChallenge::Choose(const std::string& iName) {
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
  const engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless() || c.alpha <= 0.01f) return;
  const engine::Rect r = object().WorldRect();
  engine::Renderer& g = c.renderer;
  const float a = c.alpha;
  g.FillRoundedRect({r.x + 3.0f, r.y + 8.0f, r.w, r.h}, 28.0f, engine::Color{0, 0, 0, 70}.Faded(a));
  g.FillRoundedRect(r, 28.0f, engine::Color{36, 28, 46, 235}.Faded(a));
  g.DrawRoundedRect(r, 28.0f, ui_style::kAccent.Faded(a), 3.0f);
  const SaveData* save = Util::Save();
  const int current = save != nullptr ? static_cast<int>(save->ChallengeCurrent()) : 0;
  const int max = save != nullptr ? static_cast<int>(save->ChallengeMax()) : 0;
  if (c.text != nullptr) {
    engine::TextDrawOptions t;
    t.size = 40;
    t.bold = true;
    t.color = current > 0 ? ui_style::kAccent : engine::Color::White();
    t.alpha = a;
    t.align = engine::TextAlign::Center;
    t.pivot = {0.5f, 0.0f};
    c.text->Draw(g, ChallengeText(), {r.x + r.w * 0.5f, r.y + 18.0f}, t);
    t.size = 26;
    t.bold = false;
    t.color = engine::Color{236, 228, 240, 255};
    t.max_width = r.w - 300.0f;
    // Centred on its height as well, 70 below the panel's middle, the same offset Start gives the
    // buttons.
    t.pivot = {0.5f, 0.5f};
    // Between the two buttons.
    c.text->Draw(g, ChallengeName(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f + 70.0f - 0.0f}, t);
  }
  // One mark per level: played, opened, still closed.
  const float step = 40.0f;
  // Ten marks have nine gaps: 9 * 40 = 360, so the first stands 4.5 * 40 = 180 left of the middle
  // and the last 180 right of it.
  const float x0 = r.x + r.w * 0.5f - step * 4.5f;
  const float y = r.y + 92.0f;
  for (int level = 1; level <= 10; ++level) {
    const engine::Vec2 p{x0 + step * static_cast<float>(level - 1), y};
    // With current 2 and max 4, levels 1 and 2 are filled, 3 and 4 are rings and 5 to 10 are small
    // dots.
    if (level <= current) {
      g.FillCircle(p, 13.0f, ui_style::kAccent.Faded(a));
    } else if (level <= max) {
      g.DrawCircle(p, 12.0f, ui_style::kAccent.Faded(a), 3.0f);
    } else {
      g.FillCircle(p, 7.0f, engine::Color{110, 100, 124, 255}.Faded(a));
    }
  }
}

void UIChallengeButton::Start() { mBaseScale = object().local_scale(); }

void UIChallengeButton::OnTap() {
  FlowPresentation::Current().sound->PlaySe("PickCard");
  world().tweens().KillAll(&object());
  // Scaled from the stored base, so a second tap aims at 1.25 times again and not at 1.25 * 1.25.
  world().tweens().ScaleTo(object(), mBaseScale * TweenScale, TweenDuration);
  mGrown = true;
}

void UIChallengeButton::OnPointerExit() {
  if (!mGrown) return;
  mGrown = false;
  world().tweens().KillAll(&object());
  world().tweens().ScaleTo(object(), mBaseScale, TweenDuration);
}

// Finds out by polling that the pointer has gone: while the button is grown, a hit test that gives
// another object, or none, shrinks it.
void UIChallengeButton::Update() {
  if (mGrown && world().HitTest(input().pointer_position()) != &object()) OnPointerExit();
}

}  // namespace alpenglow
