#pragma once
// Stack counts by condition kind. A kind is present only while its count is above 0, so
// lowering a count to 0 or below removes it. Visits run in kind order.
#include <array>
#include <vector>

#include "data/condition_enums.h"


namespace alpenglow {

class ConditionMap {
 public:
  static constexpr int kKinds = EnumCount<Condition::Type>();

  bool Has(Condition::Type t) const { return Get(t) > 0; }
  int Get(Condition::Type t) const { return Valid(t) ? counts_[Index(t)] : 0; }
  // A count of 0 or less removes the kind.
  void Set(Condition::Type t, int count) {
    if (Valid(t)) counts_[Index(t)] = count > 0 ? count : 0;
  }
  void Remove(Condition::Type t) { Set(t, 0); }
  void Clear() { counts_.fill(0); }
  bool Empty() const { return Size() == 0; }
  int Size() const {
    int n = 0;
    for (int c : counts_) n += c > 0 ? 1 : 0;
    return n;
  }
  // The present kinds, in kind order (a snapshot: safe to change the map while walking it).
  std::vector<Condition::Type> Keys() const {
    std::vector<Condition::Type> keys;
    for (int i = 0; i < kKinds; ++i) {
      if (counts_[i] > 0) keys.push_back(static_cast<Condition::Type>(i));
    }
    return keys;
  }
  template <typename F>
  void ForEach(F f) const {
    for (int i = 0; i < kKinds; ++i) {
      if (counts_[i] > 0) f(static_cast<Condition::Type>(i), counts_[i]);
    }
  }
  bool operator==(const ConditionMap&) const = default;

 private:
  static bool Valid(Condition::Type t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < kKinds; }
  static int Index(Condition::Type t) { return static_cast<int>(t); }
  std::array<int, kKinds> counts_{};
};

}  // namespace alpenglow
