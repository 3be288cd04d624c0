#include "presentation/world_map_land.h"

namespace alpenglow::presentation {
namespace {

// Outlines in the map canvas's pixels (y up), 40 to a map unit.
constexpr float kPixelsPerUnit = 40.0f;

std::vector<engine::Vec2> Outline(std::initializer_list<engine::Vec2> canvas) {
  std::vector<engine::Vec2> out;
  for (engine::Vec2 p : canvas) out.push_back(p / kPixelsPerUnit);
  return out;
}

}  // namespace

const std::vector<std::vector<engine::Vec2>>& JapanIslands() {
  static const std::vector<std::vector<engine::Vec2>> islands = {
      // Honshu: the Pacific coast from Shimonoseki east past the Kii and Izu peninsulas and the
      // Boso, up the north-east, and back along the Sea of Japan with the Noto peninsula.
      Outline({{-790, -300}, {-720, -250}, {-610, -215}, {-500, -200}, {-455, -205}, {-410, -235}, {-385, -300},
               {-330, -420}, {-270, -470}, {-200, -400}, {-175, -300}, {-150, -250}, {-80, -265}, {10, -280},
               {80, -330}, {125, -345}, {150, -280}, {215, -250}, {260, -290}, {330, -330}, {420, -300},
               {440, -200}, {420, -120}, {470, -40}, {500, 120}, {520, 300}, {560, 460}, {600, 620}, {470, 620},
               {420, 480}, {330, 430}, {230, 410}, {120, 390}, {30, 380}, {-60, 385}, {-150, 360}, {-200, 400},
               {-240, 470}, {-290, 430}, {-290, 340}, {-360, 260}, {-450, 160}, {-540, 60}, {-620, -20},
               {-700, -110}, {-770, -200}}),
      // Shikoku.
      Outline({{-710, -290}, {-640, -250}, {-540, -255}, {-470, -290}, {-500, -350}, {-560, -390}, {-640, -370},
               {-700, -340}}),
      // Kyushu.
      Outline({{-830, -290}, {-770, -320}, {-720, -380}, {-700, -460}, {-730, -560}, {-800, -600}, {-860, -530},
               {-900, -420}, {-880, -330}}),
  };
  return islands;
}

}  // namespace alpenglow::presentation
