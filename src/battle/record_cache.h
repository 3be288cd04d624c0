#pragma once
// The master records a climber asks for again and again (its gears, the cards in its piles, the
// condition kinds), looked up once and kept. The master data is installed once and never
// changes; the cache still starts a table over when the installed data or that table's storage
// differ, and the gears when the owned gear list changes.
#include <array>
#include <bitset>
#include <vector>

#include "battle/gear_list.h"
#include "data/enums.h"
#include "data/master_data.h"

namespace alpenglow {

class RecordCache {
 public:
  using SpecialSet = std::bitset<EnumCount<Gear::SpecialType>()>;

  // The records of the owned gears, parallel to `gears` (null where a type has no record).
  const std::vector<MstGearEntity*>& Gears(const GearList& gears);
  // The special types among the owned gears' records.
  const SpecialSet& Specials(const GearList& gears);
  const MstCardEntity* Card(Card::Type t);
  const MstConditionEntity* Condition(Condition::Type t);

 private:
  // Where a table lived when its records were taken.
  struct Stamp {
    const MstCard* data = nullptr;
    const void* store = nullptr;
    size_t count = 0;
    template <typename R>
    bool Matches(const MstCard* d, const std::vector<R>& table) const {
      return d == data && table.data() == store && table.size() == count;
    }
    template <typename R>
    void Take(const MstCard* d, const std::vector<R>& table) {
      data = d;
      store = table.data();
      count = table.size();
    }
  };

  Stamp mGearStamp, mCardStamp, mConditionStamp;
  const GearList* mGearsFor = nullptr;
  uint64_t mGearsVersion = 0;
  bool mGearsKnown = false;
  std::vector<MstGearEntity*> mGears;
  SpecialSet mSpecials;
  std::array<const MstCardEntity*, EnumCount<::alpenglow::Card::Type>()> mCards{};
  std::array<bool, EnumCount<::alpenglow::Card::Type>()> mCardKnown{};
  std::array<const MstConditionEntity*, EnumCount<::alpenglow::Condition::Type>()> mConditions{};
  std::array<bool, EnumCount<::alpenglow::Condition::Type>()> mConditionKnown{};
};

}  // namespace alpenglow
