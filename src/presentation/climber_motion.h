#pragma once
// The climber model's movement along the terrain: a move type with its target speed, the x
// velocity easing toward it, friction, landing on the ground, footstep puffs and sounds.
// Pure logic: the ground, the random source and the footstep outputs are handed in.
#include <functional>

#include "presentation/vec3.h"

namespace alpenglow::presentation {

class Player {
 public:
  enum class MoveType { None = 0, SlowWalk = 1, Walk = 2, Skip = 3, Run = 4, Dash = 5, Back = 6, BackRun = 7 };

  // Units per second along the climb for each move type (GameConst speeds).
  static float TargetSpeed(MoveType mv);
  // True for SlowWalk to Dash: the moves that play footstep sounds.
  static bool IsForward(MoveType mv) { return mv >= MoveType::SlowWalk && mv <= MoveType::Dash; }
  // The animation state a move plays ("Walk", "Run", "Back"...), "" for None.
  static const char* MotionName(MoveType mv);

  struct Hooks {
    std::function<float(float min, float max)> random;  // uniform in [min, max]
    std::function<void(Vec3 position)> step_effect;      // a footstep puff
    std::function<void()> step_sound;                    // "StepDirt"
    // The ground height at x ("Ground" ray), or nothing where no ground is hit.
    std::function<bool(float x, float& height)> ground;
  };

  float StepEffectMin = 0.4f;
  float StepEffectMax = 0.6f;
  float SEStepCycle = 0.5f;
  float MoveFriction = 0.9f;
  static constexpr float kSeStopSeconds = 5.0f;
  static constexpr float kBackYaw = 220.0f;

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  void Move(MoveType mv);
  void Stop();
  // Mutes the footstep sounds for five seconds; the puffs go on.
  void SeStop() { seStopTime_ = kSeStopSeconds; }
  // Jumps to the position (no friction, no landing this frame).
  void ForceMove(Vec3 position) { position_ = position; }
  // One frame. Callers skip it while a modal window is open.
  void Update(float dt);

  Vec3 position() const { return position_; }
  Vec3 velocity() const { return vel_; }
  // The current target speed.
  float Vel() const { return targetVel_; }
  MoveType moveType() const { return moveType_; }
  float moveElapsed() const { return moveElapsed_; }
  // Facing: 0 faces the climb; kBackYaw once a backward move has started.
  float yaw() const { return yaw_; }
  // Body centre above the feet.
  Vec3 Center() const { return position_ + Vec3{0.0f, 0.55f, 0.0f}; }

 private:
  float DrawStepDelay();

  Hooks hooks_;
  Vec3 position_;
  Vec3 vel_{0.0f, -1.0f, 0.0f};
  float targetVel_ = 0.0f;
  MoveType moveType_ = MoveType::None;
  float moveElapsed_ = 0.0f;
  float effectCounter_ = 0.0f;
  float seStepTime_ = 0.0f;
  float seStopTime_ = 0.0f;
  float yaw_ = 0.0f;
};

}  // namespace alpenglow::presentation
