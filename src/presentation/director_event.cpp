/*
 * Maps director events to string literals through a switch, so the returned pointers stay valid
 * for the whole run and nobody has to free them.
 */
#include "presentation/director_event.h"

namespace alpenglow {

const char* DirectorEventName(DirectorEvent e) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // an event added without a name here.
  switch (e) {
    case DirectorEvent::Title_Walk: return "Title_Walk";
    case DirectorEvent::Title_Idle: return "Title_Idle";
    case DirectorEvent::Title_GameStart: return "Title_GameStart";
    case DirectorEvent::Battle_Command_Think: return "Battle_Command_Think";
    case DirectorEvent::Battle_Command_Decide: return "Battle_Command_Decide";
    case DirectorEvent::Battle_Command_UseItem: return "Battle_Command_UseItem";
    case DirectorEvent::Battle_Command_ChangeCard: return "Battle_Command_ChangeCard";
    case DirectorEvent::Battle_Command_ChangeCardSolo: return "Battle_Command_ChangeCardSolo";
    case DirectorEvent::Battle_Action: return "Battle_Action";
    case DirectorEvent::Battle_Win: return "Battle_Win";
    case DirectorEvent::Battle_WinSolo: return "Battle_WinSolo";
    case DirectorEvent::Battle_Lose: return "Battle_Lose";
    case DirectorEvent::Camp_CreateGear: return "Camp_CreateGear";
  }
  return "?";
}

}  // namespace alpenglow
