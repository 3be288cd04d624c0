/*
 * Moves a basket after the climber and simulates the stones thrown at it, crediting each one on
 * arrival. Throw appends to a shared list; Update takes its stones through a bouncing tumble and
 * then a fixed-length arc to the basket's mouth, and removes those that arrive. LandAllNow empties
 * the same list at once. Both routes raise the landed count before they call the landing callback.
 */
#include "presentation/stone_bucket.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/stage_projection.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

float StoneBucket::PowerFactor(int atk) {
  if (atk < 10) return 1.0f;
  if (atk < 20) return 1.05f;
  if (atk < 30) return 1.1f;
  if (atk < 40) return 1.2f;
  return 1.25f;
}

void StoneBucket::Throw(int n, Vec3 from, int atk) {
  n = std::clamp(n, 0, kMaxStones);
  float power = PowerFactor(atk);
  stones_.reserve(stones_.size() + static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // A random point of the unit disc for x and z, 1.5 up.
    float a = Rand(0.0f, 6.2831853f), rr = std::sqrt(Rand(0.0f, 1.0f));
    // The square root in rr spreads points evenly over the disc instead of crowding its centre.
    // The fixed 1.5 in y also keeps the length divided by below from being zero.
    Vec3 dir{std::cos(a) * rr, 1.5f, std::sin(a) * rr * 0.3f};
    dir = dir * (1.0f / dir.Length());
    Stone s;
    s.p = from + dir * Rand(0.1f, 0.4f);
    s.v = dir * (Rand(2.5f, 4.0f) * power);
    s.spin = Rand(-720.0f, 720.0f);
    s.jump_at = Rand(0.5f, 1.1f);
    s.arc_height = Rand(0.5f, 1.25f);
    s.size = Rand(0.04f, 0.08f);
    stones_.push_back(s);
  }
}

int StoneBucket::LandAllNow() {
  int n = static_cast<int>(stones_.size());
  // Emptied before the callbacks run, so stones thrown from inside a callback stay in flight and
  // are not credited here.
  stones_.clear();
  for (int i = 0; i < n; ++i) {
    ++landed_;
    if (on_land_) on_land_();
  }
  return n;
}

void StoneBucket::Update(float dt, Vec3 climber) {
  // The bucket trails the climber on the ground.
  float goal = climber.x + FollowOffsetX;
  // The clamp stops a long frame from overshooting: at rate 3, a dt of 0.5 would otherwise move
  // 1.5 times the gap.
  position_.x += (goal - position_.x) * std::clamp(FollowRate * dt, 0.0f, 1.0f);
  position_.z = climber.z - 0.3f;
  position_.y = GroundAt(position_.x);

  Vec3 mouth = position_ + Vec3{0.0f, 0.32f, 0.0f};
  int landedNow = 0;
  for (size_t i = 0; i < stones_.size();) {
    Stone& s = stones_[i];
    s.age += dt;
    s.angle += s.spin * dt;
    if (s.age < s.jump_at) {
      // Tumbling and bouncing under gravity.
      s.v.y -= 9.8f * dt;
      s.p = s.p + s.v * dt;
      float g = GroundAt(s.p.x);
      if (s.p.y < g) {
        s.p.y = g;
        s.v.y = -s.v.y * Rand(0.3f, 0.6f);
        s.v.x *= 0.7f;
        s.spin *= 0.6f;
      }
      ++i;
      continue;
    }
    // A negative arc_started means the arc has not begun; the first frame past jump_at fixes its
    // starting point.
    if (s.arc_started < 0.0f) {
      s.arc_started = s.age;
      s.arc_from = s.p;
    }
    float t = (s.age - s.arc_started) / kArcSeconds;
    if (t >= 1.0f) {
      // The last stone fills the gap, so i stays put and that stone is handled next.
      stones_[i] = stones_.back();
      stones_.pop_back();
      ++landedNow;
      continue;
    }
    Vec3 line = Lerp(s.arc_from, mouth, t);
    // A parabola that is zero at both ends and reaches arc_height at t = 0.5.
    float lift = 4.0f * t * (1.0f - t) * s.arc_height;
    s.p = line + Vec3{0.0f, lift, 0.0f};
    ++i;
  }
  // Callbacks wait until the loop is over, because a Throw from one of them could reallocate the
  // list while s still refers into it.
  for (int k = 0; k < landedNow; ++k) {
    ++landed_;
    if (on_land_) on_land_();
  }
}

void StoneBucket::Draw(engine::Renderer& r, const StageProjection& view, Color light) const {
  float s = view.Scale(position_.z);
  Vec2 b = view.ToScreen(position_);
  // A woven basket with a heap that grows with the round's stones.
  Color wood = Lit({150, 104, 60, 255}, light), band = Lit({110, 74, 40, 255}, light);
  // Grows with the square root of the count and stops at 100 stones, where 0.02 + 0.012 * 10
  // reaches 0.14.
  float heap = std::min(0.14f, 0.02f + 0.004f * std::sqrt(static_cast<float>(landed_)) * 3.0f);
  FillEllipse(r, b + Vec2{0, -0.31f * s}, 0.24f * s, (0.05f + heap) * s, Lit({128, 122, 116, 255}, light));
  r.FillPolygon({b + Vec2{-0.26f * s, -0.32f * s}, b + Vec2{0.26f * s, -0.32f * s}, b + Vec2{0.19f * s, 0.0f},
                 b + Vec2{-0.19f * s, 0.0f}},
                wood);
  r.DrawLine(b + Vec2{-0.24f * s, -0.2f * s}, b + Vec2{0.24f * s, -0.2f * s}, band, 0.035f * s);
  r.DrawLine(b + Vec2{-0.21f * s, -0.09f * s}, b + Vec2{0.21f * s, -0.09f * s}, band, 0.035f * s);
  FillEllipse(r, b + Vec2{0, -0.32f * s}, 0.26f * s, 0.05f * s, band);

  Color stone = Lit({170, 164, 156, 255}, light);
  for (const Stone& st : stones_) {
    Vec2 p = view.ToScreen(st.p);
    float k = view.Scale(st.p.z) * st.size;
    FillEllipse(r, p, k, k * 0.75f, stone, st.angle);
  }
}

}  // namespace alpenglow::presentation
