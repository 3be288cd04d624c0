/*
 * Simulates and draws one kind of weather or ambient particle over the whole screen. The
 * constructor scatters the full set from a seed, Update moves it by wind, sway and camera parallax
 * and wraps it at the edges, and Draw picks a shape for the kind. Depth ties these together:
 * nearer particles are larger, faster and more opaque. Update and Draw both ask Shown how many to
 * handle, so lower quality or reduced motion uses just the front of the list.
 */
#include "presentation/particle_field.h"

#include <algorithm>
#include <cmath>

#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/stage_quality.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kFieldW = engine::kReferenceWidth;
constexpr float kFieldH = engine::kReferenceHeight;

struct Kind {
  int count;
  Vec2 velocity;  // pixels per second at depth 1
  float size;
  Color color;
};

// The count is for density 1. Velocity and size are base values that the constructor varies with
// depth.
Kind KindOf(ParticleKind k) {
  switch (k) {
    case ParticleKind::Snow: return {190, {-20, 70}, 4.0f, {255, 255, 255, 230}};
    case ParticleKind::Rain: return {320, {-140, 1300}, 2.0f, {170, 190, 220, 150}};
    case ParticleKind::WindStreaks: return {40, {-900, 20}, 1.5f, {240, 246, 250, 90}};
    case ParticleKind::Leaves: return {46, {-70, 60}, 8.0f, {220, 130, 50, 240}};
    case ParticleKind::Dust: return {90, {-15, -6}, 2.5f, {255, 246, 220, 110}};
    case ParticleKind::Fireflies: return {50, {0, -8}, 3.5f, {230, 255, 140, 255}};
    case ParticleKind::Sparks: return {60, {10, -120}, 2.5f, {255, 190, 80, 255}};
    case ParticleKind::Ash: return {140, {-30, 40}, 3.0f, {120, 116, 112, 200}};
    case ParticleKind::Stars: return {70, {0, 0}, 2.0f, {255, 255, 230, 255}};
    case ParticleKind::Mist: return {7, {-25, 0}, 170.0f, {236, 240, 244, 55}};
    case ParticleKind::Petals: return {60, {-60, 55}, 6.0f, {250, 190, 210, 240}};
    case ParticleKind::Blizzard: return {340, {-700, 260}, 3.5f, {250, 252, 255, 220}};
    case ParticleKind::Birds: return {7, {-60, -4}, 9.0f, {50, 50, 60, 230}};
    case ParticleKind::SunRays: return {5, {-6, 0}, 160.0f, {255, 246, 210, 26}};
    case ParticleKind::Lightning: return {1, {0, 0}, 1.0f, {255, 255, 250, 255}};
  }
  // A value outside the enum gets a count of 0 and so an empty field.
  return {0, {0, 0}, 1.0f, {255, 255, 255, 255}};
}

float Rand(uint32_t& s) {
  // Advances the caller's state, so the order of calls decides which number each property
  // receives.
  s = s * 1664525u + 1013904223u;
  return static_cast<float>(s >> 8) / 16777216.0f;
}

}  // namespace

ParticleField::ParticleField(const ParticleLook& look, uint32_t seed) : look_(look) {
  Kind k = KindOf(look.kind);
  // Negative density counts as 0, and a density of 0.5 gives 95 snowflakes.
  int n = static_cast<int>(static_cast<float>(k.count) * std::max(0.0f, look.density));
  particles_.reserve(static_cast<size_t>(n));
  // Setting the lowest bit means seeds 4 and 5 produce the same field.
  uint32_t s = seed | 1u;
  for (int i = 0; i < n; ++i) {
    Particle p;
    // Depth runs from 0.3, far away, to 1.4, close to the viewer.
    p.depth = 0.3f + 1.1f * Rand(s);
    // Braces evaluate from left to right, so x takes its number before y and a seed repeats the
    // same layout.
    p.p = {Rand(s) * kFieldW, Rand(s) * kFieldH};
    p.v = k.velocity * (0.6f + 0.4f * p.depth);
    p.v.x *= 0.7f + 0.6f * Rand(s);
    p.size = k.size * (0.5f + 0.7f * p.depth);
    p.phase = Rand(s) * 6.283f;
    // Mist is placed again in a low band, between y = 500 and 1000, rather than over the whole
    // height.
    if (look.kind == ParticleKind::Mist) p.p.y = 500.0f + Rand(s) * 500.0f;
    particles_.push_back(p);
  }
}

size_t ParticleField::Shown() const {
  // Particles were placed at random, so the first ones are a fair sample of the field. What
  // stands still (stars, mist banks, sun rays) keeps its number under reduced motion.
  const ParticleKind k = look_.kind;
  if (k == ParticleKind::Lightning) return particles_.size();
  const bool still = k == ParticleKind::Stars || k == ParticleKind::Mist || k == ParticleKind::SunRays;
  // Both settings multiply, so they thin the weather together.
  const float share = StageQuality::Now().particles * (still ? 1.0f : WeatherDensityFactor());
  // Rounding up keeps at least one particle for any share above zero: 7 mist banks at 0.5 leave 4.
  // The min covers shares above 1.
  return std::min(particles_.size(), static_cast<size_t>(std::ceil(static_cast<float>(particles_.size()) * share)));
}

void ParticleField::Update(float dt, const WindLook& wind, float camera_x) {
  age_ += dt;
  // age_ has already taken the unscaled step, so sway, twinkle and the one-shot fade keep real
  // time while travel slows down.
  dt *= WeatherSpeedFactor();
  float parallax = 0.0f;
  // The first call has no earlier camera position to compare with, so it gives no jump. After
  // that, a camera move of 0.2 shifts a particle at depth 1 by 30 pixels.
  if (!look_.follows_camera && has_camera_) parallax = (camera_x - last_camera_x_) * 150.0f;
  last_camera_x_ = camera_x;
  has_camera_ = true;
  // Only the horizontal part of the wind pushes: direction -1 with base 1.5 gives -60 pixels a
  // second at depth 1.
  float push = wind.direction.x * wind.base * 40.0f;
  const size_t shown = Shown();
  for (size_t i = 0; i < shown; ++i) {
    Particle& p = particles_[i];
    Vec2 v = p.v;
    v.x += push * p.depth;
    // Sway is added to a copy of the velocity, so p.v keeps its starting value and the swings do
    // not build up.
    switch (look_.kind) {
      case ParticleKind::Snow:
      case ParticleKind::Petals:
      case ParticleKind::Leaves: v.x += 30.0f * std::sin(age_ * 1.3f + p.phase); break;
      case ParticleKind::Fireflies:
      case ParticleKind::Dust:
        v = v + Vec2{18.0f * std::sin(age_ * 0.7f + p.phase), 14.0f * std::cos(age_ * 0.9f + p.phase * 1.3f)};
        break;
      case ParticleKind::Sparks: v.x += 25.0f * std::sin(age_ * 3.0f + p.phase); break;
      default: break;
    }
    p.p += v * dt;
    // The camera shift is a distance already, so it is not multiplied by dt.
    p.p.x -= parallax * p.depth;
    // Wrap around the screen with a margin.
    float m = look_.kind == ParticleKind::Mist ? 300.0f : 40.0f;
    // A particle re-enters at the opposite margin and keeps its overshoot: 41 pixels below the
    // screen becomes 39 above it. Mist has the wider margin because its veils are hundreds of
    // pixels across.
    if (p.p.x < -m) p.p.x += kFieldW + 2.0f * m;
    if (p.p.x > kFieldW + m) p.p.x -= kFieldW + 2.0f * m;
    if (p.p.y > kFieldH + m) p.p.y -= kFieldH + 2.0f * m;
    if (p.p.y < -m) p.p.y += kFieldH + 2.0f * m;
  }
}

void ParticleField::Draw(engine::Renderer& r, Color light) const {
  Kind k = KindOf(look_.kind);
  // A field that does not loop fades over its last 1.5 seconds, and once kOneShotSeconds have
  // passed nothing is drawn.
  float fade = look_.loop ? 1.0f : std::clamp((kOneShotSeconds - age_) / 1.5f, 0.0f, 1.0f);
  if (fade <= 0.0f) return;
  Color base = Lit(k.color, Mix(light, {255, 255, 255, 255}, 0.5f));
  if (look_.kind == ParticleKind::SunRays && !StageQuality::Now().light_shafts) return;
  // Reduced motion: the sky does not flash.
  if (look_.kind == ParticleKind::Lightning && engine::ReducedMotion()) return;
  const size_t shown = Shown();
  for (size_t i = 0; i < shown; ++i) {
    const Particle& p = particles_[i];
    // Distant particles are fainter: the factor is 0.58 at depth 0.3 and reaches 1 at depth 1.
    Color c = base.Faded(fade * std::min(1.0f, 0.4f + 0.6f * p.depth));
    switch (look_.kind) {
      case ParticleKind::Rain:
        // The streak covers 0.02 seconds of the particle's own motion, so rain at 1300 pixels a
        // second falls in lines about 26 tall.
        r.DrawLine(p.p, p.p - p.v * 0.02f, c, p.size);
        break;
      case ParticleKind::WindStreaks: {
        Vec2 d = p.v * 0.12f;
        r.DrawLine(p.p, p.p - d, c, p.size);
        break;
      }
      case ParticleKind::Blizzard:
        r.DrawLine(p.p, p.p - p.v * 0.015f, c, p.size);
        break;
      case ParticleKind::Leaves:
      case ParticleKind::Petals:
        // 57 roughly turns the phase from radians into degrees, and the y term makes the leaf
        // tumble by 0.8 degrees per pixel it falls.
        FillEllipse(r, p.p, p.size, p.size * 0.45f, c, p.phase * 57.0f + p.p.y * 0.8f);
        break;
      case ParticleKind::Fireflies:
      case ParticleKind::Stars: {
        float tw = 0.5f + 0.5f * std::sin(age_ * 3.0f + p.phase * 4.0f);
        r.FillCircle(p.p, p.size * 2.2f, c.Faded(0.25f * tw));
        r.FillCircle(p.p, p.size * (0.6f + 0.4f * tw), c.Faded(tw));
        break;
      }
      case ParticleKind::Birds: {
        // A flapping V, high in the sky.
        float flap = 0.6f * std::sin(age_ * 9.0f + p.phase * 5.0f);
        // Both tips use the same flap, so the wings beat together, up to 0.6 of the size above or
        // below the body.
        engine::Vec2 l = p.p + engine::Vec2{-p.size, -p.size * flap};
        engine::Vec2 rr = p.p + engine::Vec2{p.size, -p.size * flap};
        r.DrawLine(l, p.p, c, 2.5f);
        r.DrawLine(p.p, rr, c, 2.5f);
        break;
      }
      case ParticleKind::SunRays: {
        // Long faint beams slanting down from the upper right.
        engine::Vec2 top{p.p.x + 300.0f, -40.0f};
        // The beam is a point above the screen that widens to the bottom edge. Its width breathes
        // between 80% and 100%, and the particle's y is not used.
        float w = p.size * (0.4f + 0.6f * p.depth) * (0.8f + 0.2f * std::sin(age_ * 0.5f + p.phase));
        r.FillTriangle(top, {p.p.x - w, kFieldH}, {p.p.x + w, kFieldH}, c);
        break;
      }
      case ParticleKind::Lightning: {
        // Now and then the whole sky flashes.
        float cycle = std::fmod(age_ + p.phase, 7.0f);
        // Each 7 second cycle has two flashes, one of 0.08 seconds and a shorter one starting at
        // 0.2. The phase shifts where the cycle begins.
        if (cycle < 0.08f || (cycle > 0.2f && cycle < 0.26f)) r.FillRect(engine::kReferenceScreen, c.Faded(0.35f));
        break;
      }
      case ParticleKind::Mist: {
        // A faint wide veil around a denser core, so the bank has no hard edge.
        float w = p.size * (0.8f + 0.6f * p.depth);
        FillEllipse(r, p.p, w, p.size * 0.22f, c.Faded(0.45f));
        FillEllipse(r, p.p, w * 0.6f, p.size * 0.12f, c.Faded(0.6f));
        break;
      }
      // Snow, dust, sparks and ash are drawn here. A snowflake at depth 0.5 has size 3.4 and
      // becomes a square, while one at depth 1 has 4.8 and stays a circle.
      default:
        // Small flakes are squares: as round on screen, a third of the triangles.
        if (p.size < 3.5f) r.FillRect({p.p.x - p.size, p.p.y - p.size, p.size * 2.0f, p.size * 2.0f}, c);
        else r.FillCircle(p.p, p.size, c);
        break;
    }
  }
}

}  // namespace alpenglow::presentation
