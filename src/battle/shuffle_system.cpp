/*
 * Draws per key and redraws on a repeat; after the first call, a range like [3, 4) exhausts its
 * tries and gives 3.
 */
#include "battle/shuffle_system.h"

namespace alpenglow {

int ShuffleSystem::GetValue(const std::string& iKey, int iMin, int iMax) {
  if (iMin >= iMax) return iMin;
  int v = Rand().Range(iMin, iMax);
  auto it = _dic.find(iKey);
  if (it == _dic.end()) {
    _dic.emplace(iKey, v);
    return v;
  }
  for (int i = 0; i < 100; ++i) {
    if (v != it->second) {
      it->second = v;
      return v;
    }
    v = Rand().Range(iMin, iMax);
  }
  return iMin;
}

}  // namespace alpenglow
