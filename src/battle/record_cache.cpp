/*
 * Remembers master records so that repeated questions about gears, cards, conditions and attack
 * kinds need no new DB lookup. Each table has a stamp taken from the installed master data; when
 * it no longer matches, what was remembered for that table is dropped before the answer is looked
 * up. Keys outside an array's range go straight to DB. The gear answers also depend on the
 * GearList's version, and the hand bonus is built from the card records, so it relies on their
 * stamp.
 */
#include "battle/record_cache.h"

#include "battle/gear_reactions.h"
#include "data/card_names.h"

namespace alpenglow {

const std::vector<const MstGearEntity*>& RecordCache::GearsSlow(const GearList& gears) {
  const MstCard* data = DB::Data();
  const std::vector<MstGearEntity>* table = data != nullptr ? &data->Gear : nullptr;
  mGearStamp.Take(data, table);
  mGearsFor = &gears;
  mGearsVersion = gears.Version();
  mGears.clear();
  mSpecials.reset();
  mMissingGear = false;
  for (Gear::Type g : gears) {
    const MstGearEntity* r = DB::Gear(g);
    mGears.push_back(r);
    mMissingGear = mMissingGear || r == nullptr;
    const int s = r != nullptr ? static_cast<int>(r->SPType) : -1;
    if (s >= 0 && s < static_cast<int>(mSpecials.size())) mSpecials.set(s);
  }
  // One bit stands for each owned gear in order of gain: gears 0 and 2 reacting gives 5. Bits run
  // out past 64 gears, and a missing record has no SPType to read, so in both cases every bit is
  // set and no record is read here.
  const bool walkAll = mMissingGear || mGears.size() > 64;
  for (size_t e = 0; e < mReacting.size(); ++e) {
    const GearReactionRow& row = GearReactionsTo(static_cast<BattleEvent>(e));
    uint64_t bits = 0;
    for (size_t i = 0; i < mGears.size() && !walkAll; ++i) {
      if (row.Of(mGears[i]->SPType) != nullptr) bits |= uint64_t{1} << i;
    }
    mReacting[e] = walkAll ? ~uint64_t{0} : bits;
  }
  mGearsKnown = true;
  return mGears;
}

const MstCardEntity* RecordCache::CardSlow(Card::Type t) {
  const size_t i = static_cast<size_t>(t);
  if (!IsEnumMember<Card::Type>(static_cast<int>(t))) return DB::Card(t);
  const MstCard* data = DB::Data();
  const std::vector<MstCardEntity>* table = data != nullptr ? &data->Card : nullptr;
  if (!mCardStamp.Matches(data, table)) {
    mCardStamp.Take(data, table);
    mCardKnown.fill(false);
  }
  // The flag is kept apart from the pointer, so a card without a record is remembered as null too
  // and not asked for again.
  if (!mCardKnown[i]) {
    mCards[i] = DB::Card(t);
    mInHandBonus[i] = HasInHand(mCards[i]);
    mCardKnown[i] = true;
  }
  return mCards[i];
}

const MstConditionEntity* RecordCache::ConditionSlow(Condition::Type t) {
  const size_t i = static_cast<size_t>(t);
  if (i >= mConditions.size()) return DB::Condition(t);
  const MstCard* data = DB::Data();
  const std::vector<MstConditionEntity>* table = data != nullptr ? &data->Condition : nullptr;
  if (!mConditionStamp.Matches(data, table)) {
    mConditionStamp.Take(data, table);
    mConditionKnown.fill(false);
  }
  if (!mConditionKnown[i]) {
    mConditions[i] = DB::Condition(t);
    mConditionKnown[i] = true;
  }
  return mConditions[i];
}

const HandBonus& RecordCache::HandSlow(const std::vector<Card::Type>& hand) {
  const MstCard* data = DB::Data();
  HandBonus b;
  for (Card::Type t : hand) {
    const MstCardEntity* c = Card(t);
    if (c != nullptr) AddInHand(b, *c);
  }
  mHand = b;
  // The hand is copied, since the caller's vector goes on changing.
  mHandFor = hand;
  // Known only when the card stamp is current (an empty hand looks no card up).
  mHandKnown = mCardStamp.Matches(data, data != nullptr ? &data->Card : nullptr);
  return mHand;
}

const MstEnemyAtkEntity* RecordCache::AttackKindSlow(EnemyAttack::Type t) {
  const size_t i = static_cast<size_t>(t);
  if (i >= mAttackKinds.size()) return DB::EnemyAtk(t);
  const MstCard* data = DB::Data();
  const std::vector<MstEnemyAtkEntity>* table = data != nullptr ? &data->EnemyAtk : nullptr;
  if (!mAttackKindStamp.Matches(data, table)) {
    mAttackKindStamp.Take(data, table);
    // Other master data resets every entry to null, so no record of the old table stays behind
    // when only one kind is looked up.
    mAttackKinds.fill(nullptr);
  }
  mAttackKinds[i] = DB::EnemyAtk(t);
  return mAttackKinds[i];
}

const MstGearEntity* RecordCache::FirstGear(Gear::SpecialType s) {
  const size_t i = static_cast<size_t>(s);
  if (i >= mFirstGears.size()) return DB::Gear(s);
  const MstCard* data = DB::Data();
  const std::vector<MstGearEntity>* table = data != nullptr ? &data->Gear : nullptr;
  if (!mFirstGearStamp.Matches(data, table)) {
    mFirstGearStamp.Take(data, table);
    mFirstGearKnown.fill(false);
  }
  // A miss is asked again (and logged again) every time, as the lookup itself would.
  if (!mFirstGearKnown[i]) {
    mFirstGears[i] = DB::Gear(s);
    mFirstGearKnown[i] = mFirstGears[i] != nullptr;
  }
  return mFirstGears[i];
}

}  // namespace alpenglow
