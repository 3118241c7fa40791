// Test support for the offscreen GL tests of every layer: a hidden window with a GL ES 3 context,
// the pixels of a frame read back, and a frame kept as a PNG for a person to look at.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/PngWriter.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace TestSupport {

struct Rgba {
    int r, g, b, a;
};

inline bool Near(const Rgba& p, const Engine::Color& c, int rTolerance) {
    auto d = [](int x, float y) { return std::abs(x - int(y * 255.f + 0.5f)); };
    return d(p.r, c.r) <= rTolerance && d(p.g, c.g) <= rTolerance && d(p.b, c.b) <= rTolerance;
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// The pixel at (x, y) from the lower-left corner, as the game counts screen pixels, of a frame read
// back top row first (RGBA, rWidth x rHeight).
inline Rgba PixelAt(const std::vector<uint8_t>& rPixels, int rWidth, int rHeight, int x, int y) {
    size_t i = (size_t(rHeight - 1 - y) * rWidth + x) * 4;
    return {rPixels[i], rPixels[i + 1], rPixels[i + 2], rPixels[i + 3]};
}

// Writes a frame read back (RGBA, rWidth x rHeight) as rName.png into the folder that
// CO_TEST_PICTURES names; nothing when it names none.
inline void KeepPicture(const std::string& rName, const std::vector<uint8_t>& rPixels, int rWidth, int rHeight) {
    const char* folder = std::getenv("CO_TEST_PICTURES");
    if (!folder || !*folder) return;
    Engine::WritePng(std::string(folder) + "/" + rName + ".png", rPixels, rWidth, rHeight);
}

// A hidden SDL window with an OpenGL ES 3 context on SDL's offscreen driver (EGL on Mesa, no display
// needed).
class GlWindow {
public:
    GlWindow(int rWidth, int rHeight) : width(rWidth), height(rHeight) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL video: ") + SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, rWidth, rHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) {
            error = std::string("SDL window: ") + SDL_GetError();
            return;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) error = std::string("GL ES 3 context: ") + SDL_GetError();
    }
    ~GlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // SDL's video stays up for the whole test program: quitting it unloads the GL driver,
        // whose own process-lifetime allocations would then show as leaks of an unknown module.
    }
    bool Ok() const { return context != nullptr; }

    int width, height;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
};

}  // namespace TestSupport
