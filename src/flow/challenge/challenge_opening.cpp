/*
 * Raises the highest opened level of a climber type in the save. The Fuji rule works only from a
 * maximum above 0, and the first-level rule only where it is still None, so the second has to open
 * a type before the first can go on. Both write through the save passed in.
 */
#include "flow/challenge/challenge_opening.h"

#include "data/game_const.h"
#include "data/save_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

int OpenChallengeByFuji(SaveData& ioSave, const std::string& iMountainLabel, bool iIsAllCleared) {
  if (!iIsAllCleared) return 0;
  const PlayerTypes type = ioSave.PlayerType;
  const char* fuji = type == PlayerTypes::Friend ? GameConst::Mountain_Fuji_Friend : GameConst::Mountain_Fuji_Player;
  if (iMountainLabel != fuji) return 0;
  const int current = static_cast<int>(ioSave.ChallengeCurrent());
  const int max = static_cast<int>(ioSave.ChallengeMax());
  // Level 1 opens on the map; past 10 there is nothing to open.
  if (max == 0 || max >= GameConst::Challenge_Max || current < max) return 0;
  // With Current 3 and Max 3 the check above lets this run; with Current 2 it has returned 0.
  ioSave.ChallengeMax_Add(type);
  return static_cast<int>(ioSave.ChallengeMax());
}

bool OpenFirstChallengeLevels(SaveData& ioSave) {
  bool opened = false;
  const std::pair<PlayerTypes, SaveFlags> climbers[] = {{PlayerTypes::Player, SaveFlags::AllCleared_A},
                                                        {PlayerTypes::Friend, SaveFlags::AllCleared_B}};
  for (const auto& [type, flag] : climbers) {
    const SaveData::Difficulty* d = ioSave.player_difficulty.Find(type);
    // A type with no entry counts as None, so its flag alone decides.
    const bool atNone = d == nullptr || d->Max == ChallengeLevels::None;
    if (atNone && ioSave.GetFlag(flag)) {
      ioSave.ChallengeMax_Add(type);
      opened = true;
    }
  }
  return opened;
}

}  // namespace alpenglow
