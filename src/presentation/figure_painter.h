#pragma once
// Draws our climbers and the companion from a pose: a small skeleton of hips, torso, head, two
// arms and two legs, dressed by a look (summer or winter clothes, the companion's colours).
#include "engine/color.h"
#include "engine/geometry.h"
#include "presentation/figure_pose.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

struct FigureLook {
  engine::Color jacket{206, 64, 52, 255};
  engine::Color jacket_shade{160, 44, 40, 255};
  engine::Color pants{52, 70, 110, 255};
  engine::Color skin{240, 200, 168, 255};
  engine::Color hair{60, 40, 30, 255};
  engine::Color hat{236, 186, 50, 255};
  engine::Color pack{232, 170, 48, 255};
  engine::Color boots{70, 50, 40, 255};
  bool hood = false;      // winter parka hood with fur
  bool goggles = false;
  bool scarf = false;
  bool ponytail = false;
  bool poles = false;      // trekking pole in the front hand
  float height = 1.1f;     // stage units
  float build = 1.0f;      // thickness of limbs and body

  static FigureLook Climber(bool winter);
  static FigureLook Companion(bool winter);
};

struct FigurePlacement {
  engine::Vec2 feet;       // screen point of the feet
  float pixels_per_unit = 150.0f;
  float facing = 1.0f;     // 1 faces right (up the climb), -1 left
  engine::Color light{255, 255, 255, 255};
  float alpha = 1.0f;
};

void PaintFigure(engine::Renderer& r, const FigureLook& look, const Pose& pose, const FigurePlacement& at);

}  // namespace alpenglow::presentation
