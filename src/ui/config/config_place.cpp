/*
 * Tells where the settings window is opened by comparing the active scene's name with the scene
 * list, and reaches the hooks through a game context.
 */
#include "ui/config/config_place.h"

#include <string>

#include "core/game_context.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "shell/util.h"

namespace alpenglow {

ConfigPlace CurrentConfigPlace() {
  engine::World* w = Util::World();
  const engine::SceneInfo* s = w != nullptr ? w->scenes().active() : nullptr;
  // Without a world or an active scene the answer is Other, as for a scene not named below.
  if (s == nullptr) return ConfigPlace::Other;
  const std::string& name = s->name;
  if (name == Util::SceneName(Util::Scenes::Title)) return ConfigPlace::Title;
  if (name == Util::SceneName(Util::Scenes::GameMain)) return ConfigPlace::Battle;
  if (name == Util::SceneName(Util::Scenes::WorldMap)) return ConfigPlace::WorldMap;
  if (name == Util::SceneName(Util::Scenes::GameMusic)) return ConfigPlace::Music;
  return ConfigPlace::Other;
}

ConfigHooks& ConfigHooks::Get() { return Of(GameContext::Current()); }
ConfigHooks& ConfigHooks::Of(GameContext& context) { return context.Get<ConfigHooks>(); }

}  // namespace alpenglow
