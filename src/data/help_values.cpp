/*
 * Picks one of six companion-call help entries from the climber and call counts, and recognises
 * those same six, so a new entry has to be added to both functions.
 */
#include "data/help_values.h"

#include "data/help_enums.h"

namespace alpenglow {

bool IsCompanionCallHelp(HelpTextType iType) {
  using H = HelpTextType;
  switch (iType) {
    case H::Friend:
    case H::FriendMulti:
    case H::FriendUsed:
    case H::FFriend:
    case H::FFriendMulti:
    case H::FFriendUsed: return true;
    default: return false;
  }
}

HelpTextType CompanionCallHelp(bool iIsFriendClimber, int iHandChangeMax, int iRestHandChange) {
  using H = HelpTextType;
  // Tested first, so a maximum of 3 with 0 left gives the "Used" entry.
  if (iRestHandChange <= 0) return iIsFriendClimber ? H::FFriendUsed : H::FriendUsed;
  if (iHandChangeMax <= 1) return iIsFriendClimber ? H::FFriend : H::Friend;
  return iIsFriendClimber ? H::FFriendMulti : H::FriendMulti;
}

}  // namespace alpenglow
