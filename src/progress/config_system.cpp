#include "progress/config_system.h"

#include <utility>

namespace alpenglow {

std::vector<ConfigSystem::Resolution> ConfigSystem::sResolutions;
float ConfigSystem::sAspectRatio = 1.0f;

void ConfigSystem::Initialize(int display_width, int display_height) {
  int w = display_width, h = display_height;
  if (w < h) std::swap(w, h);
  sAspectRatio = 1.0f;
  if (h > 0 && static_cast<float>(w) / static_cast<float>(h) < 1.7777778f) {
    sAspectRatio = (static_cast<float>(w) / static_cast<float>(h)) / 1.7777778f;
  }
  sResolutions.clear();
  for (float m : {0.5f, 0.666666f, 0.75f, 0.8f, 1.0f}) {
    Resolution r;
    r.width = static_cast<int>(static_cast<float>(w) * m);
    r.height = static_cast<int>(static_cast<float>(h) * m);
    r.name = std::to_string(r.width) + " x " + std::to_string(r.height);
    sResolutions.push_back(r);
  }
}

const ConfigSystem::Resolution* ConfigSystem::ResolutionAt(int index) {
  if (sResolutions.empty()) return nullptr;
  if (index < 0) index = 0;
  if (index >= static_cast<int>(sResolutions.size())) index = static_cast<int>(sResolutions.size()) - 1;
  return &sResolutions[static_cast<size_t>(index)];
}

}  // namespace alpenglow
