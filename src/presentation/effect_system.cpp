/*
 * Binds effect creation to a world and makes effect objects from templates found by path.
 * Initialize has to run first: it fills a binding in the world's context with the resources, the
 * kind-to-path table and, where they are missing, the templates. The Create overloads that take a
 * kind look up its path and end in the path overload, which instantiates the template under the
 * stage's effect layer and then places its StageEffect. CreateText does the same and then sets the
 * number. Without a binding, paths come back empty and creation logs an error and returns null.
 */
#include "presentation/effect_system.h"

#include <cmath>
#include <map>
#include <memory>

#include "core/game_context.h"
#include "core/log.h"
#include "data/climb_enums.h"
#include "data/enum_info.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/hazard_painter.h"
#include "presentation/stage.h"
#include "presentation/stage_effect.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::GameObject;
using engine::World;

namespace {

// The world effects are made in, kept by that world's context (contexts made inside see it).
struct EffectBinding {
  World* world = nullptr;
  engine::Resources* resources = nullptr;
  // Filled when the world brings no resources of its own; `resources` then points at this object,
  // so the two must be reset together.
  std::unique_ptr<engine::Resources> own_resources;
  std::map<EffectiveType, std::string> table;
};

// Shutdown empties the binding but leaves it in the context, so a null world has to count as
// unbound too.
EffectBinding* BoundEffects() {
  EffectBinding* b = GameContext::FindAround<EffectBinding>();
  return b != nullptr && b->world != nullptr ? b : nullptr;
}

engine::Resources::TemplateFactory Effect(EffectLook look, Color color, float life) {
  // Captures by value, because the factory is stored and runs long after this call has returned.
  return [=](World& world, GameObject* parent) -> GameObject* {
    GameObject& o = world.CreateObject("Effect", parent);
    o.AddComponent<StageEffect>(look, color, life);
    return &o;
  };
}

engine::Resources::TemplateFactory Number(Color color, int size, float life) {
  return [=](World& world, GameObject* parent) -> GameObject* {
    GameObject& o = world.CreateObject("TextEffect", parent);
    auto& e = o.AddComponent<StageEffect>(EffectLook::Text, color, life);
    // The text starts empty; CreateText sets the real one once the object exists.
    e.SetText("", color, size);
    return &o;
  };
}

// Each hazard family's colour for its ready glow, strike and hit.
Color FamilyColor(HazardFamily f) {
  // Rain and Storm share a colour, as do the four families from Slope to Crag; a family without a
  // case gets the pale default.
  switch (f) {
    case HazardFamily::Shine: return {255, 200, 80, 255};
    case HazardFamily::Blast: return {255, 120, 50, 255};
    case HazardFamily::Dark: return {90, 50, 140, 255};
    case HazardFamily::Aurora: return {110, 240, 180, 255};
    case HazardFamily::Rain:
    case HazardFamily::Storm: return {120, 150, 220, 255};
    case HazardFamily::Slope:
    case HazardFamily::Scree:
    case HazardFamily::Rock:
    case HazardFamily::Crag: return {170, 140, 110, 255};
    default: return {230, 240, 250, 255};
  }
}

// The game-wide parent of effects: the stage's effect layer when there is a stage.
GameObject* EffectParent() { return Stage::Inst() ? Stage::Inst()->effect_root() : nullptr; }

}  // namespace

void EffectSystem::RegisterTemplates(engine::Resources& res) {
  std::string base = EffectPath;
  res.RegisterTemplate(base + "UI_Click", [](World& world, GameObject* parent) -> GameObject* {
    GameObject& o = world.CreateObject("UI_Click", parent);
    // The screen-space flag is what the screen-point Create tests before it puts the effect at raw
    // screen coordinates.
    o.AddComponent<StageEffect>(EffectLook::Ring, Color{255, 255, 255, 230}, 0.35f).SetScreenSpace(true);
    return &o;
  });
  res.RegisterTemplate(base + "Attack", Effect(EffectLook::Burst, {255, 214, 120, 255}, 0.6f));
  res.RegisterTemplate(base + "Heal", Effect(EffectLook::Sparkle, {140, 255, 170, 255}, 1.2f));
  res.RegisterTemplate(base + "Step", Effect(EffectLook::Puff, {200, 190, 170, 255}, 0.6f));
  res.RegisterTemplate(base + "DamageText", Number({255, 110, 80, 255}, 5, 1.0f));
  res.RegisterTemplate(base + "HealText", Number({120, 250, 140, 255}, 5, 1.0f));
  res.RegisterTemplate(base + "HealTextMax", Number({255, 220, 90, 255}, 5, 1.0f));
  // Pop, Info, the auto gear effects and the hazard effects have no entry in Initialize's kind
  // table, so they are created by full path.
  res.RegisterTemplate(base + "Pop", Effect(EffectLook::Pop, {255, 240, 160, 255}, 0.5f));
  res.RegisterTemplate(base + "Info", Effect(EffectLook::Pop, {160, 220, 255, 255}, 0.5f));
  // An auto gear's turn step and its release.
  res.RegisterTemplate(base + "ETF_AutogearTurn", Effect(EffectLook::Ring, {130, 230, 255, 255}, 0.6f));
  res.RegisterTemplate(base + "ETF_AutogearRelease", Effect(EffectLook::Burst, {255, 236, 150, 255}, 0.8f));
  // Every hazard kind's ready glow, strike and hit, named as the hazard records name them.
  for (int i = 0; i < EnumCount<EnemyAttack::Type>(); ++i) {
    // The cast relies on the hazard kinds being numbered from 0 without gaps.
    auto type = static_cast<EnemyAttack::Type>(i);
    std::string name = EnumName(type);
    Color c = FamilyColor(FamilyOf(type));
    // The ready glow is registered with a life of 30, against 1.0 for the strike and 0.5 for the
    // hit.
    res.RegisterTemplate(base + "EFE_" + name + "_Ready", Effect(EffectLook::Glow, c, 30.0f));
    res.RegisterTemplate(base + "EFE_" + name + "_Attack", Effect(EffectLook::Strike, c, 1.0f));
    res.RegisterTemplate(base + "EFE_" + name + "_Hit", Effect(EffectLook::Impact, c, 0.5f));
  }
}

void EffectSystem::Initialize(World& world) {
  EffectBinding& b = world.context().Get<EffectBinding>();
  // Drops what an earlier Initialize left in this context, private resources included, so a
  // repeated call starts with an empty table.
  b = EffectBinding{};
  b.world = &world;
  b.resources = world.services().resources;
  if (!b.resources) {
    b.own_resources = std::make_unique<engine::Resources>();
    b.resources = b.own_resources.get();
  }
  static const std::pair<EffectiveType, const char*> kTable[] = {
      {EffectiveType::Click, "UI_Click"},   {EffectiveType::Attack, "Attack"},     {EffectiveType::Heal, "Heal"},
      {EffectiveType::Step, "Step"},         {EffectiveType::DamageText, "DamageText"},
      {EffectiveType::HealText, "HealText"}, {EffectiveType::HealTextMax, "HealTextMax"},
  };
  for (const auto& [kind, name] : kTable) b.table[kind] = std::string(EffectPath) + name;
  // The attack template stands for the whole set: resources that already have it are not
  // registered again. PathOf reads the binding, so the world and the table must be filled in
  // before this line.
  if (!b.resources->HasTemplate(PathOf(EffectiveType::Attack))) RegisterTemplates(*b.resources);
}

void EffectSystem::Shutdown() {
  if (EffectBinding* b = BoundEffects()) *b = EffectBinding{};
}

bool EffectSystem::IsReady() { return BoundEffects() != nullptr; }

std::string EffectSystem::PathOf(EffectiveType kind) {
  const EffectBinding* b = BoundEffects();
  if (b == nullptr) return std::string();
  auto it = b->table.find(kind);
  return it == b->table.end() ? std::string() : it->second;
}

GameObject* EffectSystem::Create(std::string_view path, Vec3 position, float rotation) {
  EffectBinding* b = BoundEffects();
  if (b == nullptr) {
    Log::Error("effects are not initialised: " + std::string(path));
    return nullptr;
  }
  if (!b->resources->HasTemplate(path)) {
    Log::Error("No effect " + std::string(path));
    return nullptr;
  }
  GameObject* o = b->resources->Instantiate(path, *b->world, EffectParent());
  if (!o) return nullptr;
  // Placement comes after instantiation because a template factory receives just the world and the
  // parent. An object without a StageEffect is returned unplaced.
  if (auto* e = o->GetComponent<StageEffect>()) {
    e->SetPosition(position);
    e->SetRotation(rotation);
  }
  return o;
}

GameObject* EffectSystem::Create(EffectiveType kind) { return Create(PathOf(kind), Vec3{}, 0.0f); }

GameObject* EffectSystem::Create(EffectiveType kind, Vec3 position, float rotation) {
  return Create(PathOf(kind), position, rotation);
}

GameObject* EffectSystem::Create(EffectiveType kind, float screen_x, float screen_y) {
  StageProjection view = Stage::Inst() ? Stage::Inst()->projection() : StageProjection{};
  // The near plane sits just in front of the camera; screen effects keep their screen point.
  float near_z = view.camera.z + 1.0f;
  // Undoes the projection at the near depth. Screen y grows downward, hence the minus: 50 pixels
  // below the centre at a scale of 100 is half a unit under the camera.
  Vec3 p{view.WorldX(screen_x, near_z), view.camera.y - (screen_y - view.center_y) / view.Scale(near_z), near_z};
  GameObject* o = Create(kind, p, 0.0f);
  if (o) {
    // Has to follow Create, which has just placed the effect from the world point.
    if (auto* e = o->GetComponent<StageEffect>(); e && e->screen_space()) o->SetLocalPosition({screen_x, screen_y});
  }
  return o;
}

Vec3 EffectSystem::TextPlace(Vec3 camera, Vec3 position) {
  Vec3 d = position - camera;
  float len = d.Length();
  // A position at the camera has no direction to move along, and dividing by its length would blow
  // up.
  if (len <= 1e-5f) return position;
  // From a camera at (0, 1, -8), a position at (0, 1, 0) is 8 units away and its number goes to
  // (0, 1, -1).
  return position - d * (1.0f / len);
}

GameObject* EffectSystem::CreateText(EffectiveType kind, Vec3 position, std::string_view text) {
  Vec3 camera = Stage::Inst() ? Stage::Inst()->projection().camera : Vec3{0.0f, 1.0f, -8.0f};
  GameObject* o = Create(kind, TextPlace(camera, position), 0.0f);
  if (!o) return nullptr;
  // A kind whose template is no text effect is still created and returned, but the text is
  // dropped.
  if (auto* e = o->GetComponent<StageEffect>(); e && e->text_effect()) {
    e->SetShownText(FloatingNumberText(text));
  }
  return o;
}

}  // namespace alpenglow::presentation
