#pragma once
// What deciding on a mountain does to the run, once: the run's mountain becomes the decided one,
// the save remembers it as the last mountain played and counts one more try (both reach the
// file with the next save), and the scene to open is chosen: the battle for the very first try
// of "A00", the deal otherwise. The world map's decision and the `--climb` shortcut both use it.
#include <string>

#include "shell/util.h"

namespace alpenglow {

class PublicData;

namespace world_map {

Util::Scenes DepartFor(PublicData& ioRun, const std::string& iLabel);

}  // namespace world_map
}  // namespace alpenglow
