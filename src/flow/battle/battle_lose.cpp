// A lost round: the climber gives up, the result screen scores the climb at once and runs by
// itself while the climbers turn and run back; when it reports done the world map opens.
#include "battle/player_status.h"
#include "core/log.h"
#include "data/gear_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "flow/companion/friend_companion.h"
#include "flow/result/result_sequence.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

void BattleSequencer::EnterLose() {
  FlowPresentation& v = View();
  PlayerStatus& ps = Ps();
  for (bool& done : mLoseSteps) done = false;
  mUpdateFunc = &BattleSequencer::Update_Lose;
  v.stage->NamePlate(false);
  v.sound->PlayBgm("GiveUp", 0.0f, false, 0);
  v.director->Call(DirectorEvent::Battle_Lose);
  if (CFriend* f = mFriend.Get()) f->GiveUp();
  v.panels->EnemyActive(false);
  ps.GameOver();
  v.panels->PlayerModifiers();
  v.stage->MoneyPool(false);
  // Scored before the round's piles go back to the deck and before its stones are paid: the
  // stones of the lost round are not in the money.
  ResultSequence* result = ResultSequence::Create();
  mResult = result != nullptr ? result->HandleAs<ResultSequence>() : engine::Handle<ResultSequence>{};
  v.stage->Bucket("ForceLanding");
  ps.CollectAll();
  ps.EndRound();
  if (mEnemy) mEnemy->Revive();
}

void BattleSequencer::Update_Lose(float) {
  FlowPresentation& v = View();
  CFriend* f = mFriend.Get();
  auto once = [this](int i) {
    if (mLoseSteps[i] || mElapsed < kLoseTimes[i]) return false;
    mLoseSteps[i] = true;
    return true;
  };
  if (once(0)) {
    v.stage->MoveClimber(ClimberMove::Back);
    v.camera->StopFollowing();
    v.stage->AutoGear("Back", AutoGearType::None);
  }
  if (once(1)) {
    if (f != nullptr) f->Move(CFriend::MoveType::Back, false);
    v.stage->CompanionCall("Back");
  }
  if (once(2)) v.stage->MoveClimber(ClimberMove::BackRun);
  if (once(3)) {
    if (f != nullptr) f->Move(CFriend::MoveType::BackRun, false);
    v.stage->CompanionCall("BackRun");
  }
  if (mElapsed >= kLoseTimes[4]) {
    // Once: asking every frame would restart the fade-out each frame, so it would never end.
    if (!mLoseSteps[4]) v.sound->StopBgm(1.0f);
    mLoseSteps[4] = true;
  }
  // A screen that went away by itself counts as done; without one the animation decides.
  ResultSequence* result = mResult.Get();
  const bool done = mResult.IsSet() ? (result == nullptr || result->IsDone()) : mLoseSteps[4];
  if (!done) return;
  if (result != nullptr && !result->object().destroy_pending()) world().Destroy(&result->object());
  mResult = {};
  mUpdateFunc = nullptr;
  Util::ChangeScene(Util::Scenes::WorldMap);
}

}  // namespace alpenglow
