#pragma once
// `--climb LABEL --scene NAME`: a scene of that climb opened at once, for developers and window
// tests. An ending is only the climb's own ("Ending14" of A14) and plays as if the climb had just
// reached its summit; the star mountain's ending plays as the last summit of the climber's set,
// so it goes on to the all-clear screen the first time, as a full campaign would.
#include <string>

#include "data/records.h"
#include "data/save_enums.h"

namespace alpenglow {

class PublicData;

// The climber of a mountain: the companion climbs the "B" mountains.
PlayerTypes ClimberOf(const MstMountainEntity& iMountain);

// Readies the run state and the save for the scene; false with `error` when the scene is an
// ending of another mountain.
bool PrepareClimbScene(PublicData& ioRun, const MstMountainEntity& iMountain, const std::string& iScene,
                       std::string& error);

}  // namespace alpenglow
