#pragma once
// What the X server itself shows of a window, read past SDL (which may believe otherwise).
#include <cstdint>

struct SDL_Window;

namespace alpenglow::testing {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// The window's contents as the server has them; false when they cannot be read.
bool ReadWindowPixel(SDL_Window* window, int x, int y, Rgb& out);

}  // namespace alpenglow::testing
