#pragma once
// Installs the builders of the climb's scenes (deal, battle, camp) into the game's scene list.
namespace alpenglow {

void InstallFlowSceneBuilders();

}  // namespace alpenglow
