/*
 * Sets up a world in which climbs can be played without the rest of the game, and resets it
 * between climbs. The constructor binds the process-wide helpers to the world, registers the
 * scenes and adds the run state; Restart repeats the binding and the run state but keeps the scene
 * list. Because the binding is shared by the process, a second SimWorld would take it over from
 * the first.
 */
#include "sim/sim_world.h"

#include "core/log.h"
#include "engine/game_object.h"
#include "flow/flow_scenes.h"
#include "presentation/effect_system.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_scene.h"
#include "shell/scene_registry.h"
#include "shell/util.h"

namespace alpenglow {

SimWorld::SimWorld(const std::string& iDataFolder, Scenes iScenes) : world_(std::make_unique<engine::World>()) {
  // The bots answer through the windows' choices; no window needs its pointer widgets here.
  world_->SetChoicesOnly(true);
  Bind(iDataFolder);
  InstallFlowSceneBuilders();
  const bool withMap = iScenes == Scenes::WithMap;
  if (withMap) InstallWorldMapScene();
  auto& scenes = world_->scenes();
  auto reg = [&scenes](Util::Scenes s, engine::SceneManager::Factory f) {
    const std::string name = Util::SceneName(s);
    // Registered at its enum value, which is what lets SceneIndex be compared with a Util::Scenes
    // value.
    scenes.RegisterAt(static_cast<int>(s), name, "Scenes/" + name, std::move(f));
  };
  const engine::SceneManager::Factory empty = [](engine::World& w, const engine::SceneInfo&) { BuildSceneRoots(w); };
  for (Util::Scenes s : {Util::Scenes::GameDeal, Util::Scenes::GameMain, Util::Scenes::GameCamp}) {
    // A scene without a builder falls back to the empty one, which makes only the scene roots.
    engine::SceneManager::Factory f = SceneBuilder(s);
    reg(s, f ? f : empty);
  }
  reg(Util::Scenes::Title, empty);
  auto own = [&](Util::Scenes s) {
    engine::SceneManager::Factory f = withMap ? SceneBuilder(s) : nullptr;
    reg(s, f ? f : empty);
  };
  own(Util::Scenes::WorldMap);
  // Counts through the enum, so the endings have to stay consecutive from Ending00 to Ending34.
  for (int i = static_cast<int>(Util::Scenes::Ending00); i <= static_cast<int>(Util::Scenes::Ending34); ++i) {
    own(static_cast<Util::Scenes>(i));
  }
  if (withMap) {
    for (Util::Scenes s : {Util::Scenes::GameStaffRoll, Util::Scenes::AllCleared, Util::Scenes::FriendEntry,
                           Util::Scenes::GrandEnding, Util::Scenes::GameEnding}) {
      reg(s, empty);
    }
  }
  AddRunState();
}

void SimWorld::Bind(const std::string& iDataFolder) {
  Util::Bind(world_.get());
  PublicData::SetDataFolder(iDataFolder);
  ConfigSystem::SetScreenApplier(nullptr);
}

// Clear destroys this object with the rest, so Restart has to add it again before pd() is used.
void SimWorld::AddRunState() {
  engine::GameObject& pd = world_->CreateObject("PublicData");
  world_->MarkPersistent(&pd);
  pd.AddComponent<PublicData>();
}

void SimWorld::Clear() {
  // In the order the destructor takes them.
  world_->Clear();
  presentation::EffectSystem::Shutdown();
  context_.Clear();
}

void SimWorld::Restart(const std::string& iDataFolder) {
  Clear();
  Bind(iDataFolder);
  AddRunState();
}

SimWorld::~SimWorld() {
  // The world's objects go first, while the helpers they use still answer.
  world_.reset();
  Util::Bind(nullptr);
  // A window's views bind the effects to this world; the next world binds its own.
  presentation::EffectSystem::Shutdown();
}

PublicData& SimWorld::pd() { return *PublicData::Inst(); }

const std::string& SimWorld::Scene() const {
  // A static string, so that the returned reference stays valid when no scene is active.
  static const std::string kNone;
  const engine::SceneInfo* s = world_->scenes().active();
  return s != nullptr ? s->name : kNone;
}

int SimWorld::SceneIndex() const {
  const engine::SceneInfo* s = world_->scenes().active();
  return s != nullptr ? s->list_index : -1;
}

bool SimWorld::LoadNow(const std::string& iName) { return world_->scenes().LoadNow(iName); }

}  // namespace alpenglow
