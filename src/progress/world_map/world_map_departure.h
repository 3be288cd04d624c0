#pragma once
// What deciding on a mountain does to the run, once: the run's mountain becomes the decided one,
// the climb is reset from its seed (so whatever the map did with the run before, the climb
// starts exactly as a replay of it starts), the save remembers it as the last mountain played
// and counts one more try (both reach the file with the next save), and the scene to open is
// chosen: the battle for the very first try of "A00", the deal otherwise. The world map's
// decision, the `--climb` shortcut and a replay's start all use it.
#include <string>

#include "shell/util.h"

namespace alpenglow {

class PublicData;

namespace world_map {

Util::Scenes DepartFor(PublicData& ioRun, const std::string& iLabel);

}  // namespace world_map
}  // namespace alpenglow
