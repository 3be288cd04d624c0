#pragma once
// Records a test adds to its own master tables: the one whose key field holds `key`, or, on
// first use, a new one with that key that `first` then fills in as the fixture wants.
#include <algorithm>
#include <iterator>
#include <vector>

#include "data/condition_enums.h"
#include "data/master_data.h"

namespace alpenglow::testing {

template <typename R, typename K, typename First>
R& RecordOf(std::vector<R>& table, K R::*keyField, K key, First first) {
  for (R& r : table) {
    if (r.*keyField == key) return r;
  }
  R& r = table.emplace_back();
  r.*keyField = key;
  first(r);
  return r;
}

// Every condition kind (but None), the nine that help the climber good and the rest bad, all
// lasting for ever: a fixture then times the kinds its tests need.
inline void AddEveryCondition(MstCard& data) {
  using T = Condition::Type;
  const T good[] = {T::TurnDrawOne, T::CarryOverDef, T::Prevent, T::Hold, T::Signal, T::TurnHeal, T::Tuning, T::BatReduce, T::Aurora};
  for (int i = 1; i < EnumCount<T>(); ++i) {
    MstConditionEntity& c = data.Condition.emplace_back();
    c.Type = static_cast<T>(i);
    c.Category = std::find(std::begin(good), std::end(good), c.Type) != std::end(good) ? Condition::Category::Good
                                                                                      : Condition::Category::Bad;
    c.Timing = Condition::TimingType::Eternal;
  }
}

}  // namespace alpenglow::testing
