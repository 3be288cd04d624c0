#pragma once
// Builds a place from one place record into the stage's environment and tears the previous one
// down: terrain, light (and its shadow), sky with its turning, fog, the screen overlay, the
// camera and environment particles, and the mountain's wind.
#include <optional>
#include <string>

#include "core/game_context.h"
#include "data/records.h"
#include "presentation/place_look.h"

namespace alpenglow::presentation {

// The scene state a place changes. Fog and the main light belong to the scene: a place
// without them keeps what was there.
struct StageEnvironment {
  std::optional<TerrainLook> terrain;
  LightLook scene_light;                 // the scene's own main light
  std::optional<LightLook> place_light;  // replaces the main light while set
  bool shadow = false;
  std::optional<SkyLook> sky;
  float sky_rotation = 0.0f;  // degrees
  FogLook fog;
  bool has_overlay = true;
  float overlay_alpha = 0.0f;
  std::optional<ParticleLook> cam_particle;
  std::optional<ParticleLook> env_particle;
  std::optional<ParticleLook> env_particle2;
  bool has_wind_generator = true;
  WindLook wind;
  bool camp_fire = false;
  bool winter = false;

  const LightLook& light() const { return place_light ? *place_light : scene_light; }
};

class MountainLocationSetupper {
 public:
  explicit MountainLocationSetupper(StageEnvironment& environment);
  ~MountainLocationSetupper();
  MountainLocationSetupper(const MountainLocationSetupper&) = delete;
  MountainLocationSetupper& operator=(const MountainLocationSetupper&) = delete;

  static MountainLocationSetupper* Inst() { return ContextClaim<MountainLocationSetupper>::Current(); }
  // The record labelled "{mountain}_{round}", or null (the lookup logs the label).
  static const MstMountLocationEntity* GetLocation(const std::string& iMountainLabel, int iRound);

  // False (nothing changed) when there is no record for the label.
  bool Setup(const std::string& iMountainLabel, int iRound);
  void Setup(const MstMountLocationEntity& record);
  // Removes what the last Setup created (terrain, light, shadow, sky, particles).
  void Reset();
  // Turns the sky.
  void Update(float dt);

  const MstMountLocationEntity* data() const { return data_ ? &*data_ : nullptr; }
  float skyRotSpeed() const { return skyRotSpeed_; }

 private:
  StageEnvironment& env_;
  std::optional<MstMountLocationEntity> data_;
  float skyRot_ = 0.0f;
  float skyRotSpeed_ = 0.0f;
  ContextClaim<MountainLocationSetupper> claim_{*this};  // last: claimed once the rest is made
};

}  // namespace alpenglow::presentation
