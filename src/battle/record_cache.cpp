#include "battle/record_cache.h"

#include "data/db.h"

namespace alpenglow {
namespace {

const MstCard kNoData;

}  // namespace

const std::vector<MstGearEntity*>& RecordCache::Gears(const GearList& gears) {
  const MstCard* data = DB::Data();
  const MstCard& tables = data != nullptr ? *data : kNoData;
  if (mGearsKnown && mGearsFor == &gears && mGearsVersion == gears.Version() && mGearStamp.Matches(data, tables.Gear)) {
    return mGears;
  }
  mGearStamp.Take(data, tables.Gear);
  mGearsFor = &gears;
  mGearsVersion = gears.Version();
  mGears.clear();
  mSpecials.reset();
  for (Gear::Type g : gears) {
    MstGearEntity* r = DB::Gear(g);
    mGears.push_back(r);
    const int s = r != nullptr ? static_cast<int>(r->SPType) : -1;
    if (s >= 0 && s < static_cast<int>(mSpecials.size())) mSpecials.set(s);
  }
  mGearsKnown = true;
  return mGears;
}

const RecordCache::SpecialSet& RecordCache::Specials(const GearList& gears) {
  Gears(gears);
  return mSpecials;
}

const MstCardEntity* RecordCache::Card(Card::Type t) {
  const int i = static_cast<int>(t);
  if (i < 0 || i >= static_cast<int>(mCards.size())) return DB::Card(t);
  const MstCard* data = DB::Data();
  const MstCard& tables = data != nullptr ? *data : kNoData;
  if (!mCardStamp.Matches(data, tables.Card)) {
    mCardStamp.Take(data, tables.Card);
    mCardKnown.fill(false);
  }
  if (!mCardKnown[i]) {
    mCards[i] = DB::Card(t);
    mCardKnown[i] = true;
  }
  return mCards[i];
}

const MstConditionEntity* RecordCache::Condition(Condition::Type t) {
  const int i = static_cast<int>(t);
  if (i < 0 || i >= static_cast<int>(mConditions.size())) return DB::Condition(t);
  const MstCard* data = DB::Data();
  const MstCard& tables = data != nullptr ? *data : kNoData;
  if (!mConditionStamp.Matches(data, tables.Condition)) {
    mConditionStamp.Take(data, tables.Condition);
    mConditionKnown.fill(false);
  }
  if (!mConditionKnown[i]) {
    mConditions[i] = DB::Condition(t);
    mConditionKnown[i] = true;
  }
  return mConditions[i];
}

}  // namespace alpenglow
