#include "engine/version.h"

namespace alpenglow::engine {

std::string_view AppVersion() { return ALPENGLOW_VERSION; }

}  // namespace alpenglow::engine
