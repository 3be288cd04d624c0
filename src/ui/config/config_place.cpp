#include "ui/config/config_place.h"

#include <string>

#include "engine/scene_manager.h"
#include "engine/world.h"
#include "shell/util.h"

namespace alpenglow {

ConfigPlace CurrentConfigPlace() {
  engine::World* w = Util::World();
  const engine::SceneInfo* s = w != nullptr ? w->scenes().active() : nullptr;
  if (s == nullptr) return ConfigPlace::Other;
  const std::string& name = s->name;
  if (name == Util::SceneName(Util::Scenes::Title)) return ConfigPlace::Title;
  if (name == Util::SceneName(Util::Scenes::GameMain)) return ConfigPlace::Battle;
  if (name == Util::SceneName(Util::Scenes::WorldMap)) return ConfigPlace::WorldMap;
  if (name == Util::SceneName(Util::Scenes::GameMusic)) return ConfigPlace::Music;
  return ConfigPlace::Other;
}

ConfigHooks& ConfigHooks::Get() {
  static ConfigHooks hooks;
  return hooks;
}

}  // namespace alpenglow
