#pragma once
// What each of the engine's quality levels draws of the stage, and what reduced motion calms.
// Read every frame, so a change in the settings shows at once.
//
//   Low    a third of the weather's particles, the three nearest ridge layers, no light shafts,
//          few stars and clouds, ridge outlines at half the samples
//   Medium two thirds of the particles, five ridge layers, light shafts
//   High   everything
#include "engine/quality.h"

namespace alpenglow::presentation {

struct StageQuality {
  float particles = 1.0f;   // share of every weather's particles drawn
  int ridges = 6;           // ridge layers drawn, the nearest first
  bool light_shafts = true;
  int stars = 140;          // stars painted on a night sky
  int cloud_puffs = 3;      // ellipses per cloud
  int outline_step = 1;     // ridge outline samples: every one, or every other

  static StageQuality Of(engine::QualityLevel level);
  static StageQuality Now() { return Of(engine::CurrentQuality()); }
};

// Reduced motion: figures keep still where they would shake; weather moves at this share of its
// speed, with this share of its moving particles (and the sky never flashes).
inline float ShakeFactor() { return engine::ReducedMotion() ? 0.0f : 1.0f; }
inline float WeatherSpeedFactor() { return engine::ReducedMotion() ? 0.5f : 1.0f; }
inline float WeatherDensityFactor() { return engine::ReducedMotion() ? 0.5f : 1.0f; }

}  // namespace alpenglow::presentation
