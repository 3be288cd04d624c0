/*
 * Runs the battle scene frame by frame. A place record fills env_ through the setter, and the
 * terrain, ridge textures and weather fields are then rebuilt from it. Update moves the climber
 * first, then whatever follows the climber, then the camera and the weather that depends on it;
 * Draw paints that state from back to front and meters each part. The gears, the bucket and the
 * characters reach the ground height and the random sequence through callbacks that capture the
 * stage. Characters and hazard are optional, so the frame code tests for them before use.
 */
#include "presentation/stage.h"

#include <chrono>

#include "core/log.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "presentation/effect_system.h"
#include "presentation/landscape_painter.h"
#include "presentation/place_catalogue.h"

namespace alpenglow::presentation {

namespace {

// Stars and birds belong to the sky, behind the ridges; the rest falls in front of everything.
bool IsFarWeather(ParticleKind k) { return k == ParticleKind::Stars || k == ParticleKind::Birds; }

}  // namespace

// env_ is declared before setter_, so it is already built when passed here. The callbacks read
// terrain_ when they are called, so a later SetPlace needs no new hooks. The random ones map a
// value onto a..b: 0.5 between 2 and 5 gives 3.5.
Stage::Stage() : setter_(env_) {
  camera_.Interporate = 2.0f;
  bucket_.SetRandom([this](float a, float b) { return a + (b - a) * random_.Value(); });
  bucket_.SetGround([this](float x) { return Ground(x); });
  AutoGear::Hooks h;
  h.effect = [](std::string_view name, Vec3 at) {
    if (EffectSystem::IsReady()) EffectSystem::Create(std::string(EffectSystem::EffectPath) + std::string(name), at);
  };
  h.step = [](Vec3 at) {
    if (EffectSystem::IsReady()) EffectSystem::Create(EffectiveType::Step, at);
  };
  h.ground = [this](float x) { return Ground(x); };
  h.random = [this](float a, float b) { return a + (b - a) * random_.Value(); };
  auto_gears_.SetHooks(std::move(h));
}

Stage::~Stage() = default;

void Stage::Awake() {
  object().SetDrawOrder(kDrawOrder);
  camera_.Start();
}

void Stage::OnDestroy() {
  claim_.Release();
}

// Created on the first call as a child of the stage's own object, then reused.
engine::GameObject* Stage::effect_root() {
  if (!effects_) effects_ = &world().CreateObject("Effects", &object());
  return effects_;
}

// Both failures leave the current place as it was, but only the missing database is logged; an
// unknown label just returns false.
bool Stage::SetPlace(const std::string& label) {
  if (!DB::IsLoaded()) {
    Log::Error("no master data for the place " + label);
    return false;
  }
  const MstMountLocationEntity* r = DB::MountLocation(label);
  if (!r) return false;
  SetPlace(*r);
  return true;
}

bool Stage::SetPlace(const std::string& mountain, int round) {
  return SetPlace(mountain + "_" + std::to_string(round));
}

// Setup must come first, since the terrain and the weather are read from the env_ it fills. The
// ridge layers still show the old outline and have to be invalidated. Existing characters are not
// rebuilt, so SetupCharacters has to follow for their clothes to match the new place.
void Stage::SetPlace(const MstMountLocationEntity& record) {
  setter_.Setup(record);
  terrain_ = env_.terrain ? Terrain(*env_.terrain) : Terrain();
  ridges_.Invalidate();
  RebuildWeather();
}

// Seeds derive from the place, so its weather fields get the same seeds each time. With seed 1 the
// first field present gets 7920 and the next 15839; an empty slot does not advance the seed.
void Stage::RebuildWeather() {
  weather_.clear();
  uint32_t seed = env_.terrain ? env_.terrain->seed : 1u;
  for (const auto* p : {&env_.cam_particle, &env_.env_particle, &env_.env_particle2}) {
    if (*p) weather_.emplace_back(**p, seed += 7919u);
  }
}

// Answers true for every x, because the terrain gives a height everywhere; the bool only serves
// the form the motion hook expects.
bool Stage::GroundRay(float x, float& height) const {
  height = Ground(x);
  return true;
}

// The sound hook keeps a reference to `c`, so the character must stay at its address while its
// motion can call back. Owning it through a unique_ptr ensures that.
void Stage::HookMotion(StageCharacter& c) {
  Player::Hooks h;
  h.random = [this](float a, float b) { return a + (b - a) * random_.Value(); };
  h.ground = [this](float x, float& height) { return GroundRay(x, height); };
  h.step_effect = [](Vec3 p) {
    if (EffectSystem::IsReady()) EffectSystem::Create(EffectiveType::Step, p);
  };
  // Both figures get this hook, but the address test lets only the climber be heard. step_sound_
  // is looked up at each step, so it may be set after the characters are made.
  h.step_sound = [this, &c] {
    if (step_sound_ && &c == climber_.get()) step_sound_();
  };
  c.motion().SetHooks(std::move(h));
}

// Replaces both figures, so pointers taken earlier from Climber() or Companion() are no longer
// valid. When the climber is itself the companion figure, no second one is made even if asked for.
void Stage::SetupCharacters(bool climber_is_companion, bool with_companion) {
  climber_ = std::make_unique<StageCharacter>(climber_is_companion ? StageCharacter::Kind::Companion : StageCharacter::Kind::Climber,
                                              env_.winter);
  HookMotion(*climber_);
  companion_.reset();
  if (with_companion && !climber_is_companion) {
    companion_ = std::make_unique<StageCharacter>(StageCharacter::Kind::Companion, env_.winter);
    HookMotion(*companion_);
  }
}

void Stage::SetStepSound(std::function<void()> f) { step_sound_ = std::move(f); }

// The stage keeps ownership; the returned pointer lasts until the next SetHazard or ClearHazard.
// The hazard is put at its offset at once, because its own Update would only glide there
// gradually.
StageHazard* Stage::SetHazard(EnemyAttack::Type type) {
  hazard_ = std::make_unique<StageHazard>(type);
  if (climber_) hazard_->ForceMove(LandingPos(climber_->position() + Vec3{hazard_->PlayerOffsetX, 0.0f, 0.15f}));
  hazard_->animator().Play("Start");
  return hazard_.get();
}

StageProjection Stage::projection() const {
  StageProjection p;
  p.camera = camera_.position();
  return p;
}

// The camera is framed last because it needs the hazard's final position. Every figure is dropped
// onto the ground at its own x: with x = 0 and the default distance the companion stands at -1.35.
void Stage::PlaceAtStart(float x) {
  Vec3 start = LandingPos({x, 0.0f, 0.0f});
  if (climber_) climber_->ForceMove(start);
  if (companion_) companion_->ForceMove(LandingPos(start - Vec3{companion_->FollowDistance, 0.0f, 0.0f}));
  if (hazard_) hazard_->ForceMove(LandingPos(start + Vec3{hazard_->PlayerOffsetX, 0.0f, 0.15f}));
  bucket_.ForcePlace(LandingPos(start + Vec3{bucket_.FollowOffsetX, 0.0f, -0.3f}));
  if (hazard_) camera_.ForceMove(start, hazard_->position());
  else camera_.ForceMove(start, false);
  camera_.IsWin = false;
  camera_.Interporate = 2.0f;
}

// Without a hazard the stones start 3 units ahead of the climber and 0.8 above its position, and
// without a climber at the origin.
void Stage::ThrowStones(int n, int atk) {
  Vec3 from = hazard_ ? hazard_->Center() : (climber_ ? climber_->position() + Vec3{3.0f, 0.8f, 0.0f} : Vec3{});
  bucket_.Throw(n, from, atk);
}

void Stage::Update() {
  float dt = time().delta;
  time_ += dt;
  setter_.Update(dt);
  // An open modal window freezes the two characters, while the hazard, bucket, camera and weather
  // keep running; the gears are told and decide for themselves.
  bool modal = is_modal_ && is_modal_();
  if (climber_ && !modal) climber_->Update(dt, nullptr);
  // Comes after the climber's update so that the companion follows this frame's position, not the
  // last one.
  if (companion_ && !modal) companion_->Update(dt, climber_.get());
  auto ground = [this](float x) { return Ground(x); };
  if (hazard_ && climber_) hazard_->Update(dt, climber_->position(), ground);
  if (climber_) bucket_.Update(dt, climber_->position());
  if (climber_) auto_gears_.Update(dt, climber_->position(), modal);
  std::optional<Vec3> a, b;
  if (climber_) a = climber_->position();
  // A cleared hazard is left out, so the camera frames the climber alone.
  if (hazard_ && !hazard_->cleared()) b = hazard_->position();
  camera_.Update(dt, a, b);
  for (ParticleField& w : weather_) w.Update(dt, env_.wind, camera_.position().x);
}

const char* StageDrawStats::PartName(int part) {
  // The names must stay in the order of StageDrawStats::Part, which indexes them.
  static constexpr const char* kNames[kParts] = {"sky", "far_weather", "ridges", "ground", "figures", "near_weather", "overlay"};
  return part >= 0 && part < kParts ? kNames[part] : "?";
}

namespace {

// Counts the triangles and our own time of one part of the frame.
class PartMeter {
 public:
  // Clearing the stats here makes them describe one frame only, as Draw builds a new meter each
  // time.
  PartMeter(const engine::Renderer& r, StageDrawStats& stats) : r_(r), stats_(stats) { stats_ = {}; }
  void Begin() {
    tris_ = r_.triangles_so_far();
    t0_ = std::chrono::steady_clock::now();
  }
  // Adds the difference since the last Begin, so each End needs its own Begin; work between an End
  // and the next Begin is not counted.
  void End(StageDrawStats::Part part) {
    stats_.triangles[part] += r_.triangles_so_far() - tris_;
    stats_.micros[part] += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0_).count();
  }

 private:
  const engine::Renderer& r_;
  StageDrawStats& stats_;
  long long tris_ = 0;
  std::chrono::steady_clock::time_point t0_;
};

}  // namespace

void Stage::Draw(engine::DrawContext& context) {
  engine::Renderer& r = context.renderer;
  StageProjection view = projection();
  LandscapeFrame frame{env_, terrain_, view, time_};
  PartMeter m(r, stats_);
  m.Begin();
  PaintSky(r, frame);
  m.End(StageDrawStats::Sky);
  m.Begin();
  for (const ParticleField& w : weather_) {
    if (IsFarWeather(w.look().kind)) w.Draw(r, env_.light().tint);
  }
  m.End(StageDrawStats::FarWeather);
  m.Begin();
  ridges_.Draw(r, frame);
  m.End(StageDrawStats::Ridges);
  m.Begin();
  PaintGround(r, frame);
  m.End(StageDrawStats::Ground);
  m.Begin();
  engine::Color light = env_.light().tint;
  if (env_.camp_fire && climber_) PaintCampFire(r, frame, LandingPos(climber_->position() + Vec3{1.2f, 0.0f, 0.3f}));
  if (hazard_) hazard_->Draw(r, view, light, time_);
  // The machines stand deeper than the bucket: drawn first, so one beside it stays behind it.
  auto_gears_.Draw(r, view, light);
  bucket_.Draw(r, view, light);
  // The companion goes before the climber, so the climber covers it where they overlap.
  if (companion_) companion_->Draw(r, view, light);
  if (climber_) climber_->Draw(r, view, light);
  m.End(StageDrawStats::Figures);
  m.Begin();
  for (const ParticleField& w : weather_) {
    if (!IsFarWeather(w.look().kind)) w.Draw(r, light);
  }
  m.End(StageDrawStats::NearWeather);
  m.Begin();
  PaintOverlay(r, frame);
  m.End(StageDrawStats::Overlay);
}

}  // namespace alpenglow::presentation
