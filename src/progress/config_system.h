#pragma once
// The resolutions the settings offer: fractions of the display's size, landscape.
#include <string>
#include <vector>

namespace alpenglow {

class ConfigSystem {
 public:
  struct Resolution {
    std::string name;
    int width = 0;
    int height = 0;
  };

  // Builds the list from the display's size (its largest mode).
  static void Initialize(int display_width, int display_height);
  static const std::vector<Resolution>& Resolutions() { return sResolutions; }
  // The entry for a stored index, clamped into the list; null when the list is empty.
  static const Resolution* ResolutionAt(int index);
  static float AspectRatio() { return sAspectRatio; }

 private:
  static std::vector<Resolution> sResolutions;
  static float sAspectRatio;
};

}  // namespace alpenglow
