#pragma once
// The application's version: the project's version from the build, with the source revision
// when the build came from a git checkout ("0.1.0 (1a2b3c4d)"; "+" marks local changes).
#include <string>
#include <string_view>

namespace alpenglow::engine {

std::string_view AppVersion();
// The short commit the build came from; empty for a build from a tarball.
std::string_view AppRevision();
// The version and, when known, the revision in brackets.
std::string AppVersionText();

}  // namespace alpenglow::engine
