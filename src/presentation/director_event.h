#pragma once
// The events the character animation director turns into the climber's and the companion's
// animations. The drivers name them (through FlowPresentation) and GameDirector plays them:
// one list for both, so an event cannot be added on one side only.
namespace alpenglow {

enum class DirectorEvent {
  Title_Walk = 0,
  Title_Idle = 1,
  Title_GameStart = 2,
  Battle_Command_Think = 3,
  Battle_Command_Decide = 4,
  Battle_Command_UseItem = 5,
  Battle_Command_ChangeCard = 6,
  Battle_Command_ChangeCardSolo = 7,
  Battle_Action = 8,
  Battle_Win = 9,
  Battle_WinSolo = 10,
  Battle_Lose = 11,
  Camp_CreateGear = 12,
};

// The member's name ("Battle_Win"), "?" for a value outside the list.
const char* DirectorEventName(DirectorEvent e);

}  // namespace alpenglow
