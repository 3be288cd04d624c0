/*
 * Decides from the save what the map shows and where a decision leads. PlanGroups is the centre:
 * it turns opened groups and cleared mountains into the labels to show now and the groups still to
 * be revealed. Its visible list is the kind of list that StandingMountain and BotMountain choose
 * from. Mountains belong to a climber by the first letter of their label, which is why most
 * choices begin with the save's PlayerType.
 */
#include "progress/world_map/world_map_rules.h"

#include <algorithm>

#include "core/log.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "progress/save_data.h"

namespace alpenglow::world_map {
namespace {

// Labels and group names in the order first seen, each once.
void AddOnce(std::vector<std::string>& list, const std::string& s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

bool Holds(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

const char* FirstMountain(PlayerTypes iType) { return iType == PlayerTypes::Friend ? "B00" : "A00"; }

char ClimberLetter(PlayerTypes iType) { return iType == PlayerTypes::Friend ? 'B' : 'A'; }

bool BelongsTo(const std::string& iLabel, PlayerTypes iType) {
  return !iLabel.empty() && iLabel[0] == ClimberLetter(iType);
}

// A saved label that no longer names a mountain falls back to the climber's first one. The result
// is null if the table lacks that one too, so callers must allow for it.
const MstMountainEntity* MountainAtSetUp(const SaveData& iSave) {
  const std::string first = FirstMountain(iSave.PlayerType);
  const std::string& last = iSave.last_play_mountain_label;
  if (!last.empty()) {
    if (const MstMountainEntity* m = DB::Mountain(last)) return m;
    Log::Warning("WorldMap: the saved last mountain \"" + last + "\" is not a mountain; starting at " + first);
  }
  return DB::Mountain(first);
}

std::string DifficultyMarks(int iDifficulty) {
  std::string marks;
  for (int i = 0; i < iDifficulty; ++i) {
    // Marks are grouped in fives: a difficulty of 7 gives five marks, a space and two more. Zero
    // or less gives an empty string.
    if (i > 0 && i % 5 == 0) marks += ' ';
    marks += "▲";
  }
  return marks;
}

std::string ButtonHelpTitle(const MstMountainEntity& iMountain, int iHeight) {
  return iMountain.GetName() + "\u3000" + std::to_string(iHeight) + "m\n" + DifficultyMarks(iMountain.Difficulty);
}

std::vector<EnemyAttack::Type> InfoHazards(const std::vector<EnemyAttack::Type>& iTypes) {
  std::vector<EnemyAttack::Type> sorted = iTypes;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  constexpr size_t kMaxIcons = 8;
  // The list is in ascending order here, so cutting from the front keeps the eight highest types;
  // of ten distinct types the lowest two go. The reverse then puts the highest first.
  if (sorted.size() > kMaxIcons) sorted.erase(sorted.begin(), sorted.end() - kMaxIcons);
  std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

EnemyAttack::Type ShownHazard(const SaveData& iSave, EnemyAttack::Type iType) {
  return iSave.IsFoundAttack(iType) ? iType : EnemyAttack::Type::NotFound;
}

GroupPlan PlanGroups(const SaveData& iSave, const std::vector<MstMountainEntity>& iMountains,
                     const std::function<bool(const std::string&)>& iHasObject) {
  GroupPlan plan;
  const PlayerTypes climber = iSave.PlayerType;
  // Adds the group's mountains that belong to this climber and have an object on the map. AddOnce
  // matters because a group can be opened both from the save and as a candidate below.
  auto open = [&](const std::string& group) {
    for (const MstMountainEntity& m : iMountains) {
      if (m.Group != group || !BelongsTo(m.Label, climber)) continue;
      if (iHasObject(m.Label)) AddOnce(plan.visible, m.Label);
    }
  };

  // The groups the save has opened; at a challenge level the last group of each climber only
  // once its Fuji mountain is cleared at that level.
  const bool atChallenge = iSave.ChallengeCurrent() != ChallengeLevels::None;
  for (const std::string& g : iSave.group_opened) {
    if (atChallenge && g == "5" && !iSave.IsClearedMountain("A10")) continue;
    if (atChallenge && g == "15" && !iSave.IsClearedMountain("B10")) continue;
    open(g);
  }

  // Groups earned: those of cleared mountains, and the group after every group cleared whole.
  std::vector<std::string> candidates;
  for (const MstMountainEntity& m : iMountains) {
    if (iSave.IsClearedMountain(m.Label)) AddOnce(candidates, m.Group);
  }
  for (int i = 0; i < 20; ++i) {
    const std::string group = std::to_string(i);
    bool any = false;
    bool all = true;
    // Mountains of both climbers count here, and any keeps a number without mountains from passing
    // as cleared whole. With all of group "4" cleared, "5" becomes a candidate.
    for (const MstMountainEntity& m : iMountains) {
      if (m.Group != group) continue;
      any = true;
      all = all && iSave.IsClearedMountain(m.Label);
    }
    if (any && all) AddOnce(candidates, std::to_string(i + 1));
  }

  std::vector<std::string> earned;
  for (const std::string& g : candidates) {
    // A candidate the save has already opened is shown at once; the others wait in earned for the
    // reveal.
    if (iSave.IsOpenedGroup(g)) {
      open(g);
    } else {
      earned.push_back(g);
    }
  }
  // Only the climber on the map reveals groups (a group of the other climber waits for its own
  // climber, so its mountains never pop up on this climber's map).
  if (iSave.ChallengeMax() == ChallengeLevels::None) {
    for (const std::string& g : earned) {
      const bool ours = std::any_of(iMountains.begin(), iMountains.end(), [&](const MstMountainEntity& m) {
        return m.Group == g && BelongsTo(m.Label, climber);
      });
      if (ours) plan.toReveal.push_back(g);
    }
  }
  return plan;
}

std::string StandingMountain(const SaveData& iSave, const std::string& iLast, const std::vector<std::string>& iVisible) {
  const PlayerTypes climber = iSave.PlayerType;
  if (iLast.size() >= 3) {
    // Carries the place over to the current climber: "A05" becomes "B05" for Friend. Labels
    // shorter than three characters skip this and end at the first mountain.
    const std::string same = std::string(1, ClimberLetter(climber)) + iLast.substr(1, 2);
    if (iSave.IsClearedMountain(same)) return same;
    // The mountain just tried stays where the figures stand, cleared or not, while it is shown.
    if (same == iSave.last_play_mountain_label && Holds(iVisible, same)) return same;
  }
  return FirstMountain(climber);
}

Util::Scenes SceneForDecision(const SaveData& iSave, const std::string& iLabel) {
  // The try count must still be the one from before this decision, so this has to run ahead of
  // RecordDecision, as DepartFor does.
  const bool veryFirst = iLabel == "A00" && iSave.GetMountainTryCount(iLabel) == 0;
  return veryFirst ? Util::Scenes::GameMain : Util::Scenes::GameDeal;
}

void RecordDecision(SaveData& ioSave, const std::string& iLabel) {
  ioSave.SetLastPlayMountain(iLabel);
  ioSave.AddMountainTryCount(iLabel);
}

// Takes the first uncleared mountain in the order of iVisible, and iLast once all of the climber's
// shown mountains are cleared.
std::string BotMountain(const SaveData& iSave, const std::vector<std::string>& iVisible, const std::string& iLast) {
  for (const std::string& label : iVisible) {
    if (BelongsTo(label, iSave.PlayerType) && !iSave.IsClearedMountain(label)) return label;
  }
  return iLast;
}

}  // namespace alpenglow::world_map
