#pragma once
// Registers every scene of the game at its list position, and builds the persistent objects.
namespace alpenglow {

class PublicData;

namespace engine {
class World;
}

// Every scene of `Util::Scenes`, by position, name and path "Scenes/<Name>".
void RegisterGameScenes(engine::World& world);
// The run state, the save notice and the save toast, before the first scene. Returns the run
// state (the world's live one: a second one made into the same world removes itself).
PublicData* CreatePersistentObjects(engine::World& world);

}  // namespace alpenglow
