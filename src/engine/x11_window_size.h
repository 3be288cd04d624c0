#pragma once
// The size a window really has on an X11 server, asked of the server itself. SDL takes a
// full-screen request as granted at once; with no window manager nothing grants it, and SDL's
// idea of the window's size is then wrong.
struct SDL_Window;

namespace alpenglow::engine {

// False when the window is not on X11 (SDL's own size is the truth there) or the server does
// not answer.
bool X11WindowSize(SDL_Window* window, int& width, int& height);

// False only on an X11 server where no window manager announces itself (_NET_SUPPORTING_WM_CHECK
// on the root window): there nothing will grant a full-screen request.
bool X11HasWindowManager(SDL_Window* window);

}  // namespace alpenglow::engine
