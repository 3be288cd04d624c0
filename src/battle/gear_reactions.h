#pragma once
// What owned gears do when the battle reports an event: one table of (event, special type,
// reaction). The event dispatch (CallGearEvent) and its "does any owned gear react" mask both
// come from it, so a reaction can never be written without being reached.
#include <array>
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

// One event's reactions by special type, and the types that have one: a dispatch looks the
// event up once and then each owned gear's type.
struct GearReactionRow {
  std::array<GearReaction::Act, EnumCount<Gear::SpecialType>()> Act{};
  GearSpecialSet Types;
  GearReaction::Act Of(Gear::SpecialType iType) const {
    const auto t = static_cast<size_t>(iType);
    return t < Act.size() ? Act[t] : nullptr;
  }
};
const GearReactionRow& GearReactionsTo(BattleEvent iEvent);

}  // namespace alpenglow
