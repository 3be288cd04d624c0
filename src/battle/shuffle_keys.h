#pragma once
// Shuffling a pile by independent random sort keys, as Random::ShuffleByKeys does (the same keys
// from the same source give the same order), without allocating for every shuffle: the piles
// are reshuffled many times a round.
#include <vector>

#include "core/random.h"
#include "data/enum_decls.h"

namespace alpenglow {

void ShufflePile(Random& rng, std::vector<Card::Type>& pile);

}  // namespace alpenglow
