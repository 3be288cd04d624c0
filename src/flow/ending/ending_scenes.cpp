// The scenes after a summit, each a driver on the scene's roots, with its picture where the
// views are installed.
#include <string>

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "flow/ending/all_clear_sequence.h"
#include "flow/ending/ending_sequence.h"
#include "flow/ending/friend_entry_sequence.h"
#include "flow/ending/grand_ending_sequence.h"
#include "flow/ending/staff_roll_sequence.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "shell/scene_registry.h"
#include "shell/util.h"

namespace alpenglow {
namespace {

// The driver, made with the run state; without one (logged) the scene stays empty.
template <typename Driver>
Driver* AddDriver(engine::World& w, const char* name) {
  // The roots are built before the run state is checked, so a scene that cannot play still has
  // them.
  BuildSceneRoots(w);
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) {
    Log::Error(std::string(name) + ": the run state does not exist; the scene cannot play");
    return nullptr;
  }
  engine::GameObject& o = w.CreateObject(name);
  o.SetDrawOrder(500);
  // The null check above has to come first, as the driver takes the run state by reference.
  return &o.AddComponent<Driver>(*pd);
}

// One builder serves the whole range of summit scenes; EndingSequence reads the mountain from the
// run state to choose its music and timing.
void BuildEnding(engine::World& w, const engine::SceneInfo&) {
  // Without a driver the view is skipped as well, so no picture stands there with nothing to lead
  // on from it.
  if (AddDriver<EndingSequence>(w, "EndingSequence") == nullptr) return;
  if (FlowViews().BuildEndingView) FlowViews().BuildEndingView(w);
}

void BuildStaffRoll(engine::World& w, const engine::SceneInfo&) {
  if (AddDriver<StaffRollSequence>(w, "StaffRollSequence") == nullptr) return;
  if (FlowViews().BuildStaffRollView) FlowViews().BuildStaffRollView(w);
}

// Shared by three end screens, told apart by iScreen. With no view builder installed nothing is
// added, and the driver still runs the scene.
void EndScreenView(engine::World& w, EndScreen iScreen) {
  if (FlowViews().BuildEndScreenView) FlowViews().BuildEndScreenView(w, iScreen);
}

void BuildAllCleared(engine::World& w, const engine::SceneInfo&) {
  if (AddDriver<AllClearSequence>(w, "AllClearSequence") == nullptr) return;
  EndScreenView(w, EndScreen::AllClear);
}
void BuildGrandEnding(engine::World& w, const engine::SceneInfo&) {
  if (AddDriver<GrandEndingSequence>(w, "GrandEndingSequence") == nullptr) return;
  EndScreenView(w, EndScreen::GrandEnding);
}
void BuildFriendEntry(engine::World& w, const engine::SceneInfo&) {
  if (AddDriver<FriendEntrySequence>(w, "FriendEntrySequence") == nullptr) return;
  EndScreenView(w, EndScreen::FriendEntry);
}

}  // namespace

void InstallEndingScenes() {
  // Both ends are included and each value between them gets the same builder, so the enum must
  // keep the ending scenes next to each other. A scene of another kind placed among them would be
  // built as an ending.
  for (int i = static_cast<int>(Util::Scenes::Ending00); i <= static_cast<int>(Util::Scenes::Ending34); ++i) {
    SetSceneBuilder(static_cast<Util::Scenes>(i), BuildEnding);
  }
  SetSceneBuilder(Util::Scenes::GameStaffRoll, BuildStaffRoll);
  SetSceneBuilder(Util::Scenes::AllCleared, BuildAllCleared);
  SetSceneBuilder(Util::Scenes::GrandEnding, BuildGrandEnding);
  SetSceneBuilder(Util::Scenes::FriendEntry, BuildFriendEntry);
}

}  // namespace alpenglow
