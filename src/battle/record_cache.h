#pragma once
// The master records a climber asks for again and again (its gears, the cards in its piles, the
// condition kinds, the first gear of a special type), looked up once and kept. The master data
// is installed once and never changes; the cache still starts a table over when the installed
// data or that table's storage differ, and the owned gears when the gear list changes.
#include <array>
#include <bitset>
#include <vector>

#include "battle/gear_list.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/master_data.h"

namespace alpenglow {

// The "while in the hand" bonuses of a hand.
struct HandBonus {
  int AtkDef = 0, Atk = 0, Def = 0, Heal = 0;
};

class RecordCache {
 public:
  using SpecialSet = std::bitset<EnumCount<Gear::SpecialType>()>;

  // The records of the owned gears, parallel to `gears` (null where a type has no record).
  const std::vector<const MstGearEntity*>& Gears(const GearList& gears) {
    const MstCard* d = DB::Data();
    if (mGearsKnown && mGearsFor == &gears && mGearsVersion == gears.Version() &&
        mGearStamp.Matches(d, d != nullptr ? &d->Gear : nullptr)) {
      return mGears;
    }
    return GearsSlow(gears);
  }
  // The special types among the owned gears' records.
  const SpecialSet& Specials(const GearList& gears) {
    Gears(gears);
    return mSpecials;
  }
  // Some owned gear has no record.
  bool MissingGear(const GearList& gears) {
    Gears(gears);
    return mMissingGear;
  }
  // The places (bit i: gear i) of the owned gears whose record reacts to an event; all bits set
  // when the list is too long for one word or a record is missing (the caller walks every gear).
  uint64_t ReactingSlots(const GearList& gears, BattleEvent e) {
    Gears(gears);
    const auto i = static_cast<size_t>(e);
    return i < mReacting.size() ? mReacting[i] : ~uint64_t{0};
  }

  const MstCardEntity* Card(Card::Type t) {
    const size_t i = static_cast<size_t>(t);
    const MstCard* d = DB::Data();
    if (i < mCards.size() && mCardKnown[i] && mCardStamp.Matches(d, d != nullptr ? &d->Card : nullptr)) return mCards[i];
    return CardSlow(t);
  }
  const MstConditionEntity* Condition(Condition::Type t) {
    const size_t i = static_cast<size_t>(t);
    const MstCard* d = DB::Data();
    if (i < mConditions.size() && mConditionKnown[i] && mConditionStamp.Matches(d, d != nullptr ? &d->Condition : nullptr)) {
      return mConditions[i];
    }
    return ConditionSlow(t);
  }
  // The first gear record of a special type in master list order (null, logged, when none).
  const MstGearEntity* FirstGear(Gear::SpecialType s);
  // A hazard kind's record. A miss is asked again (and logged again) every time, as the lookup
  // itself would.
  const MstEnemyAtkEntity* AttackKind(EnemyAttack::Type t) {
    const size_t i = static_cast<size_t>(t);
    const MstCard* d = DB::Data();
    if (i < mAttackKinds.size() && mAttackKinds[i] != nullptr &&
        mAttackKindStamp.Matches(d, d != nullptr ? &d->EnemyAtk : nullptr)) {
      return mAttackKinds[i];
    }
    return AttackKindSlow(t);
  }
  // The bonuses of the hand's cards (every total asks). Summed straight from the cached records
  // while every card of the hand has been looked up; else through the lookups (HandSlow).
  const HandBonus& Hand(const std::vector<Card::Type>& hand) {
    const MstCard* d = DB::Data();
    const bool current = mCardStamp.Matches(d, d != nullptr ? &d->Card : nullptr);
    if (current) {
      HandBonus b;
      bool known = true;
      for (Card::Type t : hand) {
        const size_t i = static_cast<size_t>(t);
        if (i >= mCards.size() || !mCardKnown[i]) {
          known = false;
          break;
        }
        if (mInHandBonus[i]) AddInHand(b, *mCards[i]);
      }
      if (known) {
        mHandKnown = false;  // mHand no longer belongs to mHandFor
        mHand = b;
        return mHand;
      }
    }
    if (mHandKnown && current && hand == mHandFor) return mHand;
    return HandSlow(hand);
  }

 private:
  // Where a table lived when its records were taken.
  struct Stamp {
    const MstCard* data = nullptr;
    const void* store = nullptr;
    size_t count = 0;
    template <typename R>
    bool Matches(const MstCard* d, const std::vector<R>* table) const {
      return d == data && table != nullptr && table->data() == store && table->size() == count;
    }
    template <typename R>
    void Take(const MstCard* d, const std::vector<R>* table) {
      data = d;
      store = table != nullptr ? table->data() : nullptr;
      count = table != nullptr ? table->size() : 0;
    }
  };

  static void AddInHand(HandBonus& b, const MstCardEntity& c) {
    if (c.AtkDefByInHand > 0) b.AtkDef += c.AtkDefByInHand;
    if (c.AtkByInHand > 0) b.Atk += c.AtkByInHand;
    if (c.DefByInHand > 0) b.Def += c.DefByInHand;
    if (c.HealUpByInHand > 0) b.Heal += c.HealUpByInHand;
  }
  static bool HasInHand(const MstCardEntity* c) {
    return c != nullptr && (c->AtkDefByInHand > 0 || c->AtkByInHand > 0 || c->DefByInHand > 0 || c->HealUpByInHand > 0);
  }

  const std::vector<const MstGearEntity*>& GearsSlow(const GearList& gears);
  const MstCardEntity* CardSlow(Card::Type t);
  const HandBonus& HandSlow(const std::vector<Card::Type>& hand);
  const MstConditionEntity* ConditionSlow(Condition::Type t);
  const MstEnemyAtkEntity* AttackKindSlow(EnemyAttack::Type t);

  Stamp mGearStamp, mCardStamp, mConditionStamp, mFirstGearStamp, mAttackKindStamp;
  const GearList* mGearsFor = nullptr;
  uint64_t mGearsVersion = 0;
  bool mGearsKnown = false;
  std::vector<const MstGearEntity*> mGears;
  SpecialSet mSpecials;
  bool mMissingGear = false;
  std::array<uint64_t, EnumCount<BattleEvent>()> mReacting{};
  // Only the entries of real card kinds are ever filled (CardSlow).
  std::array<const MstCardEntity*, kCardTypeCapacity> mCards{};
  std::array<bool, kCardTypeCapacity> mCardKnown{};
  std::array<bool, kCardTypeCapacity> mInHandBonus{};  // the known record gives a "while in the hand" bonus
  std::array<const MstConditionEntity*, EnumCount<::alpenglow::Condition::Type>()> mConditions{};
  std::array<bool, EnumCount<::alpenglow::Condition::Type>()> mConditionKnown{};
  std::vector<Card::Type> mHandFor;
  HandBonus mHand;
  bool mHandKnown = false;
  std::array<const MstGearEntity*, EnumCount<Gear::SpecialType>()> mFirstGears{};
  std::array<bool, EnumCount<Gear::SpecialType>()> mFirstGearKnown{};
  std::array<const MstEnemyAtkEntity*, EnumCount<EnemyAttack::Type>()> mAttackKinds{};  // hits only
};

}  // namespace alpenglow
