// The sample cards of sample_cards.h are the cards they are named after.
#include "data/card_enums.h"
#include "sample_cards.h"

namespace alpenglow {

#define ALPENGLOW_SAMPLE_CARD_IS(name) static_assert(sample_card::name == Card::Type::name, #name);
ALPENGLOW_SAMPLE_CARD_IS(Kill)
ALPENGLOW_SAMPLE_CARD_IS(Walk)
ALPENGLOW_SAMPLE_CARD_IS(Stride)
ALPENGLOW_SAMPLE_CARD_IS(Run)
ALPENGLOW_SAMPLE_CARD_IS(TrailRun)
ALPENGLOW_SAMPLE_CARD_IS(ZigZag)
ALPENGLOW_SAMPLE_CARD_IS(Breath)
ALPENGLOW_SAMPLE_CARD_IS(Strong)
ALPENGLOW_SAMPLE_CARD_IS(Food)
ALPENGLOW_SAMPLE_CARD_IS(FWalk)
#undef ALPENGLOW_SAMPLE_CARD_IS

}  // namespace alpenglow
