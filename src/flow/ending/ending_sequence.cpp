/*
 * Plays a summit ending, opens the climb's result screen and leads on when that is done. Start
 * sets up the fade and the delay for the mountain; Update starts the music, then opens the result
 * on time or on a held press. Once the result is done and nothing is held, a fade-out begins, and
 * its callback runs EndOfEnding to choose the next scene. Flags keep the music, the result and the
 * fade-out from starting twice.
 */
#include "flow/ending/ending_sequence.h"

#include "core/log.h"
#include "data/db.h"
#include "data/save_enums.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/flow_presentation.h"
#include "flow/flow_views.h"
#include "flow/result/result_sequence.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/scene_registry.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"

namespace alpenglow {
namespace {

void CloseHoverHelp() {
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
}

bool DecideHeld(const engine::InputState& in) {
  return in.pointer_held() || in.key_held("Return") || in.key_held("Space");
}

}  // namespace

EndingSequence::EndingSequence(PublicData& iPd) : mPd(&iPd) {}

EndingSequence* EndingSequence::inst() { return engine::LiveView<EndingSequence>(); }

// The set is picked by the first letter of the label. With A1 and A2 in the data, a cleared list
// holding just A1 gives false for iType 0, and B labels are passed over.
bool EndingSequence::IsAllCleared(const SaveData& iSave, int iType) {
  const MstCard* data = DB::Data();
  if (data == nullptr) return false;
  const char prefix = iType == 0 ? 'A' : 'B';
  const std::vector<std::string>& cleared = iSave.mountain_cleared;
  bool any = false;
  for (const MstMountainEntity& m : data->Mountain) {
    if (m.Label.empty() || m.Label[0] != prefix) continue;
    any = true;
    bool found = false;
    for (const std::string& c : cleared) found = found || c == m.Label;
    if (!found) return false;
  }
  // A set with no mountains does not count as cleared, or empty data would open the all-clear
  // screen.
  return any;
}

void EndingSequence::Start() {
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  FlowPresentation::Current().stage->SettingsButton(false);
  mIsPlayedBGM = mIsResultRunned = mIsFading = false;
  mCanSkipToResult = true;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  fs->FadeIn(kFadeTime);
  mFade = fs->HandleAs<FadeSystem>();
  CloseHoverHelp();
  const std::string mountain = mPd->MountainLabel();
  mResultTime = Util::IsFuji(mountain) ? kResultTimeFuji : Util::IsStella(mountain) ? kResultTimeStella : kResultTime;
}

void EndingSequence::StartResult() {
  mIsResultRunned = true;
  mCanSkipToResult = false;
  ResultSequence* r = ResultSequence::Create();
  // A result screen that could not be made leaves an empty handle, which Update takes as done, so
  // the ending does not hang.
  mResult = r != nullptr ? r->HandleAs<ResultSequence>() : engine::Handle<ResultSequence>{};
}

void EndingSequence::Update() {
  // This stops the clock too, so time spent in the debug window does not count towards the result.
  if (mPd->DShowDebugWindow) return;
  mElapsed += world().time().delta;
  SoundView& sound = *FlowPresentation::Current().sound;
  if (!mIsPlayedBGM) {
    mIsPlayedBGM = true;
    const std::string mountain = mPd->MountainLabel();
    sound.PlayBgm(Util::IsFuji(mountain) ? "Peak" : Util::IsStella(mountain) ? "EndingF" : "Clear", 0.0f, false, 0);
    sound.PlayEnv("EnvWind", 0.1f);
  }
  // StartResult also clears mCanSkipToResult, so a press held in this same frame does not open a
  // second result.
  if (mElapsed > mResultTime && !mIsResultRunned) StartResult();
  if (DecideHeld(input())) {
    CloseHoverHelp();
    if (mCanSkipToResult) StartResult();
    // Returning here keeps the fade-out from starting until the press is let go.
    return;
  }
  ResultSequence* r = mResult.Get();
  // A result screen that went away by itself counts as done.
  const bool done = mIsResultRunned && (r == nullptr || r->IsDone());
  if (!done || mIsFading) return;
  mIsFading = true;
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Alpha);
  fs->SetColor(engine::Color::White());
  // Captures the run state rather than the sequence, so the callback does not depend on the
  // sequence still being there.
  fs->FadeOut(kFadeOutTime, [pd = mPd] { EndOfEnding(*pd); });
  mFade = fs->HandleAs<FadeSystem>();
  sound.StopBgm(kFadeOutTime);
  sound.StopEnv(kFadeOutTime);
}

void EndingSequence::EndOfEnding(PublicData& ioPd) {
  SaveData& save = ioPd.MutableSaveData();
  const bool friendClimber = save.PlayerType == PlayerTypes::Friend;
  // This way out comes first and leaves the all-clear flag alone, so a later ending can still show
  // that screen.
  if (Util::IsFuji(ioPd.MountainLabel()) && static_cast<int>(save.ChallengeCurrent()) == 0) {
    Util::ChangeScene(Util::Scenes::GameStaffRoll);
    return;
  }
  const SaveFlags flag = friendClimber ? SaveFlags::AllCleared_B : SaveFlags::AllCleared_A;
  if (save.GetFlag(flag) || !IsAllCleared(save, friendClimber ? 1 : 0)) {
    Util::ChangeScene(Util::Scenes::WorldMap);
    return;
  }
  // Set before leaving, so the next ending finds the flag and goes to the map.
  save.SetFlag(flag);
  Util::ChangeScene(Util::Scenes::AllCleared);
}

void EndingSequence::OnDestroy() {
  CloseHoverHelp();
  engine::ReleaseLiveView(*this);
}

}  // namespace alpenglow
