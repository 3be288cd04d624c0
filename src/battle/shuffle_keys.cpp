#include "battle/shuffle_keys.h"

#include <algorithm>
#include <utility>

namespace alpenglow {

void ShufflePile(Random& rng, std::vector<Card::Type>& pile) {
  thread_local std::vector<std::pair<float, Card::Type>> keyed;
  keyed.clear();
  for (Card::Type c : pile) keyed.emplace_back(rng.Value(), c);
  // Stable, so equal keys keep their old order exactly as the game-wide shuffle does.
  auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (keyed.size() <= 32) {
    for (size_t i = 1; i < keyed.size(); ++i) {
      const auto x = keyed[i];
      size_t j = i;
      for (; j > 0 && byKey(x, keyed[j - 1]); --j) keyed[j] = keyed[j - 1];
      keyed[j] = x;
    }
  } else {
    std::stable_sort(keyed.begin(), keyed.end(), byKey);
  }
  for (size_t i = 0; i < pile.size(); ++i) pile[i] = keyed[i].second;
}

}  // namespace alpenglow
