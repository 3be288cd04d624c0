#pragma once
// The battle's 2.5D side view: the place (terrain, sky, light, fog, weather, overlay), the
// climber and the companion, the hazard, the stone bucket and the camera, drawn by our own code
// behind the interface. One per scene; `Stage::Inst()` is the first one alive.
//
//   auto& stage = world.CreateObject("Stage").AddComponent<Stage>();
//   stage.SetPlace("A03_2");                       // a place record by label
//   stage.SetupCharacters(/*climber_is_companion=*/false, /*with_companion=*/true);
//   stage.PlaceAtStart();                          // climber on the ground, camera framing
//   stage.Climber()->Move(Player::MoveType::Walk);
//   EffectSystem::CreateText(EffectiveType::DamageText, stage.Climber()->Center(), "12");
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/random.h"
#include "data/climb_enums.h"
#include "data/records.h"
#include "engine/component.h"
#include "presentation/auto_gear_manager.h"
#include "presentation/game_camera.h"
#include "presentation/particle_field.h"
#include "presentation/place_setter.h"
#include "presentation/ridge_cache.h"
#include "presentation/stage_character.h"
#include "presentation/stage_hazard.h"
#include "presentation/stage_projection.h"
#include "presentation/stone_bucket.h"
#include "presentation/terrain.h"

namespace alpenglow::presentation {

// What the last drawn frame cost, part by part: triangles handed to the renderer and the
// microseconds our own code spent building them (the device's work is not in these).
struct StageDrawStats {
  enum Part { Sky, FarWeather, Ridges, Ground, Figures, NearWeather, Overlay, kParts };
  long long triangles[kParts] = {};
  double micros[kParts] = {};
  static const char* PartName(int part);
};

class Stage : public engine::Component {
 public:
  // Roots with this draw order sit under the interface.
  static constexpr int kDrawOrder = -1000;

  Stage();
  ~Stage() override;
  static Stage* Inst() { return ContextClaim<Stage>::Current(); }

  // The place. Labels are "{mountain}_{round}"; false (nothing changes) without such a record.
  bool SetPlace(const std::string& label);
  bool SetPlace(const std::string& mountain, int round);
  void SetPlace(const MstMountLocationEntity& record);
  const StageEnvironment& environment() const { return env_; }
  StageEnvironment& environment() { return env_; }
  MountainLocationSetupper& place_setter() { return setter_; }
  const Terrain& terrain() const { return terrain_; }

  // "Ground": the walked-on height at x; and the ray form (false where there is no ground).
  float Ground(float x) const { return terrain_.Ground(x); }
  bool GroundRay(float x, float& height) const;
  // The point on the ground below a position.
  Vec3 LandingPos(Vec3 p) const { return {p.x, Ground(p.x), p.z}; }

  // Characters: the climber always, the companion when asked for. Winter clothes follow the place.
  void SetupCharacters(bool climber_is_companion, bool with_companion);
  StageCharacter* Climber() { return climber_.get(); }
  StageCharacter* Companion() { return companion_.get(); }
  // The hazard of the round (one at a time).
  StageHazard* SetHazard(EnemyAttack::Type type);
  StageHazard* Hazard() { return hazard_.get(); }
  void ClearHazard() { hazard_.reset(); }
  StoneBucket& Bucket() { return bucket_; }
  // The built auto gears that follow the climber.
  AutoGearManager& AutoGears() { return auto_gears_; }
  GameCamera& Camera() { return camera_; }
  StageProjection projection() const;

  // Puts everyone at the round's start point (x on the ground) and frames them at once.
  void PlaceAtStart(float x = 0.0f);
  // Throws the stones of one exchange from the hazard into the bucket.
  void ThrowStones(int n, int atk);
  // While this answers true (a modal window is open) the figures neither move nor animate.
  void SetModalCheck(std::function<bool()> is_modal) { is_modal_ = std::move(is_modal); }
  // Plays the footstep sound ("StepDirt") of the climber's forward moves.
  void SetStepSound(std::function<void()> f);
  // Called once per landed stone (the driver adds it to its pool and plays the sound).
  void SetOnStoneLanded(std::function<void()> f) { bucket_.SetOnLand(std::move(f)); }

  // The parent of effects, so they are drawn over the stage.
  engine::GameObject* effect_root();
  Random& random() { return random_; }
  float stage_time() const { return time_; }
  const StageDrawStats& draw_stats() const { return stats_; }
  const RidgeCache& ridge_cache() const { return ridges_; }
  RidgeCache& ridge_cache() { return ridges_; }

  void Update() override;
  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RebuildWeather();
  void HookMotion(StageCharacter& c);

  StageEnvironment env_;
  MountainLocationSetupper setter_;
  Terrain terrain_;
  RidgeCache ridges_;
  GameCamera camera_;
  std::vector<ParticleField> weather_;
  std::unique_ptr<StageCharacter> climber_;
  std::unique_ptr<StageCharacter> companion_;
  std::unique_ptr<StageHazard> hazard_;
  StoneBucket bucket_;
  AutoGearManager auto_gears_;
  Random random_{0xA1FE};
  engine::GameObject* effects_ = nullptr;
  std::function<void()> step_sound_;
  std::function<bool()> is_modal_;
  float time_ = 0.0f;
  StageDrawStats stats_;
  ContextClaim<Stage> claim_{*this};  // last: claimed once the rest is made
};

}  // namespace alpenglow::presentation
