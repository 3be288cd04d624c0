#pragma once
// What a place looks like, as the stage draws it: terrain, sky, light, fog, particles, wind.
// The place setter fills these from a place record; the stage reads them every frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "presentation/vec3.h"

namespace alpenglow::presentation {

struct TerrainLook {
  std::string name;      // the record's Scene
  uint32_t seed = 1;     // shapes of the ridges
  engine::Color ground{96, 112, 72, 255};  // the walked-on slope
  engine::Color near{74, 92, 64, 255};     // first ridge behind
  engine::Color far{120, 138, 160, 255};   // farthest range before fog
  float roughness = 0.5f;  // 0 smooth hills .. 1 jagged crags
  float rise = 0.18f;      // how much the walked slope climbs per unit of x
  bool snowcaps = false;
  bool trees = false;
  bool rocks = false;
  bool snowfield = false;  // the ground itself is snow
};

struct SkyLook {
  std::string name;
  engine::Color top{70, 130, 210, 255};
  engine::Color horizon{190, 215, 235, 255};
  engine::Color sun{255, 246, 220, 255};
  bool stars = false;
  bool sun_visible = true;
  bool aurora = false;
  float clouds = 0.4f;  // 0 clear .. 1 overcast
};

struct LightLook {
  std::string name;  // "" = the scene's own main light
  engine::Color tint{255, 250, 240, 255};  // multiplies terrain and figures
  float sun_angle = 35.0f;                 // degrees above the horizon, drives highlights
};

struct FogLook {
  engine::Color color{200, 214, 228, 255};
  float start = 20.0f;
  float end = 400.0f;
};

enum class ParticleKind { Snow, Rain, WindStreaks, Leaves, Dust, Fireflies, Sparks, Ash, Stars, Mist, Petals, Blizzard, Birds, SunRays, Lightning };

struct ParticleLook {
  std::string name;
  ParticleKind kind = ParticleKind::Dust;
  bool follows_camera = true;  // camera particles stay on screen; environment ones keep world place
  bool loop = true;
  float density = 1.0f;
};

struct WindLook {
  Vec3 direction{1.0f, 0.0f, 0.0f};
  float base = 0.0f;
};

}  // namespace alpenglow::presentation
