/*
 * Maps each event to a cross-fade on the climber's animator and, for some, a reaction of the
 * companion. Call stores the event and restarts the timers; Update, run once per frame, counts
 * down and plays a fidget while the stored event is still the thinking one. Both animation
 * pointers are borrowed and never deleted here, so UpdatePlayer has to replace them before their
 * objects go away.
 */
#include "presentation/game_director.h"

#include "data/card_enums.h"
#include "data/game_const.h"

namespace alpenglow::presentation {

GameDirector::GameDirector(Context context) : context_(std::move(context)) {
  mWaitLeaveActionTime = DrawWait();
}

GameDirector::~GameDirector() {}

// Gives 7 to 22 seconds, or 14.5 when no random source is set.
float GameDirector::DrawWait() {
  float r = context_.random01 ? context_.random01() : 0.5f;
  return kFidgetWaitBase + kFidgetWaitSpread * r;
}

void GameDirector::UpdatePlayer(Animator* player, CompanionReactions* friend_character) {
  playerAnim_ = player;
  mFriend = friend_character;
}

bool GameDirector::IsPinch() const {
  if (!context_.hp || !context_.max_hp) return false;
  // The division is between integers: a maximum of 20 gives 6, so 5 life counts as a pinch and 6
  // does not. With a maximum below 3 the limit is 0.
  return context_.hp() < context_.max_hp() / 3;
}

void GameDirector::PlayIdleReady(float transition) {
  if (!playerAnim_) return;
  const char* state = "IdleReady";
  if (IsPinch()) state = IsCompanionClimber() ? "IdlePinch2" : "IdlePinch";
  // A negative transition means fixed seconds (no clip to take a fraction of).
  if (transition < 0.0f) playerAnim_->CrossFadeInFixedTime(state, -transition);
  else playerAnim_->CrossFade(state, transition);
}

void GameDirector::FadeByLength(std::string_view state, float seconds, float clip_length) {
  if (!playerAnim_) return;
  // CrossFade takes a fraction of the clip: 0.3 seconds over a 1.5 second clip is 0.2.
  if (clip_length > 0.0f) playerAnim_->CrossFade(state, seconds / clip_length);
  else playerAnim_->CrossFadeInFixedTime(state, seconds);
}

void GameDirector::Call(EventType ev, const MstCardEntity* card) {
  // The event and timers are set before the player check, so they stay current even without an
  // animator.
  event_ = ev;
  mElapsed = 0.0f;
  mWaitLeaveActionTime = DrawWait();
  // The companion is looked up only while none is held; a found one is kept until UpdatePlayer
  // changes it.
  if (mFriend == nullptr && context_.find_friend) mFriend = context_.find_friend();
  if (!playerAnim_) return;
  // Read before any fade starts, since the fractions refer to the clip playing now.
  float length = playerAnim_->CurrentClipLength();

  switch (ev) {
    case EventType::Battle_Command_Think:
      // Without a current clip the fraction has no length to scale; the slow fade is used as is.
      if (length > 0.0f) PlayIdleReady(GameConst::CrossFadeTimeSlow / length);
      else PlayIdleReady(-GameConst::CrossFadeTimeSlow);
      break;
    case EventType::Battle_Command_Decide:
      // Without a card or motion name the climber keeps the present animation, and the companion's
      // reaction is skipped too.
      if (!card || card->ReadyMotionName.empty()) break;
      playerAnim_->CrossFade(card->ReadyMotionName, GameConst::CrossFadeTimeForce);
      if (card->Type == Card::Type::Friend && mFriend) mFriend->FriendAnime();
      break;
    case EventType::Battle_Command_UseItem:
      if (!card || card->UseMotionName.empty()) break;
      playerAnim_->CrossFade(card->UseMotionName, GameConst::CrossFadeTimeForce);
      if (mFriend && card->Type == Card::Type::Thanks) mFriend->ThanksAnime();
      if (mFriend && card->Type == Card::Type::Ale) mFriend->AleAnime();
      break;
    case EventType::Battle_Command_ChangeCard:
      playerAnim_->CrossFade("Talk", GameConst::CrossFadeTimeForce);
      break;
    case EventType::Battle_Command_ChangeCardSolo:
      playerAnim_->CrossFade("Clear2", GameConst::CrossFadeTimeQuick);
      break;
    case EventType::Battle_Action:
      if (!card || card->UseMotionName.empty()) break;
      playerAnim_->CrossFade(card->UseMotionName, GameConst::CrossFadeTime);
      break;
    case EventType::Battle_Win:
      playerAnim_->CrossFadeInFixedTime("Clear", GameConst::CrossFadeTimeQuick);
      if (mFriend) mFriend->Clear();
      break;
    case EventType::Battle_WinSolo:
      playerAnim_->CrossFade("Clear2", GameConst::CrossFadeTime);
      break;
    case EventType::Battle_Lose:
      playerAnim_->CrossFade(IsCompanionClimber() ? "GiveUp2" : "GiveUp", GameConst::CrossFadeTime);
      if (mFriend) mFriend->GiveUp();
      break;
    case EventType::Camp_CreateGear:
      if (IsCompanionClimber()) playerAnim_->CrossFade("JoyCamp", GameConst::CrossFadeTime);
      else FadeByLength("Clear", GameConst::CrossFadeTime, length);
      if (mFriend) mFriend->CreateGearAnime();
      break;
    case EventType::Title_Walk:
    case EventType::Title_Idle:
    case EventType::Title_GameStart:
      break;
  }
}

void GameDirector::Update(float dt) {
  mElapsed += dt;
  mWaitLeaveActionTime -= dt;
  if (!playerAnim_) return;
  playerAnim_->SetBool("IsPinch", IsPinch());
  if (event_ == EventType::Battle_Command_Think && mWaitLeaveActionTime <= 0.0f) {
    playerAnim_->CrossFade("IdleAction1", GameConst::CrossFadeTimeQuick);
    // Drawing a new wait here keeps the fidget from restarting on every following frame.
    mWaitLeaveActionTime = DrawWait();
  }
}

bool GameDirector::IsPlayerAnimeDone() const {
  if (!playerAnim_) return true;
  // A looping clip never ends, so it counts as done, as does a missing player; otherwise a caller
  // waiting on this could wait forever.
  return playerAnim_->CurrentLoops() || playerAnim_->CurrentNormalizedTime() >= 1.0f;
}

}  // namespace alpenglow::presentation
