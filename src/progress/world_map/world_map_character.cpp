/*
 * Moves a figure across the map in one of two ways, a timed walk along a path or a jump in steps,
 * both advanced by Update. SetMoveTo builds the route that Walk samples by elapsed time; SetJumpTo
 * drops that route and sets up the steps for StepJump. Start is a held pose: Walk leaves it alone
 * until Setup or ForceEndPos brings the figure back to Stop.
 */
#include "progress/world_map/world_map_character.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/figure_clips.h"

namespace alpenglow::world_map {
namespace {

constexpr float kMinSegment = 0.00001f;
constexpr float kForceEndTime = 10000.0f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kHiddenSeconds = 0.25f;
constexpr float kCrossFadeSeconds = 0.15f;

// The shortest turn from a to b, in degrees (-180 .. 180].
float AngleDelta(float a, float b) {
  // fmod keeps the sign of b - a, so one correction is enough: from 170 to -170 the difference is
  // -340, which becomes a turn of 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

const char* WorldMapCharacter::StateAnimation(State iState) {
  switch (iState) {
    case State::Stop: return "IdleNormal";
    case State::Walk: return "RunLoop";
    case State::Start: return "Clear";
  }
  return "IdleNormal";
}

// Each point becomes a segment, the last one of length zero, so that PointAt finds the end of the
// path in it. Points (0,0), (3,4) and (3,10) give lengths 5, 6 and 0, and a distance of 11.
WorldMapCharacter::RouteInterpolator WorldMapCharacter::BuildRoute(const std::vector<Vec3>& iPoints) {
  RouteInterpolator r;
  for (size_t i = 0; i < iPoints.size(); ++i) {
    tagRoute seg;
    seg.startX = iPoints[i].x;
    seg.startZ = iPoints[i].z;
    if (i + 1 < iPoints.size()) {
      const float dx = iPoints[i + 1].x - iPoints[i].x;
      const float dz = iPoints[i + 1].z - iPoints[i].z;
      const float len = std::sqrt(dx * dx + dz * dz);
      seg.dist = len;
      if (len < kMinSegment) {
        seg.dirX = seg.dirZ = 0.0f;
      } else {
        seg.dirX = dx / len;
        seg.dirZ = dz / len;
      }
    }
    r.distance += seg.dist;
    r.routes.push_back(seg);
  }
  return r;
}

Vec3 WorldMapCharacter::RouteInterpolator::PointAt(float d) const {
  if (routes.empty()) return {};
  float rest = d;
  for (const tagRoute& seg : routes) {
    // With lengths 5, 6 and 0, d = 7 leaves 2 to go on the second segment. A distance past the end
    // uses up every segment and gives the last point.
    if (seg.dist <= rest) {
      rest -= seg.dist;
      continue;
    }
    return {seg.startX + seg.dirX * rest, 0.0f, seg.startZ + seg.dirZ * rest};
  }
  const tagRoute& last = routes.back();
  return {last.startX, 0.0f, last.startZ};
}

WorldMapCharacter::WorldMapCharacter() : animator_(presentation::ClimberClips(), "IdleNormal") {}

void WorldMapCharacter::Setup() {
  state_set_ = false;
  SetState(State::Stop);
}

void WorldMapCharacter::SetState(State s) {
  // Walk asks for a state every frame; without this return the cross-fade would restart each time.
  // Setup clears state_set_ to force it once.
  if (state_set_ && s == mState) return;
  state_set_ = true;
  mState = s;
  CrossFade(StateAnimation(s));
}

void WorldMapCharacter::CrossFade(std::string_view anim) { animator_.CrossFadeInFixedTime(anim, kCrossFadeSeconds); }

void WorldMapCharacter::SetMoveTo(std::vector<Vec3> iList, float iWait) {
  iList.insert(iList.begin(), position_);
  route_ = BuildRoute(iList);
  m_elapsed_decide = 0.0f;
  _wait = iWait;
}

void WorldMapCharacter::SetJumpTo(Vec3 iLandPos, float iDelay) {
  route_.reset();
  _landPos = iLandPos;
  has_land_pos_ = true;
  heading_ = 0.0f;
  jump_ = JumpSteps{iDelay, 0.0f, 0};
}

Vec3 WorldMapCharacter::OnGround(Vec3 p) const {
  if (ground_) {
    if (std::optional<float> h = ground_(p.x, p.z)) p.y = *h;
  } else {
    p.y = 0.0f;
  }
  return p;
}

void WorldMapCharacter::ForceEndPos() {
  m_elapsed_decide = kForceEndTime;
  Vec3 end = position_;
  if (route_) {
    end = route_->PointAt(kForceEndTime);
  } else if (has_land_pos_) {
    end = _landPos;
  }
  end.y = position_.y;
  position_ = OnGround(end);
  SetState(State::Stop);
  heading_ = 0.0f;
}

void WorldMapCharacter::SetStart() {
  ForceEndPos();
  SetState(State::Start);
}

void WorldMapCharacter::Update(float dt) {
  animator_.Update(dt);
  if (jump_) StepJump(dt);
  if (route_) Walk(dt);
}

void WorldMapCharacter::Walk(float dt) {
  _wait -= dt;
  if (_wait > 0.0f) return;
  const RouteInterpolator& route = *route_;
  const Vec3 aim = route.PointAt(MoveSpeed * m_elapsed_decide + TargetOffset * dt);
  const Vec3 toAim = aim - position_;
  const float distance = toAim.Length();
  const float step = MoveSpeed * dt;
  // Within one step of the aim the figure lands on it exactly, which prevents overshooting and a
  // division by zero.
  Vec3 next = distance <= step || distance <= 0.0f ? aim : position_ + toAim * (step / distance);
  next = OnGround(next);
  if (mState != State::Start) {
    float target = 0.0f;
    if (route.distance <= MoveSpeed * m_elapsed_decide) {
      SetState(State::Stop);
    } else {
      SetState(State::Walk);
      const float dx = next.x - position_.x;
      const float dz = next.z - position_.z;
      // Walking towards negative z gives 90 - 90 = 0, facing the camera; walking towards positive
      // x gives -90.
      target = (dx == 0.0f && dz == 0.0f) ? heading_
                                           : std::atan2(-dz, dx) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    }
    heading_ += AngleDelta(heading_, target) * std::clamp(_eulerInterpolate * dt, 0.0f, 1.0f);
  }
  position_ = next;
  m_elapsed_decide += dt;
}

void WorldMapCharacter::StepJump(float dt) {
  JumpSteps& j = *jump_;
  // The phases fall through and pass on the leftover time: with no delay, a single frame of 1 s
  // jumps, hides and lands.
  j.elapsed += dt;
  if (j.phase == 0) {
    if (j.elapsed < j.delay) return;
    j.elapsed -= j.delay;
    j.phase = 1;
    Jump();
  }
  if (j.phase == 1) {
    if (j.elapsed < kJumpSeconds) return;
    j.elapsed -= kJumpSeconds;
    j.phase = 2;
    model_visible_ = false;
  }
  if (j.phase == 2) {
    if (j.elapsed < kHiddenSeconds) return;
    model_visible_ = true;
    position_ = OnGround(_landPos);
    Land();
    // j refers into jump_, so the reset has to come last.
    jump_.reset();
  }
}

}  // namespace alpenglow::world_map
