#pragma once
// The land of the world map: the islands of Japan as outlines on the map's ground (map units:
// x to the right, z up the map), shaped by hand around the mountains that stand on them.
#include <vector>

#include "engine/geometry.h"

namespace alpenglow::presentation {

// Honshu, Shikoku and Kyushu, each an outline in order around it.
const std::vector<std::vector<engine::Vec2>>& JapanIslands();

}  // namespace alpenglow::presentation
