#pragma once
// An attack and defence pair. The climber owns three for the whole climb and never replaces them.
#include <cstdint>

namespace alpenglow {

struct Buff {
  int32_t Attack = 0;
  int32_t Defence = 0;

  Buff() = default;
  Buff(int32_t iAtk, int32_t iDef) : Attack(iAtk), Defence(iDef) {}
  Buff(const Buff& iBuff) = default;
  Buff& operator=(const Buff&) = default;

  void Clear() { Attack = Defence = 0; }
  void Set(int32_t iAtk, int32_t iDef) {
    Attack = iAtk;
    Defence = iDef;
  }
  void Set(const Buff& iBuff) { *this = iBuff; }
  bool operator==(const Buff&) const = default;
};

}  // namespace alpenglow
