#pragma once
// Installs the builders of the deal scene (GameDeal) and the camp scene (GameCamp): each builds
// the scene's interface and modal roots and its driver, which reads the run state.
namespace alpenglow {

void InstallDealCampSceneBuilders();

}  // namespace alpenglow
