#pragma once
// `--climb LABEL --deck CARD,CARD,...`: the climb starts with exactly these cards in the deck
// instead of the climber's usual ones (developers and window tests: a card to look at in play).
#include <string>
#include <vector>

#include "data/enum_decls.h"

namespace alpenglow {

// The cards named in a comma-separated list ("FWalk,FFloater"); false with `error` for an empty
// list or a name that is no card of the game's tables. SetClimbShortcut (progress/climb_replay.h)
// deals them.
bool ParseClimbDeck(const std::string& iList, std::vector<Card::Type>& oDeck, std::string& error);

}  // namespace alpenglow
