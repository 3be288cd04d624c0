#pragma once
// Builders of scenes that live in higher layers (the climb's scenes): installed before the scene
// list is registered; a scene without a builder is a placeholder showing its name.
#include "engine/scene_manager.h"
#include "shell/util.h"

namespace alpenglow {

void SetSceneBuilder(Util::Scenes iScene, engine::SceneManager::Factory iFactory);
// The installed builder, or an empty function.
engine::SceneManager::Factory SceneBuilder(Util::Scenes iScene);
// Every scene's interface root ("UIRoot") and modal root ("ModalRoot"), as scenes build them.
void BuildSceneRoots(engine::World& world);

}  // namespace alpenglow
