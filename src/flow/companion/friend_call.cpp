// The companion's call: the whole hand goes away and a fresh one is dealt, once or more per
// round as the climber's hand-change allowance says. The command phase goes on afterwards.
#include "battle/player_status.h"
#include "battle/shuffle_system.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "flow/companion/friend_companion.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "shell/util.h"

namespace alpenglow {

bool BattleSequencer::CanCallFriend() const {
  // Not while an item, a dialog, a tutorial page or a decided card is in progress: the call
  // would deal a new hand under them.
  return WaitingForCommand() && !Util::IsModal() && Ps().RestHandChange > 0;
}

bool BattleSequencer::CallFriend() {
  if (!CanCallFriend()) return false;
  ClimbRecorder::Inst().Note(ReplayPlace::Battle, "Friend");
  DoCallFriend();
  return true;
}

bool BattleSequencer::TapFriendPortrait() {
  if (!mPortrait.Tap()) return false;
  if (!CallFriend()) return false;
  mPortrait.Called();
  return true;
}

void BattleSequencer::DoCallFriend() {
  PlayerStatus& ps = Ps();
  FlowPresentation& v = View();
  if (!Ctx().IsFriend()) {
    if (CFriend* f = mFriend.Get()) f->Talk();
    v.stage->CompanionCall("Talk");
    v.stage->CompanionBalloon("ChangeCard_" + std::to_string(mTalkLines.GetValue("FriendTalk", 0, 10)));
    v.director->Call(DirectorEvent::Battle_Command_ChangeCard);
  } else {
    v.director->Call(DirectorEvent::Battle_Command_ChangeCardSolo);
  }
  v.stage->HandAway();
  // Every shown card away (an ethereal one to the trash), the fresh hand and FriendCall.
  ps.CallFriend();
  v.effects->Play("Info");
  v.panels->PlayerModifiers();
  v.panels->PlayerGears();
  v.stage->HandDealt(ps.CardHand);
  v.sound->PlaySe("CardPop");
  UpdateSealAndSafeDraw();
  mNeedChechGearActivate = true;
}

}  // namespace alpenglow
