#pragma once
// The card lotteries: which cards a box offers for an occasion, with what weights, and the card
// reward after a won round.
#include <vector>

#include "battle/weight_box.h"
#include "data/enum_decls.h"

namespace alpenglow {

class PlayerStatus;

// Fills rWb with the eligible cards for the occasion (Deal, Win, Camp or Branch).
void SetupCard(WeightBox<Card::Type>& rWb, GetGearType iType, PlayerStatus& rPs);

// The reward offer: 3 different cards (one more with a WinCardPlus gear, plus the mountain's
// AddChoice), fewer when the lottery cannot give that many, in random order, never None. An
// empty lottery falls back to the climber's own Walk, Run and ZigZag.
std::vector<Card::Type> GetWinCards(PlayerStatus& ps);

}  // namespace alpenglow
