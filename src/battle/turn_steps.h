#pragma once
// The order in which a turn calls the rules, so the battle flow and a simulation share it.
// TurnStart at every turn start; EnterCommand when the command phase opens (it deals the hand).
#include "battle/player_status.h"

namespace alpenglow {

struct TurnSteps {
  // StartTurn, the TurnHeal heal, the TurnStart countdown, FirstTurn on turn 0, StartTurn.
  static void TurnStart(PlayerStatus& ps);
  // Slip damage, the BeforeDraw countdown, the hand size, the AfterDraw countdown, the auto
  // gears' turn and the draw. Returns the number of cards asked for.
  static int EnterCommand(PlayerStatus& ps);
};

}  // namespace alpenglow
