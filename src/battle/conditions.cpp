// Conditions: adding (with heat against cold, rain gear and Prevent), the countdown, the
// reductions and the kinds that act at once (penalty cards, halving).
#include <algorithm>
#include <bit>
#include <cstdint>

#include "battle/arithmetic.h"
#include "battle/challenge.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {
namespace {

using T = Condition::Type;
using S = Gear::SpecialType;

// Halving more often than this changes nothing: every count has reached 1 and every buff 1 or 0.
constexpr int kMaxUsefulHalvings = 40;

}  // namespace

bool PlayerStatus::IsBadCondition(Condition::Type iType) {
  const MstConditionEntity* r = DB::Condition(iType);
  return r != nullptr && r->Category == Condition::Category::Bad;
}

bool PlayerStatus::IsBad(Condition::Type iType) const {
  const MstConditionEntity* r = mRecords.Condition(iType);
  return r != nullptr && r->Category == Condition::Category::Bad;
}

int PlayerStatus::CountBadConditions() const {
  int n = 0;
  Conditions.ForEach([&](T t, int) { n += IsBad(t) ? 1 : 0; });
  return n;
}

int PlayerStatus::CountPositiveStates() const {
  int n = 0;
  for (int v : {BuffTemp.Attack, BuffTemp.Defence, BuffNextTemp.Attack, BuffNextTemp.Defence, BuffRound.Attack,
                BuffRound.Defence, ChainPowCount}) {
    n += v != 0 ? 1 : 0;
  }
  for (T t : {T::CarryOverDef, T::TurnDrawOne, T::Prevent, T::Hold, T::Signal, T::TurnHeal, T::Tuning, T::BatReduce}) {
    n += Conditions.Has(t) ? 1 : 0;
  }
  return n;
}

void PlayerStatus::AddCondition(Condition::Type type, int iAdd) {
  // Heat and cold cancel each other first.
  auto cancels = [&](T other) {
    if (!Conditions.Has(other)) return false;
    const int have = Conditions.Get(other);
    if (have >= iAdd) {
      ReduceCondition(other, iAdd);
      return true;
    }
    iAdd -= have;
    Conditions.Remove(other);
    return false;
  };
  if (type == T::SlipDmg && cancels(T::DamageUp)) return;
  if (type == T::DamageUp && cancels(T::SlipDmg)) return;

  if (type == T::CantItem && HasGearEffect(S::ResistRain)) {
    FlashFirst(S::ResistRain);
    iAdd = std::max(0, iAdd - 1);
  }

  // One Prevent stack blocks a whole addition, even one the rain gear already emptied.
  if (IsBad(type) && Conditions.Has(T::Prevent)) {
    ReduceCondition(T::Prevent, 1);
    return;
  }

  if (iAdd > 0) {
    switch (type) {
      case T::Gust: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Balance); break;
      case T::Hypoxia: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Yawn); break;
      case T::Blast: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Glow); break;
      case T::Blizzard: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Shiver); break;
      case T::Stagger: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Stagger); break;
      case T::Saturate: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Saturate); break;
      case T::Curtain: for (int i = 0; i < iAdd; ++i) AddDeckPenalty(Card::Type::Grope); break;
      case T::Brocken:
        for (int i = 0; i < std::min(iAdd, kMaxUsefulHalvings); ++i) HalveEverything();
        break;
      case T::None: break;
      default: Conditions.Set(type, Conditions.Get(type) + iAdd); break;
    }
  }

  if (type == T::SlipDmg && HasGearEffect(S::AtkRoundBySnow)) {
    BuffRound.Attack += GearEffectSumInt1(S::AtkRoundBySnow);
    FlashFirst(S::AtkRoundBySnow);
  }
}

void PlayerStatus::HalveEverything() {
  for (Buff* b : {&BuffTemp, &BuffNextTemp, &BuffRound}) b->Set(HalfUp(b->Attack), HalfUp(b->Defence));
  ChainPowCount = HalfUp(ChainPowCount);
  for (T t : Conditions.Keys()) Conditions.Set(t, HalfUp(Conditions.Get(t)));
}

void PlayerStatus::AddCondition(const MstEnemyDeckEntity& e) {
  const MstEnemyAtkEntity* k = AttackKindRecord(e.Type);
  if (k == nullptr) return;
  const int n = Challenge::GetEnemyEx(Context(), e.Ex1);
  const std::pair<bool, T> flags[] = {
      {k->Shine, T::DamageUp},   {k->Wind, T::AtkReduce},   {k->Rain, T::CantItem},     {k->Snow, T::SlipDmg},
      {k->Fog, T::HiddenNextAtk}, {k->Dark, T::HandSeal},    {k->Aurora, T::Aurora},     {k->Gust, T::Gust},
      {k->Hypoxia, T::Hypoxia},  {k->DrawHot, T::Blast},    {k->DrawCold, T::Blizzard}, {k->Brocken, T::Brocken},
      {k->Stagger, T::Stagger},  {k->Saturate, T::Saturate}, {k->Curtain, T::Curtain},
  };
  for (const auto& [set, kind] : flags) {
    if (set) AddCondition(kind, n);
  }
}

void PlayerStatus::AdjustCondition(Condition::TimingType iType) {
  // While the aurora lasts nothing else counts down.
  if (Conditions.Has(T::Aurora)) {
    const MstConditionEntity* aurora = mRecords.Condition(T::Aurora);
    if (aurora != nullptr && aurora->Timing == iType) ReduceCondition(T::Aurora, 1);
    return;
  }
  int a = 1;
  bool aKnown = false;  // the gear sum is looked up only when heat or cold counts down
  bool hotColdGear = false;
  // Each step changes only the kind it visits, so the walk over the kinds present before it
  // needs no copy of the keys.
  for (uint64_t bits = Conditions.PresentBits(); bits != 0; bits &= bits - 1) {
    const T t = static_cast<T>(std::countr_zero(bits));
    const int count = Conditions.Get(t);
    const MstConditionEntity* r = mRecords.Condition(t);
    if (r == nullptr || r->Timing != iType) continue;
    if (t == T::SlipDmg || t == T::DamageUp) {
      if (!aKnown) {
        hotColdGear = HasGearEffect(S::ReduceHotColdByTurn);
        a = hotColdGear ? GearEffectSumInt1(S::ReduceHotColdByTurn) : 1;
        aKnown = true;
      }
      Conditions.Set(t, count - a);
      // Only a gear the climber owns flashes: a flag on a gear not yet bought would flash stale
      // the day it is.
      if (hotColdGear) FlashFirst(S::ReduceHotColdByTurn);
    } else {
      Conditions.Set(t, count - 1);
    }
  }
}

void PlayerStatus::ReduceCondition(Condition::Type iCond, int iValue) {
  if (!Conditions.Has(iCond)) return;
  Conditions.Set(iCond, std::max(0, Conditions.Get(iCond) - iValue));
}

void PlayerStatus::ReduceBadCondition(int iValue) {
  for (T t : Conditions.Keys()) {
    if (IsBad(t)) ReduceCondition(t, iValue);
  }
}

void PlayerStatus::AddDeckPenalty(Card::Type c) {
  const int v = static_cast<int>(c);
  // The companion's penalty cards are her own twins, exactly 42 further on.
  if (Context().IsFriend() && v >= static_cast<int>(Card::Type::Balance) && v <= static_cast<int>(Card::Type::Grope)) {
    c = static_cast<Card::Type>(v + 42);
  }
  Penalties.push_back(c);
  Deck.push_back(c);
  ShuffleDeck(false);
  if (HasGearEffect(S::HealAndPowByDeckPenalty)) {
    Heal(GearEffectSumInt1(S::HealAndPowByDeckPenalty), false, false);
    BuffRound.Attack += GearEffectSumInt2(S::HealAndPowByDeckPenalty);
    FlashFirst(S::HealAndPowByDeckPenalty);
  }
}

}  // namespace alpenglow
