// Gears: gaining one, the battle events that owned gears react to, and their highlights.
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "battle/arithmetic.h"
#include "battle/enemy.h"
#include "battle/gear_counter.h"
#include "battle/gear_reactions.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;
using T = Condition::Type;
using E = BattleEvent;

}  // namespace

void PlayerStatus::AddGear(Gear::Type iType, Vector3f iPosFrom) {
  // Another copy of an owned kind starts the shared state again (see GearList).
  OwnedGear* first = Gears.Find(iType);
  OwnedGear entry = first != nullptr ? *first : OwnedGear{.Type = iType};
  entry.Added = true;
  entry.AddFromPos = iPosFrom;
  // A type without a record is still owned (the dispatch reports and skips it later).
  if (const MstGearEntity* r = DB::Gear(iType)) {
    StartCounter(entry.Counter, r->CounterType, r->SPValue1);
    switch (r->SPType) {
      case S::FriendTimePlus:
        HandChangeMax += r->SPValue1;
        Flash(entry);
        break;
      case S::DefPlus:
        Defence += r->SPValue1;
        Flash(entry);
        break;
      case S::AtkPlus:
        Attack += r->SPValue1;
        Flash(entry);
        break;
      case S::MHPPlus:
        MHPUp(r->SPValue1, Context().InCamp);
        HP += r->SPValue1;
        Flash(entry);
        break;
      case S::MBPPlus:
        MBP += r->SPValue1;
        Flash(entry);
        break;
      case S::CardTrush:
        Flash(entry);
        Context().Screen().OpenTrushDeck(*this);
        break;
      case S::AddFriendSpCard:
        Flash(entry);
        Context().Screen().OpenFriendGift({Card::Type::Ale, Card::Type::Thanks, Card::Type::Friend});
        break;
      default:
        break;
    }
  }
  if (first != nullptr) *first = entry;
  Gears.push_back(entry);
  if (Context().Save != nullptr) Context().Save->AddGear(iType);
  Context().Screen().GearAdded(iType, iPosFrom);
}

void PlayerStatus::CallGearEvent(BattleEvent iEvent) {
  const GearReactionRow& reactions = GearReactionsTo(iEvent);
  // No reaction gains or loses a gear, so the records stay as they are for the whole visit.
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  const uint64_t slots = mRecords.ReactingSlots(Gears, iEvent);
  if (slots == ~uint64_t{0}) {
    // A gear without a record (reported at every event) or a list longer than the mask.
    for (size_t i = 0; i < records.size(); ++i) {
      const MstGearEntity* r = records[i];
      if (r == nullptr) {
        Log::Warning("Null Gear!");
        continue;
      }
      if (GearReaction::Act react = reactions.Of(r->SPType)) react(*this, Gears.Entry(i), *r);
    }
    return;
  }
  // Only the gears that react, in order of gain.
  for (uint64_t bits = slots; bits != 0; bits &= bits - 1) {
    const size_t i = static_cast<size_t>(std::countr_zero(bits));
    reactions.Of(records[i]->SPType)(*this, Gears.Entry(i), *records[i]);
  }
}

void PlayerStatus::ClearGearActivate() {
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] != nullptr) Gears.Entry(i).Activate = false;
  }
}

void PlayerStatus::UpdateGearActivate() {
  ClearGearActivate();
  const bool bad = CountBadConditions() > 0;
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const MstGearEntity* r = records[i];
    if (r == nullptr) continue;
    OwnedGear& g = Gears.Entry(i);
    bool on = false;
    switch (r->SPType) {
      case S::FriendTimePlus: on = RestHandChange > 1; break;
      case S::DefPlusByRoundCount: on = g.Counter >= r->SPValue2; break;
      case S::DefByMulti: on = CountPositiveStates() > 0; break;
      case S::DefByMultiBad:
      case S::AtkPlusByMulti: on = bad; break;
      case S::DefByHot: on = Conditions.Has(T::DamageUp); break;
      case S::DefByBatEmpty: on = BP == 0; break;
      case S::DefByNullity:
        for (Card::Type c : CardHand) on = on || c == Card::Type::Nullity || c == Card::Type::FNullity;
        break;
      case S::AtkPlusBySpAtk: {
        const Enemy* e = Context().CurrentEnemy;
        on = e != nullptr && e->NextAttack != nullptr && e->NextAttack->Type != EnemyAttack::Type::Slope;
        break;
      }
      case S::AtkByBatMax: on = BP == MBP; break;
      case S::DoubleAtkFirst: on = !DoubleAttackFirstUsed; break;
      // Interval gears light when their next step acts: at rest their counter never reaches
      // the interval (it wraps there), so "counter = interval" would never hold. The heal timer
      // steps at the next turn start, the strike halver and the attack heal on this turn's action.
      case S::HealByTurn:
      case S::DmgReduceByTime: on = g.Counter + 1 >= r->SPValue2; break;
      case S::HealByAtkTime: on = g.Counter + 1 >= r->SPValue1; break;
      default: break;
    }
    g.Activate = on;
  }
}

}  // namespace alpenglow
