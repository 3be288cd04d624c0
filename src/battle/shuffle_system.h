#pragma once
// A random picker that avoids repeating its last value for a key (the companion's talk lines,
// the result's lines). One per scene that needs it.
#include <map>
#include <string>

#include "core/random.h"

namespace alpenglow {

class ShuffleSystem {
 public:
  explicit ShuffleSystem(Random& iRandom) : mRandom(&iRandom) {}

  // An integer in [iMin, iMax) different from the last one given for iKey; iMin when the range
  // is empty, or (not remembered) when 100 draws all repeat the last value.
  int GetValue(const std::string& iKey, int iMin, int iMax);

 private:
  Random& Rand() const { return *mRandom; }

  Random* mRandom;
  std::map<std::string, int> _dic;
};

}  // namespace alpenglow
