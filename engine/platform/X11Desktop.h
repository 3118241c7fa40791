// X11Desktop: what the X11 desktop around the game's window can do, asked of the X server itself
// where SDL does not say. Depends on: SDL2 (the window's X11 display); the few libX11 calls are
// looked up at run time in the library SDL has loaded, so nothing links X11 and other video drivers
// (Wayland, the browser) never load it.
#pragma once

struct SDL_Window;

namespace Engine::X11Desktop {

// Whether a running window manager takes fullscreen requests (it announces
// _NET_WM_STATE_FULLSCREEN, and the window it names as its own is there). False on a bare X server
// and under a manager that does not: there SDL's fullscreen changes nothing on screen while SDL
// reports the display's size as the window's. False too when rWindow is not an X11 window.
bool ManagerDoesFullscreen(SDL_Window* rWindow);

}  // namespace Engine::X11Desktop
