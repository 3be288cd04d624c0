/*
 * Folds the climbs of a history into one CardStats per card name and puts the most played first.
 * Offers and plays are summed as counts, while the climbs fields go up by at most one per climb,
 * whatever the number of copies or plays. The map keeps the names sorted, and the stable sort
 * preserves that order among equal play counts.
 */
#include "progress/history/card_stats.h"

#include <algorithm>
#include <map>
#include <set>

namespace alpenglow {

std::vector<CardStats> ComputeCardStats(const ClimbHistory& iHistory) {
  std::map<std::string, CardStats> by;
  // The first mention of a card creates its entry, whose name is still empty and so is set here.
  auto at = [&by](const std::string& card) -> CardStats& {
    CardStats& s = by[card];
    s.card = card;
    return s;
  };
  for (const ClimbRecord& r : iHistory.climbs) {
    const bool cleared = r.result == ClimbOutcome::Cleared;
    for (const std::string& c : r.taken) {
      ++at(c).offered;
      ++at(c).taken;
    }
    for (const std::string& c : r.skipped) ++at(c).offered;
    for (const auto& [c, n] : r.played) {
      if (n <= 0) continue;
      CardStats& s = at(c);
      s.played += n;
      ++s.climbsPlayed;
      if (cleared) ++s.climbsPlayedCleared;
    }
    // The set drops duplicates: three copies in one deck count as one climb that held the card.
    const std::set<std::string> held(r.deck.begin(), r.deck.end());
    for (const std::string& c : held) {
      CardStats& s = at(c);
      ++s.climbsHeld;
      if (cleared) ++s.climbsHeldCleared;
      auto p = r.played.find(c);
      if (p == r.played.end() || p->second <= 0) ++s.climbsHeldUnplayed;
    }
  }
  std::vector<CardStats> out;
  for (auto& [name, s] : by) out.push_back(s);
  std::stable_sort(out.begin(), out.end(), [](const CardStats& a, const CardStats& b) { return a.played > b.played; });
  return out;
}

std::string PercentText(int iPart, int iWhole) {
  if (iWhole <= 0) return "-";
  // Adding half the whole rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67, and 1 of
  // 8 gives (100 + 4) / 8 = 13.
  return std::to_string((iPart * 100 + iWhole / 2) / iWhole) + "%";
}

}  // namespace alpenglow
