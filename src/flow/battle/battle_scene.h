#pragma once
// The battle scene (`GameMain`): the interface and modal roots, and the battle's driver over the
// run state's climb.
#include "engine/scene_manager.h"

namespace alpenglow {

class BattleSequencer;

// Builds the scene's objects into the world (the scene factory).
void BuildBattleScene(engine::World& iWorld, const engine::SceneInfo& iScene);
// Registers the factory for Util::Scenes::GameMain.
void InstallBattleScene();

}  // namespace alpenglow
