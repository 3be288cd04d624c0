/*
 * Sorts offered cards into a taken and a skipped list held by the current game context; a taken
 * index that matches no offer, such as -1, skips them all.
 */
#include "progress/history/offer_tally.h"

#include "core/game_context.h"

namespace alpenglow {

OfferTally& OfferTally::Inst() { return GameContext::Current().Get<OfferTally>(); }

void OfferTally::Reset() {
  mTaken.clear();
  mSkipped.clear();
}

void OfferTally::Answered(const std::vector<std::string>& iOffered, int iTaken) {
  for (int i = 0; i < static_cast<int>(iOffered.size()); ++i) {
    Offered(iOffered[static_cast<size_t>(i)], i == iTaken);
  }
}

void OfferTally::Offered(const std::string& iCard, bool iTaken) { (iTaken ? mTaken : mSkipped).push_back(iCard); }

}  // namespace alpenglow
