/*
 * Converts doubles to int through TruncToInt, which filters NaN and out-of-range values first
 * because casting those is undefined behaviour.
 */
#include "battle/arithmetic.h"

#include <climits>
#include <cmath>

namespace alpenglow {

int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

int RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  // floor goes down for negatives too: -2.5 gives f = -3 and frac 0.5, and the odd -3 moves up to
  // -2.
  double f = std::floor(v);
  const double frac = v - f;
  if (frac > 0.5) {
    f += 1.0;
  } else if (frac == 0.5 && std::fmod(f, 2.0) != 0.0) {
    f += 1.0;
  }
  return TruncToInt(f);
}

int HalfUp(int v) { return TruncToInt(std::ceil(static_cast<double>(v) * 0.5)); }

int SafeClamp(int v, int lo, int hi) {
  int r = v < lo ? lo : v;
  return r > hi ? hi : r;
}

}  // namespace alpenglow
