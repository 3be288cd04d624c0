/*
 * Applies a place record to the stage environment it was given by reference, which must outlive
 * it. Setup first resets the previous place, then fills in the parts the record enables, so a
 * disabled part stays as Reset left it or, for fog, as the scene had it. Update then advances the
 * sky's rotation from the angle and speed that Setup stored.
 */
#include "presentation/place_setter.h"

#include <algorithm>

#include "core/log.h"
#include "data/db.h"
#include "presentation/place_catalogue.h"

namespace alpenglow::presentation {

MountainLocationSetupper::MountainLocationSetupper(StageEnvironment& environment) : env_(environment) {}

MountainLocationSetupper::~MountainLocationSetupper() {
  Reset();
}

const MstMountLocationEntity* MountainLocationSetupper::GetLocation(const std::string& iMountainLabel, int iRound) {
  if (!DB::IsLoaded()) {
    Log::Error("place lookup without master data: " + iMountainLabel + "_" + std::to_string(iRound));
    return nullptr;
  }
  return DB::MountLocation(iMountainLabel + "_" + std::to_string(iRound));
}

bool MountainLocationSetupper::Setup(const std::string& iMountainLabel, int iRound) {
  const MstMountLocationEntity* record = GetLocation(iMountainLabel, iRound);
  // Returning before the other Setup runs, and so before its Reset, keeps the current place
  // standing when the lookup fails.
  if (!record) return false;
  Setup(*record);
  return true;
}

namespace {

// A name without a look is logged and gives an empty optional, which leaves that particle slot as
// empty as Reset made it.
std::optional<ParticleLook> MakeParticle(const std::string& name, bool follows_camera, bool loop) {
  std::optional<ParticleKind> kind = ParticleFor(name);
  if (!kind) {
    Log::Warning("no particle look for \"" + name + "\"");
    return std::nullopt;
  }
  ParticleLook p;
  p.name = name;
  p.kind = *kind;
  p.follows_camera = follows_camera;
  p.loop = loop;
  return p;
}

}  // namespace

void MountainLocationSetupper::Setup(const MstMountLocationEntity& r) {
  Reset();
  data_ = r;
  env_.winter = r.Winter;
  env_.camp_fire = r.CampFire;

  // A record without a Scene is shaped by its Label instead, so it still gets a seed of its own.
  env_.terrain = TerrainFor(r.Scene.empty() ? r.Label : r.Scene, r.Winter);

  // When skipped, place_light stays empty after Reset and light() falls back to the scene's own.
  if (r.IsEnableLight()) {
    env_.place_light = LightFor(r.Light);
    // A shadow needs a light to hang from.
    env_.shadow = r.IsEnableShadow();
  }

  if (r.IsEnableSky()) {
    env_.sky = SkyFor(r.Sky);
    skyRot_ = r.SkyRotation;
    skyRotSpeed_ = r.SkySpeed;
    env_.sky_rotation = skyRot_;
  } else {
    skyRotSpeed_ = 0.0f;
  }

  if (r.IsEnableFog()) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    env_.fog.color = {static_cast<uint8_t>(std::clamp(r.FogR, 0, 255)), static_cast<uint8_t>(std::clamp(r.FogG, 0, 255)),
                      static_cast<uint8_t>(std::clamp(r.FogB, 0, 255)), 255};
    env_.fog.start = static_cast<float>(r.FogSt);
    env_.fog.end = static_cast<float>(r.FogEd);
  }

  if (env_.has_overlay) env_.overlay_alpha = r.ParaA;

  if (r.IsCamParticle()) env_.cam_particle = MakeParticle(r.CamParticle, true, true);
  if (r.IsEnvParticle()) env_.env_particle = MakeParticle(r.EnvParticle, false, true);
  if (r.IsEnvParticle2()) env_.env_particle2 = MakeParticle(r.EnvParticle2, false, r.Env2Loop);

  // The mountain's key is the first three characters of the label, "ABC" for "ABC_2". The database
  // is checked again because a caller can pass a record directly, without the lookup above.
  if (env_.has_wind_generator && DB::IsLoaded() && r.Label.size() >= 3) {
    if (const MstMountainEntity* m = DB::Mountain(r.Label.substr(0, 3))) {
      env_.wind.direction = {m->WindX, m->WindY, m->WindZ};
      env_.wind.base = m->WindBase;
    }
  }
}

void MountainLocationSetupper::Reset() {
  env_.terrain.reset();
  env_.place_light.reset();
  env_.shadow = false;
  env_.sky.reset();
  env_.cam_particle.reset();
  env_.env_particle.reset();
  env_.env_particle2.reset();
}

void MountainLocationSetupper::Update(float dt) {
  // Reset drops the sky but not the speed, so the sky itself must be tested too. A speed of 2 with
  // dt 0.5 adds one degree.
  if (env_.sky && skyRotSpeed_ != 0.0f) {
    skyRot_ += dt * skyRotSpeed_;
    env_.sky_rotation = skyRot_;
  }
}

}  // namespace alpenglow::presentation
