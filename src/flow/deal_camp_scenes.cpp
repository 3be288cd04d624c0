#include "flow/deal_camp_scenes.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/camp/camp_sequence.h"
#include "flow/deal/deal_sequence.h"
#include "flow/flow_views.h"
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
  Driver(w, "DealSequence").AddComponent<DealSequence>();
  if (FlowViews().BuildDealView) FlowViews().BuildDealView(w);
}

void BuildCamp(engine::World& w, const engine::SceneInfo&) {
  BuildSceneRoots(w);
  Driver(w, "CampSequence").AddComponent<CampSequence>();
  if (FlowViews().BuildCampView) FlowViews().BuildCampView(w);
}

}  // namespace

void InstallDealCampSceneBuilders() {
  SetSceneBuilder(Util::Scenes::GameDeal, BuildDeal);
  SetSceneBuilder(Util::Scenes::GameCamp, BuildCamp);
}

}  // namespace alpenglow
