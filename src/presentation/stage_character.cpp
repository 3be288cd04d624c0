/*
 * Joins a movement model, an animation player and a figure look into one person. Move and Stop
 * drive the movement model and then pick a fitting gait or idle, leaving other states, such as a
 * jump, to play on when the figure stops. A companion with a leader first closes its gap at a
 * smoothed speed, then takes the same update as the climber.
 */
#include "presentation/stage_character.h"

#include <cmath>
#include <string>

#include "data/game_const.h"
#include "presentation/paint_util.h"
#include "presentation/stage_projection.h"

namespace alpenglow::presentation {

StageCharacter::StageCharacter(Kind kind, bool winter)
    : kind_(kind),
      look_(kind == Kind::Climber ? FigureLook::Climber(winter) : FigureLook::Companion(winter)),
      animator_(ClimberClips(), "IdleReady") {}

void StageCharacter::Play(std::string_view state) { animator_.CrossFadeInFixedTime(state, GameConst::CrossFadeTime); }

void StageCharacter::Move(Player::MoveType mv) {
  motion_.Move(mv);
  std::string_view gait = Player::MotionName(mv);
  // Asking again for the gait already playing would start a new blend, so only a different state
  // that the clips contain is played.
  if (!gait.empty() && animator_.state() != gait && animator_.Has(gait)) Play(gait);
}

void StageCharacter::Stop() {
  motion_.Stop();
  if (InLocomotion()) Play(animator_.GetBool("IsPinch") ? "IdlePinch" : "IdleReady");
}

bool StageCharacter::InLocomotion() const {
  static const char* kGaits[] = {"Walk", "SlowWalk", "Run", "Dash", "Skip", "Back", "BackRun", "IdleReady", "IdlePinch", "IdlePinch2"};
  for (const char* g : kGaits) {
    if (animator_.state() == g) return true;
  }
  return false;
}

void StageCharacter::Follow(float dt, const StageCharacter& leader) {
  // Positive when the companion lags behind its spot. Leader at 5.0 and companion at 2.0 give 5.0
  // - 1.35 - 2.0 = 1.65, so it runs; within 0.12 either way the target speed is zero.
  float gap = leader.position().x - FollowDistance - position().x;
  float speed = 0.0f;
  if (gap > 1.2f) speed = GameConst::Friend_MoveVel_Run;
  else if (gap > 0.12f) speed = GameConst::Friend_MoveVel_Walk;
  else if (gap < -1.2f) speed = GameConst::Friend_MoveVel_BackRun;
  else if (gap < -0.12f) speed = GameConst::Friend_MoveVel_Back;
  // Eases toward the target speed; the cap at 1 keeps a frame longer than 0.25 s from overshooting
  // it.
  follow_speed_ += (speed - follow_speed_) * std::min(1.0f, dt * 4.0f);
  Vec3 p = position();
  p.x += follow_speed_ * dt;
  motion_.ForceMove(p);
  // The position has already moved by now, so a reaction keeps its animation while the companion
  // still follows.
  if (!InLocomotion()) return;
  const char* want = "IdleReady";
  if (follow_speed_ > 1.5f) want = "Run";
  else if (follow_speed_ > 0.2f) want = "Walk";
  else if (follow_speed_ < -1.5f) want = "BackRun";
  else if (follow_speed_ < -0.2f) want = "Back";
  // A pinch idle counts as standing still and is not replaced by IdleReady; the prefix test covers
  // IdlePinch2 too.
  if (animator_.state() != want && !(std::string_view(want) == "IdleReady" && animator_.state().rfind("IdlePinch", 0) == 0)) {
    Play(want);
  }
}

void StageCharacter::Update(float dt, const StageCharacter* leader) {
  if (kind_ == Kind::Companion && leader) Follow(dt, *leader);
  motion_.Update(dt);
  animator_.Update(dt);
}

void StageCharacter::Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const {
  FigurePlacement at;
  Vec3 p = position();
  at.feet = view.ToScreen(p);
  at.pixels_per_unit = view.Scale(p.z);
  float facing = motion_.yaw() == 0.0f ? 1.0f : -1.0f;
  // Uses the same -0.2 threshold as the Back gait, so the figure turns when that gait is wanted.
  if (kind_ == Kind::Companion && follow_speed_ < -0.2f) facing = -1.0f;
  at.facing = facing;
  at.light = light;
  // A soft shadow under the feet.
  float s = at.pixels_per_unit;
  FillEllipse(r, at.feet + engine::Vec2{0.0f, 0.02f * s}, 0.26f * s, 0.05f * s, engine::Color{0, 0, 0, 70});
  PaintFigure(r, look_, animator_.CurrentPose(), at);
}

}  // namespace alpenglow::presentation
