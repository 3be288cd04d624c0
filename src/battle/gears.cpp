// Gears: gaining one, the battle events that owned gears react to, and their highlights.
#include <array>
#include <initializer_list>

#include "battle/arithmetic.h"
#include "battle/enemy.h"
#include "battle/gear_counter.h"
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

RecordCache::SpecialSet Of(std::initializer_list<S> list) {
  RecordCache::SpecialSet set;
  for (S s : list) set.set(static_cast<size_t>(s));
  return set;
}

// The special types that react to an event.
RecordCache::SpecialSet Reacting(E e) {
  switch (e) {
    case E::DeckShuffled: return Of({S::DrawPlusByShuffle, S::HealDeckByShufle});
    case E::StartTurn:
      return Of({S::ChainAddByFirst, S::HealByTurn, S::BatPlusByHot, S::BatPlusByCold, S::BatPlusByTurn, S::HoldByTurn});
    case E::FirstTurn:
      return Of({S::DefTempByFirst, S::DefRoundAndSnowFirst, S::AtkTempByFirst, S::AtkRoundAndHotFirst,
                 S::AtkRoundAndColdFirst, S::BatPlusByFirst, S::PreventFirst});
    case E::UseItem: return Of({S::DefTempByUseItem});
    case E::FriendCall: return Of({S::DefTempByFriend, S::AtkTempByFriend, S::AtkRoundByFriend});
    case E::DrawPenalty: return Of({S::DefTempByPenalty, S::AtkRoundByDrawPenalty});
    case E::UseCard: return Of({S::AtkPlusRoundByPlayCard});
    case E::CreateAutoGear: return Of({S::AtkRoundByAutoGear, S::BatReduceByAutoGear});
    case E::RoundCleared: return Of({S::DefPlusByRoundCount, S::MHPPlusByRound});
    case E::Attack: return Of({S::DoubleAtkFirst, S::HealByAtkTime});
    case E::CardHeal: return Of({S::HealByUseHealItem});
    case E::Release: break;
  }
  return {};
}

const RecordCache::SpecialSet& ReactingTo(E e) {
  static const std::array<RecordCache::SpecialSet, EnumCount<E>()> table = [] {
    std::array<RecordCache::SpecialSet, EnumCount<E>()> t;
    for (int i = 0; i < EnumCount<E>(); ++i) t[i] = Reacting(static_cast<E>(i));
    return t;
  }();
  const size_t i = static_cast<size_t>(e);
  static const RecordCache::SpecialSet kNone;
  return i < table.size() ? table[i] : kNone;
}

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
  // Nothing to visit when no owned gear reacts (a gear without a record is still reported).
  if ((OwnedSpecials() & ReactingTo(iEvent)).none() && !mRecords.MissingGear(Gears)) return;
  // Index loop: a reaction may gain nothing, but keep to the list as it is at each step.
  // No reaction gains or loses a gear, so the records stay as they are for the whole visit.
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const MstGearEntity* r = records[i];
    if (r == nullptr) {
      Log::Warning("Null Gear!");
      continue;
    }
    OwnedGear& g = Gears.Entry(i);
    const int v1 = r->SPValue1;
    const int v2 = r->SPValue2;
    switch (iEvent) {
      case E::DeckShuffled:
        if (r->SPType == S::DrawPlusByShuffle && IntervalStep(g.Counter, v2)) {
          AddCondition(T::TurnDrawOne, v1);
          Flash(g);
        } else if (r->SPType == S::HealDeckByShufle && IntervalStep(g.Counter, v1)) {
          const int cards = static_cast<int>(Deck.size() + CardHand.size() + CardTrash.size());
          Heal(TruncToInt(r->SPValueF * static_cast<float>(cards)), false, false);
          Flash(g);
        }
        break;
      case E::StartTurn:
        switch (r->SPType) {
          case S::ChainAddByFirst: {
            const int sum = GearEffectSumInt1(S::ChainAddByFirst);
            if (ChainPowCount < sum) {
              ChainPowCount = sum;
              Flash(g);
            }
            break;
          }
          case S::HealByTurn:
            if (IntervalStep(g.Counter, v2)) {
              Heal(v1, false, false);
              Flash(g);
            }
            break;
          case S::BatPlusByHot:
            if (Conditions.Has(T::DamageUp)) {
              BHeal(v1);
              Flash(g);
            }
            break;
          case S::BatPlusByCold:
            if (Conditions.Has(T::SlipDmg)) {
              BHeal(v1);
              Flash(g);
            }
            break;
          case S::BatPlusByTurn:
            if (IntervalStep(g.Counter, v2)) {
              BHeal(v1);
              Flash(g);
            }
            break;
          case S::HoldByTurn:
            if (IntervalStep(g.Counter, v2)) {
              AddCondition(T::Hold, v1);
              Flash(g);
            }
            break;
          default: break;
        }
        break;
      case E::FirstTurn:
        switch (r->SPType) {
          // Totals over all such gears, applied once for each of them.
          case S::DefTempByFirst:
            BuffTemp.Defence += GearEffectSumInt1(S::DefTempByFirst);
            Flash(g);
            break;
          case S::DefRoundAndSnowFirst:
            BuffRound.Defence += GearEffectSumInt1(S::DefRoundAndSnowFirst);
            AddCondition(T::SlipDmg, GearEffectSumInt2(S::DefRoundAndSnowFirst));
            Flash(g);
            break;
          case S::AtkTempByFirst:
            BuffTemp.Attack += GearEffectSumInt1(S::AtkTempByFirst);
            Flash(g);
            break;
          case S::AtkRoundAndHotFirst:
            BuffRound.Attack += GearEffectSumInt1(S::AtkRoundAndHotFirst);
            AddCondition(T::DamageUp, GearEffectSumInt2(S::AtkRoundAndHotFirst));
            Flash(g);
            break;
          case S::AtkRoundAndColdFirst:
            BuffRound.Attack += GearEffectSumInt1(S::AtkRoundAndColdFirst);
            AddCondition(T::SlipDmg, GearEffectSumInt2(S::AtkRoundAndColdFirst));
            Flash(g);
            break;
          case S::BatPlusByFirst:
            BP += v1;  // above the capacity on purpose; the next charge or payment clamps it
            Flash(g);
            break;
          case S::PreventFirst:
            AddCondition(T::Prevent, 1);
            Flash(g);
            break;
          default: break;
        }
        break;
      case E::UseItem:
        if (r->SPType == S::DefTempByUseItem) {
          BuffTemp.Defence += v1;
          Flash(g);
        }
        break;
      case E::FriendCall:
        if (r->SPType == S::DefTempByFriend) {
          BuffTemp.Defence += v1;
          Flash(g);
        } else if (r->SPType == S::AtkTempByFriend) {
          BuffTemp.Attack += v1;
          Flash(g);
        } else if (r->SPType == S::AtkRoundByFriend) {
          BuffRound.Attack += v1;
          Flash(g);
        }
        break;
      case E::DrawPenalty:
        if (r->SPType == S::DefTempByPenalty) {
          BuffTemp.Defence += v1;
          Flash(g);
        } else if (r->SPType == S::AtkRoundByDrawPenalty) {
          BuffRound.Attack += v1;
          Flash(g);
        }
        break;
      case E::UseCard:
        if (r->SPType == S::AtkPlusRoundByPlayCard && IntervalStep(g.Counter, v2)) {
          BuffRound.Attack += v1;
          Flash(g);
        }
        break;
      case E::CreateAutoGear:
        if (r->SPType == S::AtkRoundByAutoGear) {
          BuffRound.Attack += v1;
          Flash(g);
        } else if (r->SPType == S::BatReduceByAutoGear) {
          AddCondition(T::BatReduce, 1);
          Flash(g);
        }
        break;
      case E::RoundCleared:
        if (r->SPType == S::DefPlusByRoundCount) {
          g.Counter += 1;
          Flash(g);
        } else if (r->SPType == S::MHPPlusByRound) {
          const int sum = GearEffectSumInt1(S::MHPPlusByRound);
          MHPUp(sum, false);
          Heal(sum, false, false);
          Flash(g);
        }
        break;
      case E::Attack:
        if (r->SPType == S::DoubleAtkFirst && !DoubleAttackFirstUsed) {
          DoubleAttackFirstUsed = true;
          Flash(g);
        } else if (r->SPType == S::HealByAtkTime) {
          g.Counter += 1;
        }
        break;
      case E::CardHeal:
        if (r->SPType == S::HealByUseHealItem) Flash(g);
        break;
      case E::Release:
        break;
    }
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
