#pragma once
// Which auto gear a card builds: the first of its auto gear fields above 0, matched by name
// (the field order differs from the enumeration's: Generator is 6 and Charm 7).
#include "data/enum_decls.h"
#include "data/records.h"

namespace alpenglow {

// None, with the error "Unknown AutoGear <card>", for a card that names no auto gear.
AutoGearType GetAutoGear(const MstCardEntity& iCard);

}  // namespace alpenglow
