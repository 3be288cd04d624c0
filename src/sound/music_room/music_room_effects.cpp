/*
 * Turns the effect names of a music room record into particle fields and keeps them in one list.
 * Play marks the current effects as stopping and adds those of the new record, so old and new
 * overlap for a while. Update advances the fields and drops the stopping ones whose time has run
 * out, and Draw paints what is left in list order.
 */
#include "sound/music_room/music_room_effects.h"

#include <algorithm>
#include <utility>

#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/game_object.h"
#include "presentation/particle_field.h"

namespace alpenglow {

using presentation::ParticleKind;
using presentation::ParticleLook;

// Defined here, where ParticleField is a complete type, because the header only forward-declares
// it and the list owns fields through unique_ptr.
MusicRoomEffects::MusicRoomEffects() = default;
MusicRoomEffects::~MusicRoomEffects() = default;

std::optional<ParticleLook> MusicRoomEffects::LookOf(const std::string& name, bool camera, bool loop) {
  // The part of a resource name that tells what it shows, in the order the names are tested.
  static const std::pair<const char*, ParticleKind> kWords[] = {
      {"Blizzard", ParticleKind::Blizzard}, {"Spindrift", ParticleKind::WindStreaks}, {"Snow", ParticleKind::Snow},
      {"IceDust", ParticleKind::Snow},      {"Rain", ParticleKind::Rain},             {"Leaves", ParticleKind::Leaves},
      {"Petals", ParticleKind::Petals},     {"Pollen", ParticleKind::Dust},           {"Dust", ParticleKind::Dust},
      {"Ash", ParticleKind::Ash},           {"Smoke", ParticleKind::Mist},            {"Sparks", ParticleKind::Sparks},
      {"Star", ParticleKind::Stars},        {"Aurora", ParticleKind::SunRays},        {"Cloud", ParticleKind::Mist},
      {"Fog", ParticleKind::Mist},          {"Birds", ParticleKind::Birds},           {"Crows", ParticleKind::Birds},
  };
  if (name.empty()) return std::nullopt;
  // The first match wins, so order matters: "IceDust" gives Snow because it stands before "Dust",
  // which it also contains. The search is case-sensitive.
  for (const auto& [word, kind] : kWords) {
    if (name.find(word) == std::string::npos) continue;
    ParticleLook look;
    look.name = name;
    look.kind = kind;
    look.follows_camera = camera;
    look.loop = loop;
    look.density = camera ? 0.6f : 0.8f;
    return look;
  }
  return std::nullopt;
}

size_t MusicRoomEffects::looping() const {
  return static_cast<size_t>(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) { return !e.stopping; }));
}

void MusicRoomEffects::Add(const std::string& name, bool camera, bool loop) {
  std::optional<ParticleLook> look = LookOf(name, camera, loop);
  if (!look) return;
  Effect e;
  // Each field gets its own seed: 7930 for the first, 15849 for the second. The unsigned value
  // simply wraps on overflow.
  e.field = std::make_unique<presentation::ParticleField>(*look, seed_ += 7919);
  effects_.push_back(std::move(e));
}

void MusicRoomEffects::Play(const MstMusicRoomEntity& record) {
  for (Effect& e : effects_) {
    // An effect already stopping keeps its countdown; quick track changes do not extend it.
    if (e.stopping) continue;
    // It stops coming: what is on screen fades out; gone 10 s later.
    ParticleLook look = e.field->look();
    look.loop = false;
    e.field = std::make_unique<presentation::ParticleField>(look, seed_ += 7919);
    e.stopping = true;
    e.left = kRemoveAfter;
  }
  // An empty or unrecognised name adds nothing, so a record may bring fewer than three effects.
  Add(record.CamParticle, true, true);
  Add(record.EnvParticle1, false, true);
  Add(record.EnvParticle2, false, record.Env2Loop);
}

void MusicRoomEffects::Update() {
  const float dt = time().delta;
  for (Effect& e : effects_) {
    e.field->Update(dt, presentation::WindLook{}, 0.0f);
    if (e.stopping) e.left -= dt;
  }
  // Erased after the loop, so the list does not change while it is being walked.
  effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const Effect& e) { return e.stopping && e.left <= 0.0f; }),
                 effects_.end());
}

void MusicRoomEffects::Draw(engine::DrawContext& c) {
  for (const Effect& e : effects_) e.field->Draw(c.renderer, engine::Color{255, 244, 226, 255});
}

}  // namespace alpenglow
