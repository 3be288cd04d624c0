#pragma once
// Stack counts by condition kind. A kind is present only while its count is above 0, so
// lowering a count to 0 or below removes it. Visits run in kind order, over the kinds present
// only (a bit per kind), so an empty map costs nothing to walk.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "data/condition_enums.h"


namespace alpenglow {

class ConditionMap {
 public:
  static constexpr int kKinds = EnumCount<Condition::Type>();
  static_assert(kKinds <= 64, "the kinds present are kept as bits of one word");

  bool Has(Condition::Type t) const { return Get(t) > 0; }
  int Get(Condition::Type t) const { return Valid(t) ? counts_[Index(t)] : 0; }
  // A count of 0 or less removes the kind.
  void Set(Condition::Type t, int count) {
    if (!Valid(t)) return;
    const int i = Index(t);
    counts_[i] = count > 0 ? count : 0;
    if (count > 0) {
      present_ |= Bit(i);
    } else {
      present_ &= ~Bit(i);
    }
  }
  void Remove(Condition::Type t) { Set(t, 0); }
  void Clear() {
    counts_.fill(0);
    present_ = 0;
  }
  bool Empty() const { return present_ == 0; }
  int Size() const { return std::popcount(present_); }
  // The present kinds as bits (bit i: kind i), for walks that visit only those.
  uint64_t PresentBits() const { return present_; }
  // The present kinds, in kind order (a snapshot: safe to change the map while walking it).
  std::vector<Condition::Type> Keys() const {
    std::vector<Condition::Type> keys;
    keys.reserve(static_cast<size_t>(Size()));
    ForEach([&keys](Condition::Type t, int) { keys.push_back(t); });
    return keys;
  }
  template <typename F>
  void ForEach(F f) const {
    for (uint64_t bits = present_; bits != 0; bits &= bits - 1) {
      const int i = std::countr_zero(bits);
      f(static_cast<Condition::Type>(i), counts_[i]);
    }
  }
  bool operator==(const ConditionMap&) const = default;

 private:
  static bool Valid(Condition::Type t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < kKinds; }
  static int Index(Condition::Type t) { return static_cast<int>(t); }
  static uint64_t Bit(int i) { return uint64_t{1} << i; }
  std::array<int, kKinds> counts_{};
  uint64_t present_ = 0;  // bit i set while counts_[i] > 0
};

}  // namespace alpenglow
