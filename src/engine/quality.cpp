#include "engine/quality.h"

#include <algorithm>

#include "core/game_context.h"

namespace alpenglow::engine {
namespace {

// The player's drawing settings, kept by the context they were set in; a context made inside
// (a world of the game) sees them unless it sets its own.
struct QualitySetting {
  QualityLevel level = QualityLevel::High;
};
struct ReducedMotionSetting {
  bool on = false;
};

}  // namespace

QualityLevel CurrentQuality() {
  const QualitySetting* s = GameContext::FindAround<QualitySetting>();
  return s != nullptr ? s->level : QualityLevel::High;
}

void SetQuality(int level) {
  GameContext::Current().Get<QualitySetting>().level = static_cast<QualityLevel>(std::clamp(level, 0, kQualityLevels - 1));
}

const char* QualityName(int level) {
  static constexpr const char* kNames[kQualityLevels] = {"Low", "Medium", "High"};
  return kNames[std::clamp(level, 0, kQualityLevels - 1)];
}

bool ReducedMotion() {
  const ReducedMotionSetting* s = GameContext::FindAround<ReducedMotionSetting>();
  return s != nullptr && s->on;
}
void SetReducedMotion(bool on) { GameContext::Current().Get<ReducedMotionSetting>().on = on; }

}  // namespace alpenglow::engine
