#include "flow/flow_scenes.h"

#include "flow/battle/battle_scene.h"
#include "flow/deal_camp_scenes.h"
#include "flow/ending/ending_sequence.h"
#include "shell/scene_registry.h"

namespace alpenglow {

void InstallFlowSceneBuilders() {
  // The deal, battle and camp drivers register their scenes here with SetSceneBuilder.
  InstallDealCampSceneBuilders();
  InstallBattleScene();
  InstallEndingScenes();
}

}  // namespace alpenglow
