#pragma once
// How challenge levels open, one at a time per climber type:
//   level 1 on the world map, once every mountain of the climber type is cleared;
//   each further level when the Fuji mountain is cleared while playing the highest level opened.
#include <string>

namespace alpenglow {

struct SaveData;

// The Fuji rule for the climber of the save: on a cleared climb (iIsAllCleared) of the climber's
// Fuji mountain ("A10" / "B10"), with Max neither 0 nor 10 and Current >= Max, Max goes up by 1.
// Returns the new Max, or 0 when nothing opened.
int OpenChallengeByFuji(SaveData& ioSave, const std::string& iMountainLabel, bool iIsAllCleared);

// The first level for every climber type (main climber first) whose Max is still 0 and whose
// all-cleared flag is set. Returns whether any level opened (the toast then announces 1).
bool OpenFirstChallengeLevels(SaveData& ioSave);

}  // namespace alpenglow
