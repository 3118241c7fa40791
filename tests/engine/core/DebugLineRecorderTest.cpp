#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Frames of a quarter second (the longest frame the world counts), so game time adds up exactly.
constexpr float kFrame = 0.25f;

int FramesShown(World& rWorld, int rLimit) {
    int frames = 0;
    while (frames < rLimit) {
        rWorld.Step(kFrame);
        if (rWorld.DebugLines().empty()) break;
        ++frames;
    }
    return frames;
}

TEST(DebugLines, ATimedLineIsShownUntilItsGameTimeHasPassed) {
    struct Case {
        float duration;
        int frames;  // the rendered frames that show it; the one that starts at its end still does
    };
    for (const Case& c : {Case{0.f, 0}, Case{0.25f, 2}, Case{0.6f, 3}, Case{1.f, 5}}) {
        World world;
        world.AddDebugLine({0, 0, 0}, {1, 0, 0}, Color(1, 0, 0), c.duration);
        if (c.duration > 0.f) {
            EXPECT_TRUE(world.DebugLines().empty()) << "a timed line joins at the render";
        }
        EXPECT_EQ(FramesShown(world, 10), c.frames) << "duration " << c.duration;
    }
}

TEST(DebugLines, ATimedLineOutlastsFramesWhileTimeIsPaused) {
    World world;
    world.Time().timeScale = 0.f;
    world.AddDebugLine({0, 0, 0}, {0, 1, 0}, Color(0, 1, 0), 0.25f);
    EXPECT_EQ(FramesShown(world, 20), 20);
    world.Time().timeScale = 1.f;
    EXPECT_LT(FramesShown(world, 20), 20);
}

}  // namespace
}  // namespace Engine
