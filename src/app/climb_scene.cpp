/*
 * Tells which climber a mountain belongs to and, for an ending scene, puts the run and the save
 * into the state of a finished climb. An ending of another mountain is refused before either is
 * changed.
 */
#include "app/climb_scene.h"

#include "data/db.h"
#include "progress/public_data.h"
#include "shell/util.h"

namespace alpenglow {

PlayerTypes ClimberOf(const MstMountainEntity& iMountain) {
  return !iMountain.Label.empty() && iMountain.Label[0] == 'B' ? PlayerTypes::Friend : PlayerTypes::Player;
}

bool PrepareClimbScene(PublicData& ioRun, const MstMountainEntity& iMountain, const std::string& iScene,
                       std::string& error) {
  // A prefix test: a name such as "GameStaffRoll" passes with nothing changed.
  if (iScene.rfind("Ending", 0) != 0) return true;
  if (iScene != iMountain.EndingScene) {
    error = "--scene: " + iScene + " is not the ending of " + iMountain.Label + " (" + iMountain.EndingScene + ")";
    return false;
  }
  // As the battle's way there counts it: the climb reached its summit, the mountain is cleared.
  ioRun.IsAllCleared = true;
  SaveData& save = ioRun.MutableSaveData();
  save.SetCleardMountain(iMountain.Label, true);
  if (Util::IsStella(iMountain.Label)) {
    // A set is the mountains whose labels share this first letter; without loaded data only the
    // climb's own mountain is marked.
    const char set = iMountain.Label[0];
    if (const MstCard* data = DB::Data()) {
      for (const MstMountainEntity& m : data->Mountain) {
        if (!m.Label.empty() && m.Label[0] == set) save.SetCleardMountain(m.Label, true);
      }
    }
  }
  return true;
}

}  // namespace alpenglow
