#pragma once
// The application's version string ("0.1.0"), from the project's version in the build.
#include <string_view>

namespace alpenglow::engine {

std::string_view AppVersion();

}  // namespace alpenglow::engine
