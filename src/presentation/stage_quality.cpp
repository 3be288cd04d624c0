/*
 * Turns a quality level into drawing budgets: it starts from the struct's defaults, which are the
 * full amounts, and each lower level overrides what it cuts.
 */
#include "presentation/stage_quality.h"

#include "presentation/terrain.h"

namespace alpenglow::presentation {

StageQuality StageQuality::Of(engine::QualityLevel level) {
  StageQuality q;
  switch (level) {
    case engine::QualityLevel::Low:
      q.particles = 0.34f;
      q.ridges = 3;
      q.light_shafts = false;
      q.stars = 50;
      q.cloud_puffs = 1;
      q.outline_step = 2;
      break;
    case engine::QualityLevel::Medium:
      q.particles = 0.67f;
      q.ridges = 5;
      q.stars = 100;
      q.cloud_puffs = 2;
      break;
    case engine::QualityLevel::High:
      // Takes the count from the terrain itself, while the struct's default spells it as 6.
      q.ridges = Terrain::kRidges;
      break;
  }
  return q;
}

}  // namespace alpenglow::presentation
