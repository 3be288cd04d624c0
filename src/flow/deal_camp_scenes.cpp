/*
 * Builds the deal and camp scenes by the same steps: roots first, then the driver with the run
 * state, then the optional view. The builders are registered by scene name and run when the scene
 * is built.
 */
#include "flow/deal_camp_scenes.h"

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "shell/scene_registry.h"

namespace alpenglow {

namespace {

engine::GameObject& Driver(engine::World& w, const char* name) {
  engine::GameObject& o = w.CreateObject(name);
  o.SetDrawOrder(500);
  return o;
}

void BuildDeal(engine::World& w, const engine::SceneInfo&) {
  BuildSceneRoots(w);
  PublicData* pd = PublicData::Inst();
  // The driver takes the run state by reference, so without one the scene is left with its roots
  // alone and an error in the log.
  if (pd == nullptr) {
    Log::Error("GameDeal: the run state does not exist; the deal cannot start");
    return;
  }
  Driver(w, "DealSequence").AddComponent<DealSequence>(*pd);
  // The hook may be empty, and then the deal runs without a picture. It comes after the driver, as
  // BuildDealView expects.
  if (FlowViews().BuildDealView) FlowViews().BuildDealView(w);
}

void BuildCamp(engine::World& w, const engine::SceneInfo&) {
  BuildSceneRoots(w);
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) {
    Log::Error("GameCamp: the run state does not exist; the camp cannot start");
    return;
  }
  Driver(w, "CampSequence").AddComponent<CampSequence>(*pd);
  if (FlowViews().BuildCampView) FlowViews().BuildCampView(w);
}

}  // namespace

void InstallDealCampSceneBuilders() {
  SetSceneBuilder(Util::Scenes::GameDeal, BuildDeal);
  SetSceneBuilder(Util::Scenes::GameCamp, BuildCamp);
}

}  // namespace alpenglow
