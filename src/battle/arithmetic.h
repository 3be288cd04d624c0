#pragma once
// The rules' integer arithmetic: float factors truncate toward zero, "rounded" means half to
// even, and a clamp never has undefined bounds.
#include <cstdint>

namespace alpenglow {

// Drops the fraction (toward zero); saturates outside the int range instead of overflowing.
int TruncToInt(double v);

// Nearest integer, exact halves to the even neighbour (12.5 -> 12, 11.5 -> 12, -2.5 -> -2).
int RoundHalfEven(double v);

// The smallest integer not below v * 0.5 (halving that rounds up: 5 -> 3, -3 -> -1).
int HalfUp(int v);

// v kept within [lo, hi]. When lo > hi the upper bound wins, so a maximum below the minimum
// (a tiny maximum life after a challenge cut) still gives a defined value.
int SafeClamp(int v, int lo, int hi);

}  // namespace alpenglow
