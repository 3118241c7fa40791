// Test support: a hidden SDL window with an OpenGL ES 3 context on SDL's offscreen driver (EGL on
// Mesa, no display needed), a world with a GL RenderModule, and pixel helpers.
#pragma once

#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

// A world drawn by the GL renderer into a hidden window of the given size.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(int rWidth = 270, int rHeight = 480) : gl(rWidth, rHeight) {}

    void SetUp() override {
        ASSERT_TRUE(gl.Ok()) << gl.error;
        render = world.AddModule<Engine::RenderModule>();
        ASSERT_TRUE(render->InitGL(gl.width, gl.height));
    }
    void TearDown() override {
        if (render) render->ShutdownGL();
    }

    // Runs one frame and reads it back.
    void Frame() {
        world.Step(1.f / 60.f);
        ASSERT_TRUE(render->ReadPixels(pixels, readW, readH));
        ASSERT_EQ(readW, gl.width);
        ASSERT_EQ(readH, gl.height);
    }
    // Pixel at x, y from the lower-left corner, as the game counts screen pixels.
    Rgba At(int x, int y) const {
        size_t i = (size_t(readH - 1 - y) * readW + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Writes the frame for a person to look at when CO_TEST_PICTURES names a folder.
    void SavePicture(const std::string& rName) const;

    GlWindow gl;
    Engine::World world;
    Engine::RenderModule* render = nullptr;
    std::vector<uint8_t> pixels;
    int readW = 0, readH = 0;
};

}  // namespace TestSupport
