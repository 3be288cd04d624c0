// Kept apart: the X11 headers define names that clash with the game's.
#include "x11_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace alpenglow::testing {

// Asks the X server for a one-pixel image of the window and splits that pixel by the image's own
// colour masks; out is written only when the result is true.
bool ReadWindowPixel(SDL_Window* window, int x, int y, Rgb& out) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL fills info only for a version the caller has stamped in first.
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long p = XGetPixel(image, 0, 0);
  // The shifts fit masks of 0xff0000, 0xff00 and 0xff.
  out.r = static_cast<uint8_t>((p & image->red_mask) >> 16);
  out.g = static_cast<uint8_t>((p & image->green_mask) >> 8);
  out.b = static_cast<uint8_t>(p & image->blue_mask);
  XDestroyImage(image);
  return true;
#else
  (void)window, (void)x, (void)y, (void)out;
  return false;
#endif
}

}  // namespace alpenglow::testing
