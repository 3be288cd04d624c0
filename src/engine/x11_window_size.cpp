// Kept apart: the X11 headers define names (None, Status, Bool) that clash with ours.
#include "engine/x11_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ALPENGLOW_HAS_X11)
#include <X11/Xatom.h>
#endif

namespace alpenglow::engine {

// Asks the X server for the window's size. Returns false, leaving width and height untouched, when
// the window is null, not on X11 or cannot be queried.
bool X11WindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ALPENGLOW_HAS_X11)
  if (window == nullptr) return false;
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth) == 0) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
#else
  (void)window;
  (void)width;
  (void)height;
  return false;
#endif
}

bool X11HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ALPENGLOW_HAS_X11)
  // Answers true whenever X11 cannot be asked, so false is kept for a real X11 display.
  if (window == nullptr) return true;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True means look up only: the atom is not created if missing.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;  // no client ever named it: no window manager has run
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &items, &after, &data);
  // A missing property also returns Success, but with type None and no items, so all three are
  // tested.
  const bool found = status == Success && type == XA_WINDOW && items == 1;
  // Xlib allocated the data, so XFree must release it.
  if (data != nullptr) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace alpenglow::engine
