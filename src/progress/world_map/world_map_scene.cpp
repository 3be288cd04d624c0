/*
 * Builds the map scene in a fixed order: the scene roots, then one object carrying the sequence
 * that drives the map, then the picture, if a builder has been set. The builder lives in a
 * function-local static, so it may be set at any time before the scene is built.
 */
#include "progress/world_map/world_map_scene.h"

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_sequence.h"
#include "shell/scene_registry.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

std::function<void(engine::World&)>& ViewBuilder() {
  static std::function<void(engine::World&)> builder;
  return builder;
}

}  // namespace

void BuildWorldMapScene(engine::World& iWorld, const engine::SceneInfo& /*iScene*/) {
  BuildSceneRoots(iWorld);
  PublicData* pd = PublicData::Inst();
  // Without the run state the scene keeps only its roots: no driver and no picture.
  if (pd == nullptr) {
    Log::Error("WorldMap: the run state does not exist; the map cannot open");
    return;
  }
  engine::GameObject& driver = iWorld.CreateObject("WorldMapSequence");
  driver.SetDrawOrder(500);
  driver.AddComponent<WorldMapSequence>(*pd);
  if (ViewBuilder()) ViewBuilder()(iWorld);
}

void InstallWorldMapScene() { SetSceneBuilder(Util::Scenes::WorldMap, BuildWorldMapScene); }

void SetWorldMapViewBuilder(std::function<void(engine::World&)> iBuilder) { ViewBuilder() = std::move(iBuilder); }

}  // namespace alpenglow
