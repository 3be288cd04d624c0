/*
 * Turns a tap on an object into a request to the hover help window. The setters only store what to
 * show; OnTap() picks one of the stored sources and sends it. The player variant chooses its label
 * once at start, while the friend variant has its own tap handling, where a first tap explains the
 * companion call and a second one soon after makes it.
 */
#include "ui/hover_help_sender.h"

#include "core/log.h"
#include "data/db.h"
#include "data/enum_info.h"
#include "data/help_enums.h"
#include "data/help_values.h"
#include "data/msg.h"
#include "data/records.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "progress/public_data.h"
#include "ui/hover_help_system.h"
#include "ui/touch_input_system.h"

namespace alpenglow {

void HoverHelpSender::Start() { touch_id_ = TouchInputSystem::Inst().Add({}); }

void HoverHelpSender::OnDestroy() {
  if (touch_id_ != 0) TouchInputSystem::Inst().Remove(touch_id_);
  touch_id_ = 0;
}

void HoverHelpSender::Update() {
  if (tap_.Step(object())) OnTap();
}

void HoverHelpSender::Set(const std::string& iTitle, const std::string& iInfo) {
  // Msg fills in its arguments now, not at the tap, so they must be set before this call.
  mTitles = {Msg::Get(iTitle)};
  mInfos = {Msg::Get(iInfo)};
}

void HoverHelpSender::Set(const MstEnemyAtkEntity* iAtk, int iEnemyEx1) {
  _EnemyAtk = iAtk;
  _EnemyAtkEx1 = iEnemyEx1;
}

void HoverHelpSender::Set(const MstGearEntity* iGear) { _Gear = iGear; }
void HoverHelpSender::Set(const MstAutoGearEntity* iAutoGear) { _AutoGear = iAutoGear; }

// The setters do not reset each other, so a sender that changes from a gear to a hazard needs this
// first, or the gear still wins in OnTap(). SentHelpLabel is kept.
void HoverHelpSender::Clear() {
  _Gear = nullptr;
  _AutoGear = nullptr;
  _EnemyAtk = nullptr;
  mTitles.clear();
  mInfos.clear();
}

void HoverHelpSender::OnTap() {
  HoverHelpSystem* h = HoverHelpSystem::Inst();
  if (touch_id_ != 0) TouchInputSystem::Inst().Touch(touch_id_);
  if (h == nullptr) return;
  // The first source present wins: gear, auto gear, hazard, then the label, and the stored texts
  // only when the label is empty.
  if (_Gear != nullptr) {
    h->Set(DB::Gear(_Gear->Type));
  } else if (_AutoGear != nullptr) {
    h->Set(_AutoGear);
  } else if (_EnemyAtk != nullptr) {
    h->Set(*_EnemyAtk, _EnemyAtkEx1);
  } else if (SentHelpLabel.empty()) {
    if (!mTitles.empty()) h->Set(mTitles[0], mInfos[0], OffsetTarget, OffsetType);
  } else {
    const auto t = ParseEnum<HelpTextType>(SentHelpLabel);
    if (!t) {
      Log::Error("HoveHelpLabel [" + SentHelpLabel + "] is not Enum");
      // Leaves without OnEnter(), so a bad label does not hold open whatever the window shows.
      return;
    }
    h->Set(*t, OffsetTarget, OffsetType);
  }
  h->OnEnter();
}

void HoverHelpSenderPlayer::Start() {
  HoverHelpSender::Start();
  bool isFriend = false;
  // A callback, when set, decides instead of the current climb. The answer is read once, so a
  // later change of climber does not reach the label.
  if (IsFriendClimber) {
    isFriend = IsFriendClimber();
  } else if (PublicData* pd = PublicData::Inst()) {
    isFriend = pd->Climb().IsFriend();
  }
  SentHelpLabel = LabelFor(isFriend);
}

HelpTextType FriendButtonHelp(bool iIsFriendClimber, int iHandChangeMax, int iRestHandChange) {
  return CompanionCallHelp(iIsFriendClimber, iHandChangeMax, iRestHandChange);
}

HoverHelpSenderFriend* HoverHelpSenderFriend::Inst() { return engine::LiveView<HoverHelpSenderFriend>(); }

void HoverHelpSenderFriend::Awake() {
  engine::ClaimLiveView(*this);
}

void HoverHelpSenderFriend::OnDestroy() {
  // The base must run too: it gives back the touch id taken in Start().
  HoverHelpSender::OnDestroy();
  engine::ReleaseLiveView(*this);
}

void HoverHelpSenderFriend::OnTap() {
  // Each tap restarts the clock. The second tap makes the call, and IsDoubleClicked keeps a third
  // from calling again until Update() has reset both flags.
  _clickElapsed = 0.0f;
  if (!mIsClicked) {
    mIsClicked = true;
  } else if (!IsDoubleClicked) {
    IsDoubleClicked = true;
    if (CallFriend) CallFriend();
  }
  // Read after CallFriend has run, so a count it changes shows in the help at once.
  last_help_ = FriendButtonHelp(IsFriendClimber, HandChangeMax, RestHandChange);
  if (touch_id_ != 0) TouchInputSystem::Inst().Touch(touch_id_);
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) {
    Msg::Set(0, HandChangeMax);
    Msg::Set(1, RestHandChange);
    const MstHelpEntity* rec = DB::Help(last_help_);
    // Above the button, not beside the pointer: there it covered the first hand card's numbers.
    if (rec != nullptr) {
      h->Set(Msg::Get(rec->GetName()), Msg::Get(rec->GetInfo()), &object(), HoverHelpOffsetType::Card_Use);
    }
  }
}

void HoverHelpSenderFriend::Update() {
  // The base runs first because it detects the tap; a tap in this frame already gets this frame's
  // delta counted.
  HoverHelpSender::Update();
  if (!mIsClicked) return;
  _clickElapsed += time().delta;
  if (_clickElapsed >= CLICK_ELAPSED_CLEAR) {
    mIsClicked = false;
    IsDoubleClicked = false;
  }
}

}  // namespace alpenglow
