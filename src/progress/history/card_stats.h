#pragma once
// Per-card statistics over the climb history, the figures a player weighs a card by: how often
// it was taken when offered, how often it was played, the share of climbs that held it but never
// played it, and the clear rate of climbs that held it and of climbs that played it.
#include <string>
#include <vector>

#include "progress/history/climb_history.h"

namespace alpenglow {

struct CardStats {
  std::string card;
  int offered = 0;        // times offered in a deal, a reward or a gift
  int taken = 0;          // of those, taken
  int played = 0;         // times played over all climbs
  int climbsHeld = 0;     // climbs whose final deck held it
  int climbsHeldCleared = 0;
  int climbsHeldUnplayed = 0;  // held, never played
  int climbsPlayed = 0;   // climbs that played it
  int climbsPlayedCleared = 0;
  bool operator==(const CardStats&) const = default;
};

// Every card that was offered, held or played, most played first (then by name).
std::vector<CardStats> ComputeCardStats(const ClimbHistory& iHistory);

// A share as a whole percent, "-" when there is nothing to share ("40%").
std::string PercentText(int iPart, int iWhole);

}  // namespace alpenglow
