#pragma once
// Draws the small machines a card builds (auto gears): one look per model name of the auto gear
// table ("AG_Walker", "AG_Floater", ...). A name we have no look for still gets a machine: a
// walking box or a hovering drone, by how the machine moves.
#include <string_view>

#include "data/enum_decls.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace alpenglow::engine {
class Renderer;
}

namespace alpenglow::presentation {

enum class AutoGearBody { Box, Dome, Book, Amulet, Cart, Drum };
enum class AutoGearLimbs { Legs, Wheels, Treads, Propeller, Wings, Ribbon };
enum class AutoGearCrest { Shield, Flag, Bolt, Rotor, Heart, Star, Counter, Plug };

struct AutoGearLook {
  AutoGearBody body = AutoGearBody::Box;
  AutoGearLimbs limbs = AutoGearLimbs::Legs;
  AutoGearCrest crest = AutoGearCrest::Shield;
  engine::Color main{120, 150, 190, 255};
  engine::Color accent{250, 210, 90, 255};
  bool known = false;  // false: the fallback of an unknown model name
};

// The look of a model name; `fly` picks the fallback for an unknown name.
AutoGearLook AutoGearLookFor(std::string_view prefab, bool fly);

// What moves the drawing: the gait phase, how much of the run cycle shows, the unfolding of the
// appear/leave animation (0 folded away, 1 fully out) and the facing.
struct AutoGearPose {
  float phase = 0.0f;     // seconds of the gait or hover clock
  float run = 0.0f;       // 0 idle, 1 running
  float unfold = 1.0f;
  float facing = 1.0f;    // 1 right, -1 left
};

struct AutoGearPlacement {
  engine::Vec2 base;      // screen point under the machine (its feet or, flying, its hover point)
  float pixels_per_unit = 150.0f;
  float size = 0.42f;     // stage units tall
  engine::Color light{255, 255, 255, 255};
  float alpha = 1.0f;
  bool flying = false;
};

void PaintAutoGear(engine::Renderer& r, const AutoGearLook& look, const AutoGearPose& pose, const AutoGearPlacement& at);

}  // namespace alpenglow::presentation
