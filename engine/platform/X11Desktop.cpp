#include "engine/platform/X11Desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstring>

namespace Engine::X11Desktop {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {
struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    bool ok = false;
};

const Xlib& Lib() {
    static const Xlib sLib = [] {
        Xlib x;
        // The library SDL's X11 driver is already using: this only finds it again.
        void* so = SDL_LoadObject("libX11.so.6");
        if (!so) return x;
        x.internAtom = reinterpret_cast<decltype(x.internAtom)>(SDL_LoadFunction(so, "XInternAtom"));
        x.getWindowProperty =
            reinterpret_cast<decltype(x.getWindowProperty)>(SDL_LoadFunction(so, "XGetWindowProperty"));
        x.free = reinterpret_cast<decltype(x.free)>(SDL_LoadFunction(so, "XFree"));
        x.sync = reinterpret_cast<decltype(x.sync)>(SDL_LoadFunction(so, "XSync"));
        x.setErrorHandler = reinterpret_cast<decltype(x.setErrorHandler)>(SDL_LoadFunction(so, "XSetErrorHandler"));
        x.ok = x.internAtom && x.getWindowProperty && x.free && x.sync && x.setErrorHandler;
        return x;
    }();
    return sLib;
}

// A window the manager named may be gone (a manager that died leaves its properties behind): the
// X error that asking about it raises must not end the program, as Xlib's default handler would.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The 32-bit items of a property (XA_WINDOW or XA_ATOM lists); empty when there is none.
template <class F>
void ForEachItem(Display* rDisplay, ::Window rWindow, Atom rProperty, Atom rType, F rEach) {
    const Xlib& x = Lib();
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (x.getWindowProperty(rDisplay, rWindow, rProperty, 0, 4096, False, rType, &actualType, &format, &count, &after,
                            &data) != Success)
        return;
    if (data && actualType == rType && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
        for (unsigned long i = 0; i < count; ++i) rEach(items[i]);
    }
    if (data) x.free(data);
}
}  // namespace

bool ManagerDoesFullscreen(SDL_Window* rWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!rWindow || !SDL_GetWindowWMInfo(rWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    const Xlib& x = Lib();
    if (!x.ok) return false;
    Display* display = info.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    const Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = x.internAtom(display, "_NET_SUPPORTED", False);
    const Atom fullscreen = x.internAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    // EWMH: the root names the manager's own window, which names itself again while it runs.
    ::Window manager = 0;
    ForEachItem(display, root, check, XA_WINDOW, [&](unsigned long rItem) { manager = ::Window(rItem); });
    if (!manager) return false;
    x.sync(display, False);
    auto* previous = x.setErrorHandler(IgnoreError);
    ::Window named = 0;
    ForEachItem(display, manager, check, XA_WINDOW, [&](unsigned long rItem) { named = ::Window(rItem); });
    x.sync(display, False);
    x.setErrorHandler(previous);
    if (named != manager) return false;
    bool takesFullscreen = false;
    ForEachItem(display, root, supported, XA_ATOM,
                [&](unsigned long rItem) { takesFullscreen |= Atom(rItem) == fullscreen; });
    return takesFullscreen;
}

#else

bool ManagerDoesFullscreen(SDL_Window*) { return false; }

#endif

}  // namespace Engine::X11Desktop
