/*
 * Builds the score window and drives it until a press closes it. Create makes the object and calls
 * Run, which fills the texts and puts the score into the save record before the first Update.
 * Update then counts the wait down, lets OpenChallenge apply its rule and turns pointer or key
 * input into Press; Choose reaches the same Press by name. _waitTime and mAnimTime are the shared
 * state: between them they decide whether a press is ignored, skips the animation or closes the
 * window.
 */
#include "flow/result/game_result.h"

#include "battle/player_status.h"
#include "battle/shuffle_system.h"
#include "core/game_context.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "flow/challenge/challenge_opening.h"
#include "flow/flow_views.h"
#include "engine/app.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
#include "ui/ui_style.h"
#include "engine/text_system.h"
#include <cmath>

namespace alpenglow {

namespace {

// Kept beside the looks it draws from (the game's), so a line is never shown twice in a row,
// climb after climb; a look, not a rule.
struct GameOverLinePicker {
  ShuffleSystem picker{Random::Looks()};
};
ShuffleSystem& MessagePicker() { return Random::LooksContext().Get<GameOverLinePicker>().picker; }

constexpr int kGameOverLines = 28;

}  // namespace

GameResult* GameResult::Create(const CScoreCalculater& iScore) {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("GameResult: no world to show the result in");
    return nullptr;
  }
  engine::GameObject& o = w->CreateObject("UI_GameResult", Util::GetUIRoot());
  // Below the top edge, where the challenge toast slides in.
  o.SetLocalPosition({engine::kReferenceCentre.x, 602.0f});
  o.SetSize({1120.0f, 860.0f});
  o.SetPivot({0.5f, 0.5f});
  GameResult& r = o.AddComponent<GameResult>(iScore);
  r.Run();
  return &r;
}

void GameResult::Run() {
  _challenge_opened = false;
  _waitTime = WaitTime;
  mAnimTime = 0.0f;
  GameOverInfo[0] = std::to_string(mScore.Height);
  GameOverInfo[1] = std::to_string(mScore.CardScore);
  GameOverInfo[2] = std::to_string(mScore.GearScore);
  GameOverInfo[3] = std::to_string(mScore.StoneScore);
  GameOverInfo[4] = std::to_string(mScore.ClearScore);
  GameOverInfo[5] = std::to_string(mScore.ChallengeScore);
  GameOverInfo[6] = std::to_string(mScore.TotalScore);
  ChallengeLineShown = mScore.ChallengeScore != 0;

  PublicData* pd = PublicData::Inst();
  const bool cleared = pd != nullptr && pd->IsAllCleared;
  const std::string label = pd != nullptr ? pd->MountainLabel() : "";
  if (cleared) {
    const MstMountainEntity* m = DB::Mountain(label);
    // Without a record for the mountain, its label stands in for the name.
    GameOverInfo[7] = (m != nullptr ? m->GetName() : label) + "\n" + DB::Text("StageClear_0");
    ClearLineShown = true;
  } else {
    ClearLineShown = false;
    mMessageIndex = MessagePicker().GetValue("GameOver", 0, kGameOverLines);
    GameOverInfo[7] = DB::Text("GameOver_" + std::to_string(mMessageIndex));
  }

  // SetMountainScore's answer decides both the best-score mark and whether the card statistics are
  // written with it. Without a run state nothing is saved and the mark stays off.
  mIsBest = false;
  if (pd != nullptr) {
    SaveData& save = pd->MutableSaveData();
    mIsBest = save.SetMountainScore(label, mScore.TotalScore);
    // The statistics belong to the best climb only.
    if (mIsBest) {
      const PlayerStatus& ps = pd->GetPlayerStatus();
      save.SetMountainUseCard(label, ps.DicUseCards);
      save.SetMountainAttackCard(label, ps.DicAttackCards);
    }
  }
  IsDone = false;
}

void GameResult::OpenChallenge() {
  if (_challenge_opened) return;
  // Update calls this every frame once the wait is over, so the flag is set before the run state
  // is looked up: a missing run state is not tried again either.
  _challenge_opened = true;
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  mOpenedChallenge = OpenChallengeByFuji(pd->MutableSaveData(), pd->MountainLabel(), pd->IsAllCleared);
  if (mOpenedChallenge > 0 && FlowViews().ShowChallengeToast) FlowViews().ShowChallengeToast(world(), mOpenedChallenge);
}

void GameResult::Press() {
  if (IsDone || Waiting()) return;
  if (!AnimationEnded()) {
    // Moving the clock to the end, say from 0.8 to 2.0 with the default length, makes
    // AnimationEnded true, so it takes another press to close the window.
    mAnimTime = ResultAnimLength;
    return;
  }
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  IsDone = true;
}

void GameResult::Update() {
  if (Util::IsModal()) return;
  const float dt = time().delta;
  // The animation clock runs during the wait too: with the defaults, about 0.5 of its 2.0 seconds
  // have passed when presses begin to count.
  mAnimTime += dt;
  if (_waitTime > 0.0f) {
    _waitTime -= dt;
    // The frame in which the wait runs out goes on to the steps below. With frames of 0.2 s, 0.5
    // falls to 0.3, 0.1 and -0.1, so the third frame already takes input.
    if (_waitTime > 0.0f) return;
  }
  OpenChallenge();
  const engine::App* app = engine::App::Current();
  if (!mHintShown && app != nullptr && !app->headless()) {
    // The way on, for the eye and for scripts; a press anywhere does the same.
    mHintShown = true;
    engine::GameObject& hint = world().CreateObject("ResultNext", &object());
    hint.SetLocalPosition({0.0f, object().size().y * 0.5f - 62.0f});
    hint.SetSize({560.0f, 76.0f});
    hint.SetPivot({0.5f, 0.5f});
    hint.SetHitTarget(true);
    mHint = hint.handle();
  }
  // A press, not a held button: one long press must not both skip the count and close.
  const engine::InputState& in = input();
  if (in.pointer_down() || in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter")) Press();
}

FlowChoices GameResult::Choices() const {
  if (IsDone || Waiting()) return {};
  return {FlowChoice{AnimationEnded() ? "Next" : "Skip", true}};
}

bool GameResult::Choose(const std::string& iName) {
  const FlowChoices now = Choices();
  // Choices offers one entry at most, so looking at the front is enough. A "Skip" that arrives
  // after the animation has ended is refused here instead of closing the window.
  if (now.empty() || now.front().name != iName) {
    Log::Warning("GameResult: no choice " + iName + " now");
    return false;
  }
  Press();
  return true;
}

void GameResult::Draw(engine::DrawContext& c) {
  const engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
  if (FlowViews().DrawGameResult) FlowViews().DrawGameResult(c, *this);
  if (c.text == nullptr) return;
  // The way on, breathing while it waits for the press.
  if (engine::GameObject* hint = mHint.Get()) {
    engine::TextDrawOptions t;
    t.size = 36;
    t.bold = true;
    t.color = ui_style::kButton;
    // The sine keeps the factor between 0.6 and 1.0, and one breath lasts about two seconds (2 pi
    // / 3.2).
    t.alpha = c.alpha * (0.8f + 0.2f * std::sin(mAnimTime * 3.2f));
    t.align = engine::TextAlign::Center;
    t.pivot = {0.5f, 0.5f};
    c.text->Draw(c.renderer, DB::Text("Result_Next"), hint->WorldRect().Center(), t);
  }
}

}  // namespace alpenglow
