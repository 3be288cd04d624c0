/*
 * Hands out the build's version and revision macros as string views and joins them into one
 * display text.
 */
#include "engine/version.h"

#include "engine/revision.h"

namespace alpenglow::engine {

std::string_view AppVersion() { return ALPENGLOW_VERSION; }
std::string_view AppRevision() { return ALPENGLOW_REVISION; }

std::string AppVersionText() {
  std::string text(AppVersion());
  // With no revision the text stays the bare version, without empty brackets.
  if (!AppRevision().empty()) text += " (" + std::string(AppRevision()) + ")";
  return text;
}

}  // namespace alpenglow::engine
