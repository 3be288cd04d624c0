/*
 * Steps a figure along x and reports its footsteps through hooks. Move picks a gait and seeds the
 * velocity and step timers; Update, run once a frame, spends them. A frame handles footsteps
 * first, then eases the x velocity, moves the position, applies friction and takes the ground
 * height, so friction shows in the next frame's step. An empty hook is skipped.
 */
#include "presentation/climber_motion.h"

#include <algorithm>
#include <cmath>

#include "data/game_const.h"

namespace alpenglow::presentation {

float Player::TargetSpeed(MoveType mv) {
  switch (mv) {
    case MoveType::None: return 0.0f;
    case MoveType::SlowWalk: return GameConst::Player_MoveVel_SlowWalk;
    case MoveType::Walk: return GameConst::Player_MoveVel_Walk;
    case MoveType::Skip: return GameConst::Player_MoveVel_Skip;
    case MoveType::Run: return GameConst::Player_MoveVel_Run;
    case MoveType::Dash: return GameConst::Player_MoveVel_Dash;
    case MoveType::Back: return GameConst::Player_MoveVel_Back;
    case MoveType::BackRun: return GameConst::Player_MoveVel_BackRun;
  }
  return 0.0f;
}

const char* Player::MotionName(MoveType mv) {
  switch (mv) {
    case MoveType::None: return "";
    case MoveType::SlowWalk: return "SlowWalk";
    case MoveType::Walk: return "Walk";
    case MoveType::Skip: return "Skip";
    case MoveType::Run: return "Run";
    case MoveType::Dash: return "Dash";
    case MoveType::Back: return "Back";
    case MoveType::BackRun: return "BackRun";
  }
  return "";
}

float Player::DrawStepDelay() {
  if (hooks_.random) return hooks_.random(StepEffectMin, StepEffectMax);
  return 0.5f * (StepEffectMin + StepEffectMax);
}

void Player::Move(MoveType mv) {
  moveType_ = mv;
  seStepTime_ = SEStepCycle;
  effectCounter_ = DrawStepDelay();
  // Replaces the current speed, so changing gait in mid-run restarts the easing from 0.25.
  vel_.x = 0.25f;
  if (mv == MoveType::Back || mv == MoveType::BackRun) {
    // Turned once when the backward move starts; a later forward move keeps the facing.
    yaw_ = kBackYaw;
    vel_.x = -0.25f;
  }
}

// Leaves the velocity alone: the figure glides on while easing and friction bring it under 0.01.
void Player::Stop() {
  moveType_ = MoveType::None;
  moveElapsed_ = 0.0f;
}

void Player::Update(float dt) {
  moveElapsed_ += dt;
  seStopTime_ -= dt;

  if (moveType_ != MoveType::None) {
    effectCounter_ -= dt;
    if (effectCounter_ < 0.0f) {
      effectCounter_ = DrawStepDelay();
      if (hooks_.step_effect) hooks_.step_effect(position_ + Vec3{-0.3f, 0.1f, 0.0f});
    }
    if (IsForward(moveType_) && seStopTime_ <= 0.0f) {
      // Faster moves step more often.
      seStepTime_ -= TargetSpeed(moveType_) * dt;
      if (seStepTime_ < 0.0f) {
        if (hooks_.step_sound) hooks_.step_sound();
        // Adding the cycle keeps the overshoot: -0.1 becomes 0.4, not 0.5.
        seStepTime_ += SEStepCycle;
      }
    }
  }

  targetVel_ = TargetSpeed(moveType_);
  // The cap makes a frame of a second or more land on the target instead of passing it. With
  // friction at 0.9 and short frames, the speed settles near 0.53 of the target.
  vel_.x += (targetVel_ - vel_.x) * std::min(dt, 1.0f);
  vel_.y = -1.0f;

  if (std::fabs(vel_.x) >= 0.01f) position_ = position_ + Vec3{vel_.x, 0.0f, vel_.z} * dt;

  float f = std::clamp(MoveFriction * dt, 0.0f, 1.0f);
  vel_.x -= vel_.x * f;
  vel_.z -= vel_.z * f;

  float height = position_.y;
  if (hooks_.ground && hooks_.ground(position_.x, height) && std::fabs(height - position_.y) >= 0.01f) {
    position_.y = height;
  }
}

}  // namespace alpenglow::presentation
