#pragma once
// Help entries whose texts carry numbers the game fills in when it shows them: the companion
// call's maximum per round ({0}) and the calls left ({1}). No other help text takes values.
#include "data/enum_decls.h"

namespace alpenglow {

bool IsCompanionCallHelp(HelpTextType iType);

// The call entry that fits the climber and the calls left: the main climber calls Nagi, the
// companion swaps her own hand; "Multi" when more than one call a round is allowed.
HelpTextType CompanionCallHelp(bool iIsFriendClimber, int iHandChangeMax, int iRestHandChange);

}  // namespace alpenglow
