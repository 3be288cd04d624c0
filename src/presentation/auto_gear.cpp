/*
 * Drives one machine through its states: SetUp enters Start, Update moves it on to Run after 1.5
 * seconds, Close sends it into Closing, and Update ends that in CloseEnd, the mark by which its
 * owner drops it. Each frame Update works out position, size, speed and blend weight from the
 * climber and the row, and Draw turns them into a pose and a placement for the painter. SetUp has
 * to come before the first Update, since Start reads the place stored in _startPos.
 */
#include "presentation/auto_gear.h"

#include <algorithm>
#include <cmath>

#include "presentation/auto_gear_manager.h"
#include "presentation/stage_projection.h"

namespace alpenglow::presentation {

namespace {

// The shapes of the appearing and leaving animations (0..1 of the animation's time): it pops
// up out of the ground with a small overshoot and sinks back when it leaves.
engine::KeyedCurve DefaultStartCurveY() { return engine::KeyedCurve::Smooth({{0.0f, -0.35f}, {0.55f, 0.12f}, {1.0f, 0.0f}}); }
engine::KeyedCurve DefaultEndCurveY() { return engine::KeyedCurve::Smooth({{0.0f, 0.0f}, {0.35f, 0.1f}, {1.0f, -0.4f}}); }
engine::KeyedCurve DefaultStartScale() {
  return engine::KeyedCurve::Smooth({{0.0f, 0.0f}, {0.45f, 1.18f}, {0.7f, 0.94f}, {1.0f, 1.0f}});
}

}  // namespace

AutoGear::AutoGear(AutoGearType type, const MstAutoGearEntity* mst, Hooks hooks)
    : StartCurveY(DefaultStartCurveY()),
      EndCurveY(DefaultEndCurveY()),
      StartScale(DefaultStartScale()),
      type_(type),
      mst_(mst),
      hooks_(std::move(hooks)) {
  // Move has to be settled before the look is chosen, because flies() reads it to pick the
  // fallback shape.
  if (mst_ != nullptr) Move = mst_->Move;
  look_ = AutoGearLookFor(mst_ != nullptr ? std::string_view(mst_->Prefab) : std::string_view(), flies());
}

// The blend time becomes a rate for run_weight_: 0.15 seconds gives about 6.7 per second, so the
// weight goes from 0 to 1 in that time. A blend of 0 takes 1000 per second instead of dividing by
// zero, which finishes within an ordinary frame.
void AutoGear::Play(const char* animation, float blend) {
  animation_ = animation;
  backwards_ = false;
  target_run_ = animation_ == "RunLoop" ? 1.0f : 0.0f;
  blend_rate_ = blend > 0.0f ? 1.0f / blend : 1000.0f;
}

void AutoGear::SetUp(Vec3 climber) {
  // A facing between 0 and 180 degrees looks up the climb.
  facing_ = std::sin(RotationY * 3.14159265f / 180.0f) >= 0.0f ? 1.0f : -1.0f;
  Play("Start", 0.0f);
  state_ = State::Start;
  _elapsed = 0.0f;
  _startPos = climber + StartOffset + Vec3{0.0f, 0.0f, OffsetZ};
  position_ = _startPos;
  scale_ = StartScale.Evaluate(0.0f);
  lander_ = false;
  // Effect places itself by position_, so the position must be set first.
  if (!IsSilent) Effect(EffectType::Turn);
}

void AutoGear::Effect(EffectType type) {
  if (!hooks_.effect) return;
  hooks_.effect(type == EffectType::Release ? kReleaseEffect : kTurnEffect, position_ + Vec3{0.0f, EffectOffsetY, 0.0f});
}

void AutoGear::Close(bool silent) {
  // A second call changes nothing, so a leaving animation under way is not restarted.
  if (state_ == State::Closing || state_ == State::CloseEnd) return;
  _startPos = position_;
  lander_ = false;
  state_ = State::Closing;
  _elapsed = 0.0f;
  Play("Start", 0.0f);
  // Play clears this flag, so it is set after the call.
  backwards_ = true;
  if (!silent) Effect(EffectType::Release);
}

void AutoGear::MoveBack() {
  facing_ = -facing_;
  Play("RunLoop", 0.15f);
  run_state_ = RunState::Run;
}

void AutoGear::ForceOffsetX(float offset_x) {
  _forceOffset = true;
  _forceOffsetX = offset_x;
}

float AutoGear::RowOffsetX(const AutoGearManager& row) const {
  if (_forceOffset) return _forceOffsetX;
  return flies() ? row.GetFlyOffsetX(FlyIndex) : row.GetOffsetX(WalkIndex);
}

void AutoGear::ForceMove(Vec3 target, const AutoGearManager& row) {
  Vec3 p = target + Vec3{RowOffsetX(row), 0.0f, OffsetZ};
  if (flies()) {
    p.y = target.y + AutoGearManager::OFFSET_Y + row.CurveOffsetY.Evaluate(row.CurveOffsetY.LastTime());
  } else {
    p.y = Ground(p.x);
  }
  position_ = p;
  // One still appearing comes up where it was put.
  _startPos = p;
}

// Keeps the last 60 frames in a ring and divides the summed move by the summed time. Moves are
// added with their sign, so jitter to and fro cancels out; 60 moves of 0.005 over one second give
// a speed of 0.3. The lower limit on the time keeps a zero dt from dividing by zero.
void AutoGear::SampleSpeed(float dx, float dt) {
  moves_[next_sample_] = dx;
  times_[next_sample_] = dt;
  next_sample_ = (next_sample_ + 1) % kSpeedSamples;
  samples_ = std::min(samples_ + 1, kSpeedSamples);
  float moved = 0.0f, time = 0.0f;
  for (int i = 0; i < samples_; ++i) {
    moved += moves_[i];
    time += times_[i];
  }
  speed_ = std::abs(moved) / std::clamp(time, 0.001f, 1.0f);
}

void AutoGear::Update(float dt, Vec3 climber, const AutoGearManager& row) {
  clock_ += dt;
  _elapsed += dt;
  // The blend between the idle and the run cycle.
  if (run_weight_ < target_run_) run_weight_ = std::min(target_run_, run_weight_ + blend_rate_ * dt);
  if (run_weight_ > target_run_) run_weight_ = std::max(target_run_, run_weight_ - blend_rate_ * dt);
  const float t = std::clamp(_elapsed / kStartAnimTime, 0.0f, 1.0f);
  switch (state_) {
    case State::Start: {
      Vec3 p = _startPos;
      if (flies()) {
        // Rises from beside the climber to its hover height.
        const float up = t * t * (3.0f - 2.0f * t);
        // The smooth step reaches 1 just as StartCurveY returns to 0, so the height joins on to
        // the one Run uses.
        p.y = _startPos.y + row.GetOffsetY(clock_) * up + StartCurveY.Evaluate(t);
      } else {
        p.y = Ground(_startPos.x) + StartCurveY.Evaluate(t);
      }
      position_ = p;
      scale_ = StartScale.Evaluate(t);
      if (_elapsed >= kStartAnimTime) {
        lander_ = true;
        state_ = State::Run;
        _elapsed = 0.0f;
        Play("IdleReady", 0.4f);
        run_state_ = RunState::Ready;
      }
      break;
    }
    case State::Run: {
      const float before = position_.x;
      const float target = climber.x + RowOffsetX(row);
      if (_forceOffset) {
        position_.x = target;
      } else {
        // Closes a share of the remaining gap: at 0.5 per second and a dt of 0.02 that is one
        // hundredth. The clamp keeps a very long frame from overshooting the target.
        position_.x += (target - position_.x) * std::clamp(Interpolate * dt, 0.0f, 1.0f);
      }
      position_.z = climber.z + OffsetZ;
      if (flies()) {
        _offsetY = row.GetOffsetY(clock_);
        position_.y = climber.y + _offsetY;
      } else if (lander_) {
        position_.y = Ground(position_.x);
      }
      SampleSpeed(position_.x - before, dt);
      if (speed_ >= RunAnimThresholdX) {
        if (run_state_ != RunState::Run) {
          Play("RunLoop", 0.15f);
          run_state_ = RunState::Run;
        }
        if (!flies() && hooks_.step) {
          // The counter starts at 0, so the first running frame leaves a step at once; later ones
          // wait 0.22 to 0.4 seconds, or the midpoint 0.31 without a random hook.
          _effectCounter -= dt;
          if (_effectCounter <= 0.0f) {
            hooks_.step(position_);
            const auto [lo, hi] = StepEffectRange;
            _effectCounter = hooks_.random ? hooks_.random(lo, hi) : 0.5f * (lo + hi);
          }
        }
      } else if (run_state_ != RunState::Ready) {
        Play("IdleReady", 0.4f);
        run_state_ = RunState::Ready;
      }
      break;
    }
    case State::Closing: {
      // Back to where it came from, sinking and shrinking.
      const Vec3 home = climber + StartOffset + Vec3{0.0f, 0.0f, OffsetZ};
      // The goal moves with the climber each frame, while _startPos stays where Close was called.
      Vec3 p = Lerp(_startPos, home, t);
      p.y = (flies() ? p.y : Ground(p.x)) + EndCurveY.Evaluate(t);
      position_ = p;
      scale_ = StartScale.Evaluate(1.0f - t);
      if (_elapsed >= kStartAnimTime) state_ = State::CloseEnd;
      break;
    }
    case State::CloseEnd: break;
  }
}

void AutoGear::Draw(engine::Renderer& r, const StageProjection& view, engine::Color light) const {
  if (state_ == State::CloseEnd || scale_ <= 0.01f) return;
  AutoGearPose pose;
  pose.phase = clock_;
  pose.run = run_weight_;
  pose.facing = facing_;
  // StartScale overshoots to 1.18, so the unfolding is capped at 1 while the size below keeps the
  // overshoot.
  pose.unfold = std::clamp(scale_, 0.0f, 1.0f);
  AutoGearPlacement at;
  at.base = view.ToScreen(position_);
  at.pixels_per_unit = view.Scale(position_.z);
  at.size = Size * scale_;
  at.light = light;
  at.flying = flies();
  PaintAutoGear(r, look_, pose, at);
}

}  // namespace alpenglow::presentation
