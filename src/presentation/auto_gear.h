#pragma once
// One built auto gear standing on the stage: it pops out beside the climber, follows the climber
// in its place of the row (walking on the ground or floating above it), runs or idles by its own
// speed, leaves footsteps, shows its turn and release effects and folds away when released.
//
//   AutoGear& g = manager.Build(DB::AutoGear(AutoGearType::Walker), climber.position());
//   g.Effect(AutoGearEffectType::Turn);   // the turn step's flash
//   manager.ReleaseOldest(false);         // its leaving animation, then it is gone
#include <functional>
#include <string>
#include <utility>

#include "data/gear_enums.h"
#include "data/records.h"
#include "engine/color.h"
#include "engine/keyed_curve.h"
#include "presentation/auto_gear_painter.h"
#include "presentation/vec3.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

class AutoGearManager;
struct StageProjection;

class AutoGear {
 public:
  using State = AutoGearState;
  using RunState = AutoGearRunState;
  using EffectType = AutoGearEffectType;

  // The effects it shows, as named in the effects folder.
  static constexpr const char* kTurnEffect = "ETF_AutogearTurn";
  static constexpr const char* kReleaseEffect = "ETF_AutogearRelease";

  // What it needs of the stage: effects by name, footsteps, the ground, a random draw.
  struct Hooks {
    std::function<void(std::string_view effect, Vec3 at)> effect;
    std::function<void(Vec3 at)> step;
    std::function<float(float x)> ground;
    std::function<float(float min, float max)> random;
  };

  AutoGear(AutoGearType type, const MstAutoGearEntity* mst, Hooks hooks);

  float Interpolate = 0.5f;        // following rate per second
  float OffsetZ = 0.5f;            // stands this much deeper than the climber
  float RotationY = 110.43f;       // facing: up the climb
  float RunAnimThresholdX = 0.15f; // speed from which it runs
  engine::KeyedCurve StartCurveY;  // height offset while appearing (0..1 of the animation)
  engine::KeyedCurve EndCurveY;    // height offset while leaving
  engine::KeyedCurve StartScale;   // size while appearing; backwards while leaving
  Vec3 StartOffset{-0.25f, 0.0f, 0.0f};
  float EffectOffsetY = 0.35f;
  float Size = 0.55f;              // stage units tall
  std::pair<float, float> StepEffectRange{0.22f, 0.4f};
  bool IsSilent = false;           // shows up without its effect (the sound is the caller's)
  int Index = 0;                   // place in the row
  int FlyIndex = 0;                // among the row's flying machines (their places are their own)
  int WalkIndex = 0;               // among the walking ones
  AutoGearMoveType Move = AutoGearMoveType::Walk;

  AutoGearType type() const { return type_; }
  const MstAutoGearEntity* Mst() const { return mst_; }
  const AutoGearLook& look() const { return look_; }
  State state() const { return state_; }
  RunState run_state() const { return run_state_; }
  // "Start", "RunLoop" or "IdleReady": the animation playing.
  const std::string& animation() const { return animation_; }
  bool playing_backwards() const { return backwards_; }
  Vec3 position() const { return position_; }
  float scale() const { return scale_; }
  float facing() const { return facing_; }
  bool lander_enabled() const { return lander_; }
  float speed() const { return speed_; }
  bool flies() const { return Move == AutoGearMoveType::Fly; }
  static constexpr float kStartAnimTime = 1.5f;

  // Faces up the climb, plays "Start" and stands at the climber + StartOffset, OffsetZ deeper,
  // at the first size of StartScale; unless silent, shows the turn effect.
  void SetUp(Vec3 climber);
  // The turn or release effect at the machine, raised by EffectOffsetY.
  void Effect(EffectType type);
  // Leaves: back to the climber, sinking and shrinking, then CloseEnd.
  void Close(bool silent);
  // Turns round and runs (the climber retreats after a lost round).
  void MoveBack();
  // A fixed place in the row instead of the row's own (scenes outside battles).
  void ForceOffsetX(float offset_x);
  // At the target plus its offset at once (flying ones at their hover height).
  void ForceMove(Vec3 target, const AutoGearManager& row);

  // One frame; `climber` is the one followed.
  void Update(float dt, Vec3 climber, const AutoGearManager& row);
  void Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const;

 private:
  void Play(const char* animation, float blend);
  float RowOffsetX(const AutoGearManager& row) const;
  float Ground(float x) const { return hooks_.ground ? hooks_.ground(x) : 0.0f; }
  void SampleSpeed(float dx, float dt);

  AutoGearType type_;
  const MstAutoGearEntity* mst_;
  Hooks hooks_;
  AutoGearLook look_;
  State state_ = State::Start;
  RunState run_state_ = RunState::None;
  std::string animation_ = "Start";
  bool backwards_ = false;
  float run_weight_ = 0.0f;   // the run cycle's share of the drawing (the blend)
  float blend_rate_ = 0.0f;
  float target_run_ = 0.0f;
  bool lander_ = false;
  float _elapsed = 0.0f;      // of the current state
  float clock_ = 0.0f;        // of the gait and hover
  float _effectCounter = 0.0f;
  Vec3 _startPos;
  Vec3 position_;
  float scale_ = 0.0f;
  float facing_ = 1.0f;
  bool _forceOffset = false;
  float _forceOffsetX = 0.0f;
  float _offsetY = 0.0f;      // the hover height over the climber, flying ones
  // The speed estimate: the last horizontal moves and their time.
  static constexpr int kSpeedSamples = 60;
  float moves_[kSpeedSamples] = {};
  float times_[kSpeedSamples] = {};
  int samples_ = 0;
  int next_sample_ = 0;
  float speed_ = 0.0f;
};

}  // namespace alpenglow::presentation
