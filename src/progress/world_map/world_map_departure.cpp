#include "progress/world_map/world_map_departure.h"

#include "progress/climb_replay.h"
#include "progress/public_data.h"
#include "progress/world_map/world_map_rules.h"

namespace alpenglow::world_map {

Util::Scenes DepartFor(PublicData& ioRun, const std::string& iLabel) {
  ioRun.SetMountainLabel(iLabel);
  ioRun.MountainReset();
  // The replay starts from the save before this try is counted: playing it counts it again.
  StartClimbRecording(ioRun);
  SaveData& save = ioRun.MutableSaveData();
  const Util::Scenes scene = SceneForDecision(save, iLabel);
  RecordDecision(save, iLabel);
  return scene;
}

}  // namespace alpenglow::world_map
