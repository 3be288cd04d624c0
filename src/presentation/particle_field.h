#pragma once
// The weather of a place: snow, rain, wind streaks, leaves, dust, fireflies, sparks, ash,
// stars, mist, petals, blizzard. Particles live in screen space and wrap around it; those that
// do not follow the camera drift against its movement (parallax). The wind pushes them.
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "presentation/place_look.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

class ParticleField {
 public:
  ParticleField(const ParticleLook& look, uint32_t seed);

  void Update(float dt, const WindLook& wind, float camera_x);
  void Draw(engine::Renderer& r, engine::Color light) const;

  const ParticleLook& look() const { return look_; }
  size_t size() const { return particles_.size(); }
  // Non-looping fields stop spawning after their first pass and fade out.
  bool finished() const { return !look_.loop && age_ > kOneShotSeconds; }
  static constexpr float kOneShotSeconds = 6.0f;

 private:
  // How many particles the quality level moves and draws.
  size_t Shown() const;

  struct Particle {
    engine::Vec2 p;
    engine::Vec2 v;
    float size;
    float phase;
    float depth;  // 0.3 far .. 1.4 near: speed, size and parallax
  };

  ParticleLook look_;
  std::vector<Particle> particles_;
  float age_ = 0.0f;
  float last_camera_x_ = 0.0f;
  bool has_camera_ = false;
};

}  // namespace alpenglow::presentation
