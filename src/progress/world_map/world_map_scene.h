#pragma once
// The world map scene (`WorldMap`): the scene roots and the map's driver; in a window also the
// map's picture, which the game installs (the driver runs without it, headless and in tests).
#include <functional>

#include "engine/scene_manager.h"

namespace alpenglow {

void BuildWorldMapScene(engine::World& iWorld, const engine::SceneInfo& iScene);
// Registers the factory for Util::Scenes::WorldMap.
void InstallWorldMapScene();
// What builds the map's picture after the driver exists (none: nothing is drawn).
void SetWorldMapViewBuilder(std::function<void(engine::World&)> iBuilder);

}  // namespace alpenglow
