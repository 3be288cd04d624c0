#pragma once
// The music room scene (GameMusic): a camp by the fire, the scene driver, the player and its
// effects, and the interface. Installing it also opens the world map's door to it.
namespace alpenglow {
void InstallMusicRoomScene();
}
