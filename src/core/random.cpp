#include "core/random.h"

namespace alpenglow {

Random& Random::Looks() {
  static Random looks;
  return looks;
}

}  // namespace alpenglow
