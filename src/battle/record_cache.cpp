#include "battle/record_cache.h"

#include "data/db.h"

namespace alpenglow {

void RecordCache::Validate() {
  const MstCard* data = DB::Data();
  const void* cards = data != nullptr ? data->Card.data() : nullptr;
  const void* gears = data != nullptr ? data->Gear.data() : nullptr;
  const void* conditions = data != nullptr ? data->Condition.data() : nullptr;
  const size_t nCards = data != nullptr ? data->Card.size() : 0;
  const size_t nGears = data != nullptr ? data->Gear.size() : 0;
  const size_t nConditions = data != nullptr ? data->Condition.size() : 0;
  if (data == mData && cards == mCardStore && gears == mGearStore && conditions == mConditionStore &&
      nCards == mCardCount && nGears == mGearCount && nConditions == mConditionCount) {
    return;
  }
  mData = data;
  mCardStore = cards;
  mGearStore = gears;
  mConditionStore = conditions;
  mCardCount = nCards;
  mGearCount = nGears;
  mConditionCount = nConditions;
  mGearsKnown = false;
  mCardKnown.fill(false);
  mConditionKnown.fill(false);
}

const std::vector<MstGearEntity*>& RecordCache::Gears(const GearList& gears) {
  // The owned gears are asked for many times per exchange: the cheap checks come first.
  if (mGearsKnown && mGearsFor == &gears && mGearsVersion == gears.Version()) {
    const MstCard* data = DB::Data();
    if (data == mData && data != nullptr && data->Gear.data() == mGearStore && data->Gear.size() == mGearCount) {
      return mGears;
    }
  }
  Validate();
  if (!mGearsKnown || mGearsFor != &gears || mGearsVersion != gears.Version()) {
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
  }
  return mGears;
}

const RecordCache::SpecialSet& RecordCache::Specials(const GearList& gears) {
  Gears(gears);
  return mSpecials;
}

const MstCardEntity* RecordCache::Card(Card::Type t) {
  const int i = static_cast<int>(t);
  if (i < 0 || i >= static_cast<int>(mCards.size())) return DB::Card(t);
  Validate();
  if (!mCardKnown[i]) {
    mCards[i] = DB::Card(t);
    mCardKnown[i] = true;
  }
  return mCards[i];
}

const MstConditionEntity* RecordCache::Condition(Condition::Type t) {
  const int i = static_cast<int>(t);
  if (i < 0 || i >= static_cast<int>(mConditions.size())) return DB::Condition(t);
  Validate();
  if (!mConditionKnown[i]) {
    mConditions[i] = DB::Condition(t);
    mConditionKnown[i] = true;
  }
  return mConditions[i];
}

}  // namespace alpenglow
