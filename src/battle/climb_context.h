#pragma once
// What the rules read from the run and from the running scene. The run state fills it (and keeps
// it for the climb); the battle scene sets the battle part while a battle runs. The rules write
// back only `Height` (the exchange adds the height climbed).
#include <string>

#include "data/enum_decls.h"

namespace alpenglow {

class Random;
struct SaveData;
struct MstMountainEntity;
class Enemy;
class RulesView;

struct ClimbContext {
  // The run.
  std::string MountainLabel = "A00";
  int Round = 0;
  int Height = 0;
  ::alpenglow::RouteDifficulty RouteDifficulty{};  // Normal
  // Developer switch: every hazard is fully guarded.
  bool DebugInvisible = false;
  // Collection, climber type and challenge level; without one the climber is the main
  // character at no challenge level and nothing is unlocked or recorded.
  SaveData* Save = nullptr;

  // The running scene.
  bool InCamp = false;
  bool InBattle = false;
  int Turn = 0;           // 0 on a round's first turn
  Enemy* CurrentEnemy = nullptr;

  // The rules' random source for this climb; the run state points it at its own generator and
  // seeds that at every climb reset (tests bring their own). Nothing else draws from it.
  Random* Rng = nullptr;
  // Null means the silent view.
  RulesView* View = nullptr;

  PlayerTypes PlayerType() const;
  bool IsFriend() const;
  ChallengeLevels ChallengeLevel() const;
  // The rules' source; without one set (a fault, logged) a fixed-seed source of its own.
  Random& Rand() const;
  RulesView& Screen() const;
  // The current mountain's record (null, logged, when the label has none).
  const MstMountainEntity* Mountain() const;
  // Inputs that exist only inside a battle: 0 outside one.
  int BattleTurn() const { return InBattle ? Turn : 0; }
};

}  // namespace alpenglow
