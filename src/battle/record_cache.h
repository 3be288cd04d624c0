#pragma once
// The master records a climber asks for again and again (its gears, the cards in its piles, the
// condition kinds), looked up once and kept. The master data is installed once and never
// changes; the cache still starts over when the installed data or its tables' storage differ,
// or when the owned gear list changes.
#include <array>
#include <bitset>
#include <vector>

#include "battle/gear_list.h"
#include "data/enums.h"
#include "data/master_data.h"

namespace alpenglow {

class RecordCache {
 public:
  // The records of the owned gears, parallel to `gears` (null where a type has no record).
  const std::vector<MstGearEntity*>& Gears(const GearList& gears);
  // The special types among the owned gears' records.
  using SpecialSet = std::bitset<EnumCount<Gear::SpecialType>()>;
  const SpecialSet& Specials(const GearList& gears);
  const MstCardEntity* Card(Card::Type t);
  const MstConditionEntity* Condition(Condition::Type t);

 private:
  void Validate();

  const MstCard* mData = nullptr;
  const void* mCardStore = nullptr;
  const void* mGearStore = nullptr;
  const void* mConditionStore = nullptr;
  size_t mCardCount = 0, mGearCount = 0, mConditionCount = 0;
  const GearList* mGearsFor = nullptr;
  uint64_t mGearsVersion = 0;
  std::vector<MstGearEntity*> mGears;
  SpecialSet mSpecials;
  bool mGearsKnown = false;
  std::array<const MstCardEntity*, EnumCount<::alpenglow::Card::Type>()> mCards{};
  std::array<bool, EnumCount<::alpenglow::Card::Type>()> mCardKnown{};
  std::array<const MstConditionEntity*, EnumCount<::alpenglow::Condition::Type>()> mConditions{};
  std::array<bool, EnumCount<::alpenglow::Condition::Type>()> mConditionKnown{};
};

}  // namespace alpenglow
