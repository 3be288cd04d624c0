/*
 * Drives the companion's walk as a small state machine over mMoveType, fed with the climber's
 * place and speed. Step runs once a frame: it counts down the timers, picks a mode from the gap to
 * the climber, then eases the velocity and moves mX. Move and Stop share the m_mode_elapsed timer,
 * so a mode normally holds for ModeFixedTime before the next change. Calls such as GiveUp and
 * NeedSkip just set flags and timers that later steps act on.
 */
#include "flow/companion/friend_companion.h"

#include <algorithm>
#include <cmath>

#include "engine/game_time.h"
#include "shell/util.h"

namespace alpenglow {

void CFriend::Play(const std::string& iName, float /*iFade*/) {
  mAnim = iName;
  ++mAnimCount;
}

void CFriend::PlayIdle(float iFade) { Play(mClimber.pinch ? "IdlePinch" : "IdleReady", iFade); }

void CFriend::Setup() {
  if (mSetup) return;
  mSetup = true;
  PlayIdle(0.15f);
  _needSkip = false;
}

void CFriend::ForceMove(float iTargetX, bool iWithMotion) {
  Setup();
  mCleared = false;
  mClearAnimPlayed = false;
  // With the default tuning this is iTargetX + 2.0 + 0.5: a climber at 0 puts the companion at
  // 2.5. Step then sees a gap of -2.5, below RunStartX, and the companion rests until the climber
  // comes closer.
  mX = iTargetX - 2.0f * MoveStartX - PlayerOffsetX;
  if (EnableForceLanding) ForceLanding(true);
  if (iWithMotion) PlayIdle(0.15f);
}

void CFriend::ForceLanding(bool /*iForce*/) {
  // The ground is the stage's; without one the height stays.
}

float CFriend::GetFriction() const {
  return mMoveType == MoveType::None || mMoveType == MoveType::Talk ? MoveFrictionStop : MoveFriction;
}

void CFriend::Move(MoveType iMove, bool iForce) {
  if (_needSkip && (iMove == MoveType::Walk || iMove == MoveType::Run)) iMove = MoveType::Skip;
  const bool back = iMove == MoveType::Back || iMove == MoveType::BackRun;
  // Keeps the walk from flickering at a distance limit. iForce does not lift this wait, it just
  // lets the same mode start again; backward moves pass at once.
  if (!back && m_mode_elapsed < ModeFixedTime) return;
  if (iMove == mMoveType && !iForce) return;
  const MoveType previous = mMoveType;
  mMoveType = iMove;
  m_mode_elapsed = 0.0f;
  if (iMove == MoveType::Skip) {
    Play("SkipLoop", 0.15f);
  } else if (iMove == MoveType::Run) {
    Play("RunLoop", 0.15f);
  } else {
    Play("WalkLoop", previous == MoveType::Run ? 0.4f : 0.15f);
  }
  mEffectCounter = StepEffectMin + (StepEffectMax - StepEffectMin) * mSteps.Value();
  if (back) mVelX = -std::fabs(mVelX);
}

void CFriend::Stop() {
  if (m_mode_elapsed < ModeFixedTime || mClearAnimPlayed) return;
  if (mGiveUp) {
    // GiveUp starts a 1.5 second wait, so the pose comes at a stop after that and plays once. The
    // return below keeps the idle animation from replacing it.
    if (mAnimChangeWait <= 0.0f && !mGiveUpAnimPlayed) {
      mGiveUpAnimPlayed = true;
      Play("GiveUp", 0.075f);
      mMoveType = MoveType::None;
    }
    return;
  }
  m_mode_elapsed = 0.0f;
  if (mMoveType != MoveType::None) PlayIdle(0.4f);
  mMoveType = MoveType::None;
  if (mCleared) ClearAnime();
}

void CFriend::NeedSkip() {
  _needSkip = true;
  _skipTime = kSkipTime;
}

void CFriend::LastWin() {
  if (_needSkip) _skipTime = kLastWinSkipTime;
}

void CFriend::Talk() {
  Play("Talk", 0.15f);
  mMoveType = MoveType::Talk;
  mWait = kTalkTime;
}

void CFriend::GiveUp() {
  mGiveUp = true;
  mAnimChangeWait = kGiveUpWait;
}

void CFriend::ClearAnime() {
  Play("Clear", 0.075f);
  mClearAnimPlayed = true;
}

void CFriend::CreateGearAnime() {
  Play("JoyCamp", 0.075f);
  mClearAnimPlayed = true;
}

float CFriend::TargetSpeed() const {
  switch (mMoveType) {
    case MoveType::Walk: return mClimber.vel > 1.0f ? 1.8f : (mClimber.vel > 0.75f ? 0.8f : 0.75f);
    case MoveType::Skip: return 1.8f;
    case MoveType::Run: return 2.4f;
    case MoveType::Back: return -0.84375f;
    case MoveType::BackRun: return -4.0f;
    case MoveType::None:
    case MoveType::Talk: return 0.0f;
  }
  return 0.0f;
}

void CFriend::Update() { Step(time().delta); }

void CFriend::Step(float iDelta) {
  if (_skipTime > 0.0f) {
    _skipTime -= iDelta;
    if (_skipTime <= 0.0f) _needSkip = false;
  }
  if (Util::IsModal()) return;
  m_mode_elapsed += iDelta;
  mWait -= iDelta;
  mAnimChangeWait -= iDelta;
  // A talking companion stands still for 2 seconds. The mode is still Talk afterwards, and the
  // switch below ends it through Stop.
  if (mWait > 0.0f) return;

  switch (mMoveType) {
    case MoveType::Walk:
    case MoveType::Skip:
    case MoveType::Run: mLook = "Ahead"; break;
    case MoveType::Talk:
      mLook = "Self";
      mVelX = 0.0f;
      Stop();
      break;
    default: mLook = "Climber"; break;
  }

  if (mMoveType == MoveType::Back || mMoveType == MoveType::BackRun) {
    Move(mMoveType, false);
  } else {
    if (_needSkip) Move(MoveType::Skip, false);
    const float d = mClimber.x - mX;
    if (d > RunStartX) {
      Move(MoveType::Run, false);
    } else if (d > MoveStartX) {
      Move(MoveType::Walk, false);
    } else if (d < PlayerOffsetX) {
      Stop();
    }
  }

  const float s = TargetSpeed();
  if (mMoveType != MoveType::None) {
    mEffectCounter -= iDelta;
    if (mEffectCounter < 0.0f) mEffectCounter = StepEffectMin + (StepEffectMax - StepEffectMin) * mSteps.Value();
  }
  // Eases towards the target: from rest towards 2.4, a 0.1 second frame gives 0.24. The clamp
  // stops a frame longer than a second from overshooting.
  mVelX += (s - mVelX) * std::clamp(iDelta, 0.0f, 1.0f);
  if (std::fabs(mVelX) > 0.01f) {
    if (EnableForceOffset) {
      mX += mClimber.x - mX + PlayerOffsetX;
    } else {
      mX += mVelX * iDelta;
    }
  }
  const float g = std::clamp(GetFriction() * iDelta, 0.0f, 1.0f);
  mVelX += (0.0f - mVelX) * g;
  ForceLanding(false);
}

}  // namespace alpenglow
