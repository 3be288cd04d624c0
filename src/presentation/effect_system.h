#pragma once
// The one place that creates effects. Kinds map to templates under "Effects/Prefabs/"; any
// other effect is created by its full template path. Templates are our own drawn effects,
// registered with the world's resources by Initialize.
#include <string>
#include <string_view>

#include "data/enum_decls.h"
#include "engine/resources.h"
#include "presentation/vec3.h"

namespace alpenglow::engine {
class GameObject;
class World;
}  // namespace alpenglow::engine

namespace alpenglow::presentation {

class EffectSystem {
 public:
  static constexpr const char* EffectPath = "Effects/Prefabs/";

  // Builds the kind table and registers our effect templates with the world's resources (or a
  // private set when the world has none). Effects are created in this world from then on: the
  // binding is kept by the world's context, seen by the contexts made inside it.
  static void Initialize(engine::World& world);
  // Unbinds the newest bound world.
  static void Shutdown();
  static bool IsReady();

  // The template path of a kind ("Effects/Prefabs/Attack").
  static std::string PathOf(EffectiveType kind);

  static engine::GameObject* Create(EffectiveType kind);
  static engine::GameObject* Create(EffectiveType kind, Vec3 position, float rotation = 0.0f);
  static engine::GameObject* Create(std::string_view path, Vec3 position, float rotation = 0.0f);
  // At a screen point (reference layout): on the camera's near plane.
  static engine::GameObject* Create(EffectiveType kind, float screen_x, float screen_y);
  // A floating number one unit toward the camera from the position.
  static engine::GameObject* CreateText(EffectiveType kind, Vec3 position, std::string_view text);

  // Where a floating number for `position` is placed, seen from `camera`.
  static Vec3 TextPlace(Vec3 camera, Vec3 position);

 private:
  static void RegisterTemplates(engine::Resources& resources);
};

}  // namespace alpenglow::presentation
