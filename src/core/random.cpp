#include "core/random.h"

namespace alpenglow {

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace alpenglow
