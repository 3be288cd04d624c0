// The weather under the reduced-motion setting: fewer particles that fall slower, and no flash.
#include <gtest/gtest.h>

#include "core/game_context.h"
#include "engine/headless_render_backend.h"
#include "engine/quality.h"
#include "engine/renderer.h"
#include "presentation/particle_field.h"

namespace alpenglow::presentation {
namespace {

// The setting in a context of its own, so it goes with the guard.
struct ReducedMotionGuard {
  explicit ReducedMotionGuard(bool on) { engine::SetReducedMotion(on); }
  GameContext context;
  ReducedMotionGuard(const ReducedMotionGuard&) = delete;
};

// Vertices the field draws after `seconds` of weather.
long long VerticesDrawn(ParticleKind kind, float seconds) {
  engine::HeadlessRenderBackend backend;
  engine::Renderer renderer(backend);
  ParticleLook look;
  look.kind = kind;
  ParticleField field(look, 7);
  field.Update(seconds, WindLook{}, 0.0f);
  backend.ResetCounters();
  renderer.BeginFrame();
  field.Draw(renderer, engine::Color::White());
  renderer.EndFrame();
  return backend.counters().vertices;
}

TEST(ReducedMotionWeather, RainSnowAndBlizzardDrawFewerParticlesStarsAndMistKeepTheirs) {
  for (ParticleKind kind : {ParticleKind::Rain, ParticleKind::Snow, ParticleKind::Blizzard, ParticleKind::Stars,
                            ParticleKind::Mist}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const long long normal = VerticesDrawn(kind, 0.5f);
    long long gentle = 0;
    {
      ReducedMotionGuard reduced(true);
      gentle = VerticesDrawn(kind, 0.5f);
    }
    ASSERT_GT(normal, 0);
    const bool still = kind == ParticleKind::Stars || kind == ParticleKind::Mist;
    if (still) {
      EXPECT_EQ(gentle, normal);
    } else {
      EXPECT_GT(gentle, 0);
      EXPECT_LE(gentle * 10, normal * 6) << "about half of " << normal;
    }
  }
}

TEST(ReducedMotionWeather, TheSkyNeverFlashes) {
  // A flash comes every few seconds: look at every 1/60 s of ten.
  auto flashes = [] {
    engine::HeadlessRenderBackend backend;
    engine::Renderer renderer(backend);
    ParticleLook look;
    look.kind = ParticleKind::Lightning;
    ParticleField field(look, 3);
    int frames = 0;
    for (int i = 0; i < 600; ++i) {
      field.Update(1.0f / 60.0f, WindLook{}, 0.0f);
      backend.ResetCounters();
      renderer.BeginFrame();
      field.Draw(renderer, engine::Color::White());
      renderer.EndFrame();
      frames += backend.counters().vertices > 0;
    }
    return frames;
  };
  EXPECT_GT(flashes(), 0);
  ReducedMotionGuard reduced(true);
  EXPECT_EQ(flashes(), 0);
}

}  // namespace
}  // namespace alpenglow::presentation
