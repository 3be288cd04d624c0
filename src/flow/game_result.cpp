/*
 * Shows the score of a finished climb and stores it in the save data. Create builds the window and
 * calls Run, which fixes the texts and records the score at once, before any input. Update then
 * counts down a short wait, opens a challenge level if one is due and passes pointer input to
 * Press. Choose reaches the same Press by a choice's name, and IsDone tells the outside that the
 * window is finished.
 */
#include "flow/game_result.h"

#include "battle/shuffle_system.h"
#include "core/log.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "flow/challenge_opening.h"
#include "flow/challenge_toast.h"
#include "flow/deal_camp_draw.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

namespace {

// Game-wide, so a line is never shown twice in a row, climb after climb.
ShuffleSystem& MessagePicker() {
  static ShuffleSystem picker;
  return picker;
}

// Bounds the draw whose result goes straight into a "GameOver_" text key, so it has to fit the
// texts in the database.
constexpr int kGameOverLines = 28;

}  // namespace

GameResult* GameResult::Create(const CScoreCalculater& iScore) {
  engine::World* w = Util::World();
  if (w == nullptr) {
    Log::Error("GameResult: no world to show the result in");
    return nullptr;
  }
  engine::GameObject& o = w->CreateObject("UI_GameResult", Util::GetUIRoot());
  o.SetLocalPosition({960.0f, 540.0f});
  o.SetSize({1000.0f, 760.0f});
  // With the pivot in the middle, the 1000 by 760 panel spans 460 to 1460 across and 160 to 920
  // down around its position.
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
  // Without public data the climb counts as not cleared and a game-over line is shown.
  const bool cleared = pd != nullptr && pd->IsAllCleared;
  const std::string label = pd != nullptr ? pd->MountainLabel() : "";
  if (cleared) {
    const MstMountainEntity* m = DB::Mountain(label);
    // A mountain missing from the database is shown by its label.
    GameOverInfo[7] = (m != nullptr ? m->GetName() : label) + "\n" + DB::Text("StageClear_0");
    ClearLineShown = true;
  } else {
    ClearLineShown = false;
    mMessageIndex = MessagePicker().GetValue("GameOver", 0, kGameOverLines);
    GameOverInfo[7] = DB::Text("GameOver_" + std::to_string(mMessageIndex));
  }

  mIsBest = false;
  if (pd != nullptr) {
    SaveData& save = pd->MutableSaveData();
    // The answer decides whether the card statistics are replaced too, so score and statistics
    // stay from the same climb.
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
  // Set before the null check: Update calls this every frame after the wait, and the work must be
  // tried only once.
  _challenge_opened = true;
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  mOpenedChallenge = OpenChallengeByFuji(pd->MutableSaveData(), pd->MountainLabel(), pd->IsAllCleared);
  if (mOpenedChallenge > 0) UIChallengeToast::ShowIn(world(), mOpenedChallenge);
}

// The first press jumps a running animation to its end, and a later one finishes the window;
// during the wait a press does nothing.
void GameResult::Press() {
  if (IsDone || Waiting()) return;
  if (!AnimationEnded()) {
    mAnimTime = ResultAnimLength;
    return;
  }
  IsDone = true;
}

void GameResult::Update() {
  // An open modal stops both the animation and the wait.
  if (Util::IsModal()) return;
  const float dt = time().delta;
  mAnimTime += dt;
  if (_waitTime > 0.0f) {
    _waitTime -= dt;
    // The frame that uses up the wait goes straight on: with 0.1 left and frames of 0.06, the
    // first leaves 0.04 and returns, the second passes.
    if (_waitTime > 0.0f) return;
  }
  OpenChallenge();
  if (input().pointer_held()) Press();
}

// Offers at most one choice, named after what Press would do now.
FlowChoices GameResult::Choices() const {
  if (IsDone || Waiting()) return {};
  return {FlowChoice{AnimationEnded() ? "Next" : "Skip", true}};
}

bool GameResult::Choose(const std::string& iName) {
  const FlowChoices now = Choices();
  // A name from an earlier state is refused, such as "Skip" once the animation has ended.
  if (now.empty() || now.front().name != iName) {
    Log::Warning("GameResult: no choice " + iName + " now");
    return false;
  }
  Press();
  return true;
}

void GameResult::Draw(engine::DrawContext& c) {
  // The height and three scores always appear; the clear and challenge lines only when Run marked
  // them, so the list has seven to nine entries.
  std::vector<std::string> lines = {GameOverInfo[0] + " m", "+ " + GameOverInfo[1], "+ " + GameOverInfo[2],
                                    "+ " + GameOverInfo[3]};
  if (ClearLineShown) lines.push_back("+ " + GameOverInfo[4]);
  if (ChallengeLineShown) lines.push_back("+ " + GameOverInfo[5]);
  lines.push_back("= " + GameOverInfo[6]);
  lines.push_back("");
  lines.push_back(GameOverInfo[7]);
  DrawFlowPanel(c, object().WorldRect(), "", lines);
}

}  // namespace alpenglow
