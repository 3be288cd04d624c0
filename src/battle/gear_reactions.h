#pragma once
// What owned gears do when the battle reports an event: one table of (event, special type,
// reaction). The event dispatch (CallGearEvent) and its "does any owned gear react" mask both
// come from it, so a reaction can never be written without being reached.
#include <bitset>
#include <span>

#include "data/enum_decls.h"
#include "data/enum_info.h"
#include "data/gear_enums.h"

namespace alpenglow {

class PlayerStatus;
struct MstGearEntity;
struct OwnedGear;

struct GearReaction {
  using Act = void (*)(PlayerStatus&, OwnedGear&, const MstGearEntity&);
  BattleEvent Event;
  Gear::SpecialType Type;
  Act React;
};

using GearSpecialSet = std::bitset<EnumCount<Gear::SpecialType>()>;

// Every reaction, grouped by event.
std::span<const GearReaction> GearReactions();
// The special types that react to an event.
const GearSpecialSet& GearTypesReactingTo(BattleEvent iEvent);
// The reaction of a special type to an event, or null.
GearReaction::Act GearReactionOf(BattleEvent iEvent, Gear::SpecialType iType);

}  // namespace alpenglow
