/*
 * Moves the camera either by a jump or by easing toward a goal built from the targets.
 */
#include "presentation/game_camera.h"

#include <algorithm>

namespace alpenglow::presentation {

void GameCamera::ForceMove(Vec3 position, bool iForTitle) {
  mIsTitle = iForTitle;
  following_ = true;
  position_ = position + Offset + Vec3{Pan(), 0.0f, 0.0f};
}

void GameCamera::ForceMove(Vec3 climber, Vec3 other) {
  following_ = true;
  position_ = Lerp(climber, other, 0.5f) + Offset + Vec3{Pan(), 0.15f, 0.0f};
}

// With only targetB present the goal is the current position, so the camera rests.
Vec3 GameCamera::Goal(std::optional<Vec3> targetA, std::optional<Vec3> targetB) const {
  // The title's camera never takes a second target.
  if (mIsTitle) targetB.reset();
  Vec3 framed = position_;
  if (targetA && targetB) framed = Lerp(*targetA, *targetB, 0.5f);
  else if (targetA) framed = *targetA;
  else return position_;
  Vec3 goal = framed + Offset;
  if (IsWin) goal = goal + WinOffset;
  goal.x += Pan();
  return goal;
}

void GameCamera::Update(float dt, std::optional<Vec3> targetA, std::optional<Vec3> targetB) {
  mElapsed += dt;
  if (!following_) return;
  Vec3 goal = Goal(targetA, targetB);
  // Covers a share of the remaining distance: rate 0.2 and dt 0.5 give 0.1. The clamp stops a long
  // frame from overshooting.
  float k = std::clamp(Interporate * dt, 0.0f, 1.0f);
  position_ = Lerp(position_, goal, k);
}

}  // namespace alpenglow::presentation
