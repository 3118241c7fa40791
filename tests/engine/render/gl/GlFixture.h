// Test support: a world with a GL RenderModule drawing into a hidden window (tests/support/GlWindow.h).
#pragma once

#include "engine/core/World.h"
#include "engine/render/RenderModule.h"
#include "tests/support/GlWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace TestSupport {

// A world drawn by the GL renderer into a hidden window of the given size.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(int rWidth = 270, int rHeight = 480) : gl(rWidth, rHeight) {}

    void SetUp() override {
        ASSERT_TRUE(gl.Ok()) << gl.error;
        world.SetDisplay(Engine::Display::Whole(gl.width, gl.height));
        render = world.AddModule<Engine::RenderModule>();
        ASSERT_TRUE(render->InitGL());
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
    Rgba At(int x, int y) const { return PixelAt(pixels, readW, readH, x, y); }
    // Writes the frame for a person to look at when CO_TEST_PICTURES names a folder.
    void SavePicture(const std::string& rName) const { KeepPicture(rName, pixels, readW, readH); }

    GlWindow gl;
    Engine::World world;
    Engine::RenderModule* render = nullptr;
    std::vector<uint8_t> pixels;
    int readW = 0, readH = 0;
};

}  // namespace TestSupport
