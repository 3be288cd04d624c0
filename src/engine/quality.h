#pragma once
// The engine's quality levels and the reduced-motion switch: set from the player's settings,
// read by whatever draws. Both are kept by the current context (a game's own), seen by the
// contexts made inside it; outside any, High and no reduced motion. What a level leaves out is the drawing code's business (the stage:
// fewer particles and ridge layers, no light shafts on Low).
namespace alpenglow::engine {

enum class QualityLevel { Low = 0, Medium = 1, High = 2 };
inline constexpr int kQualityLevels = 3;

QualityLevel CurrentQuality();
// Clamped into the levels there are.
void SetQuality(int level);
// The name a level goes by in logs and the text table ("Low", "Medium", "High").
const char* QualityName(int level);

// No camera or figure shake, no screen flashes, gentler weather.
bool ReducedMotion();
void SetReducedMotion(bool on);

}  // namespace alpenglow::engine
