#pragma once
// Registers every scene of the game at its list position, and builds the persistent objects.
namespace alpenglow {

namespace engine {
class World;
}

// Every scene of `Util::Scenes`, by position, name and path "Scenes/<Name>".
void RegisterGameScenes(engine::World& world);
// The run state, the save notice and the save toast, before the first scene.
void CreatePersistentObjects(engine::World& world);

}  // namespace alpenglow
