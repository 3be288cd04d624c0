#include "flow/battle/battle_scene.h"

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/battle/battle_debug_log.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "shell/scene_registry.h"
#include "shell/util.h"

namespace alpenglow {

void BuildBattleScene(engine::World& iWorld, const engine::SceneInfo& /*iScene*/) {
  BuildSceneRoots(iWorld);
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) {
    Log::Error("GameMain: the run state does not exist; the battle cannot start");
    return;
  }
  // Only a window draws the stage (tests may force it); the simulator keeps whatever presentation
  // it set.
  if (FlowWindowViews() && FlowViews().BuildBattleView) {
    FlowViews().BuildBattleView(iWorld, *pd);
  }
  engine::GameObject& driver = iWorld.CreateObject("BattleSequencer");
  driver.SetDrawOrder(500);
  driver.AddComponent<BattleSequencer>(*pd);
  driver.AddComponent<DebugLog>();
}

void InstallBattleScene() { SetSceneBuilder(Util::Scenes::GameMain, BuildBattleScene); }

}  // namespace alpenglow
