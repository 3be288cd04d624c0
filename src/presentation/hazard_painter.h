#pragma once
// Draws the hazard a round's mountain plays: one look per hazard family (a slope mound, a wind
// swirl, a scree pile, a fog bank, a rain or snow cloud, a darkness orb, a blizzard swirl, an
// aurora ribbon...), moved by the hazard pose (breathing, lunging, shaking, fading).
#include "data/enum_decls.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "presentation/figure_pose.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

enum class HazardFamily { Slope, Shine, Wind, Scree, Rock, Fog, Rain, Snow, Gust, Dark, Blast, Hypoxia, Blizzard, Brocken, Storm, Crag, Mist, Aurora, Calm, Unknown };

HazardFamily FamilyOf(EnemyAttack::Type type);
const char* HazardFamilyName(HazardFamily family);

struct HazardPlacement {
  engine::Vec2 base;  // screen point on the ground under the hazard
  float pixels_per_unit = 150.0f;
  float size = 1.6f;  // stage units tall
  float time = 0.0f;  // seconds, for swirls and flicker
  engine::Color light{255, 255, 255, 255};
  float alpha = 1.0f;
};

void PaintHazard(engine::Renderer& r, HazardFamily family, const Pose& pose, const HazardPlacement& at);

}  // namespace alpenglow::presentation
