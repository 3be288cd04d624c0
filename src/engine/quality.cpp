#include "engine/quality.h"

#include <algorithm>

namespace alpenglow::engine {
namespace {
QualityLevel g_quality = QualityLevel::High;
bool g_reduced_motion = false;
}  // namespace

QualityLevel CurrentQuality() { return g_quality; }

void SetQuality(int level) { g_quality = static_cast<QualityLevel>(std::clamp(level, 0, kQualityLevels - 1)); }

const char* QualityName(int level) {
  static constexpr const char* kNames[kQualityLevels] = {"Low", "Medium", "High"};
  return kNames[std::clamp(level, 0, kQualityLevels - 1)];
}

bool ReducedMotion() { return g_reduced_motion; }
void SetReducedMotion(bool on) { g_reduced_motion = on; }

}  // namespace alpenglow::engine
