// What the start-up programs of bench/platform share: a 540 x 960 SDL window with a GL ES 3.0
// context (hidden on SDL's offscreen driver), and the monotonic time printed the way
// corneroffice --print-first-frame-time prints it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdio>
#include <ctime>

namespace BenchSupport {

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Null members when SDL, the window or the context cannot be had.
    explicit BareWindow(bool rOffscreen) {
        if (rOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_OPENGL | (rOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
        if (window) context = SDL_GL_CreateContext(window);
    }
    ~BareWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    bool Ok() const { return context != nullptr; }
};

// {"<rKey>": N} on stdout, N the CLOCK_MONOTONIC time in nanoseconds.
inline void PrintTime(const char* rKey) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("{\"%s\":%lld}\n", rKey, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

}  // namespace BenchSupport
