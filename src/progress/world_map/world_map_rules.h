#pragma once
// The world map's decisions, without the screen: which mountains the climber sees and which
// groups are still to be revealed, where the figures stand, the texts of a mountain's button and
// information window, where a decision leads and what it records, and the bot's choice.
#include <functional>
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "data/records.h"
#include "shell/util.h"

namespace alpenglow {

struct SaveData;

namespace world_map {

// "A00" for the main climber, "B00" for the companion.
const char* FirstMountain(PlayerTypes iType);
// "A" or "B": the letter every label of the climber's mountains begins with.
char ClimberLetter(PlayerTypes iType);
bool BelongsTo(const std::string& iLabel, PlayerTypes iType);

// Where the figures stand when the map opens: the mountain of the save's last climb, or the
// climber's first mountain when there was none. A label that names no mountain (an old or edited
// save) is logged and gives the first mountain too.
const MstMountainEntity* MountainAtSetUp(const SaveData& iSave);

// `Difficulty` times "▲", a space before the 6th, 11th, ... mark.
std::string DifficultyMarks(int iDifficulty);
// The button's help title: the name, an ideographic space, "{height}m", a line break, the marks.
std::string ButtonHelpTitle(const MstMountainEntity& iMountain, int iHeight);

// The information window's hazards: of the given types the 8 highest, highest first.
std::vector<EnemyAttack::Type> InfoHazards(const std::vector<EnemyAttack::Type>& iTypes);
// What an icon shows: the type once the player has met it, else NotFound.
EnemyAttack::Type ShownHazard(const SaveData& iSave, EnemyAttack::Type iType);

// The visible mountains and the groups earned but not yet opened.
struct GroupPlan {
  std::vector<std::string> visible;   // mountain labels, table order per opened group
  std::vector<std::string> toReveal;  // groups to reveal one by one (at no challenge level only)
};
// iHasObject: whether the map has a mountain object (and button) for a label.
GroupPlan PlanGroups(const SaveData& iSave, const std::vector<MstMountainEntity>& iMountains,
                     const std::function<bool(const std::string&)>& iHasObject);

// Where the figures stand for the climber: the mountain of the same number as iLast if it is
// cleared, or if it is the mountain the save's last climb was on and it is visible; else the
// climber's first mountain.
std::string StandingMountain(const SaveData& iSave, const std::string& iLast,
                             const std::vector<std::string>& iVisible);

// The scene a decided mountain opens: the battle for the very first try of "A00", else the deal.
Util::Scenes SceneForDecision(const SaveData& iSave, const std::string& iLabel);
// What a decision records: the last mountain played and one more try.
void RecordDecision(SaveData& ioSave, const std::string& iLabel);

// The bot's pick: the first visible mountain of the climber not yet cleared, else iLast.
std::string BotMountain(const SaveData& iSave, const std::vector<std::string>& iVisible, const std::string& iLast);

}  // namespace world_map
}  // namespace alpenglow
