// The world's display: one value, published by whoever owns the screen, heard by the modules once
// per change.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// Remembers every display it was told, in order.
class DisplayListener : public WorldModule {
public:
    std::vector<Display> heard;
    void OnDisplayChanged(World&, const Display& rDisplay) override { heard.push_back(rDisplay); }
};

TEST(WorldDisplay, AModuleHearsTheDisplayWhenItJoinsAndOnceForEachChange) {
    World world;
    world.SetDisplay(Display::Whole(720, 1280));
    auto* listener = world.AddModule<DisplayListener>();
    ASSERT_EQ(listener->heard.size(), 1u) << "a module added late still learns the screen";
    EXPECT_EQ(listener->heard[0].width, 720);

    world.RunFrames(5);
    world.SetDisplay(Display::Whole(720, 1280));  // the platform publishes every frame; nothing moved
    EXPECT_EQ(listener->heard.size(), 1u) << "frames and repeats of the same display change nothing";

    world.SetDisplay(Display::ForFramebuffer(1600, 900));
    world.RunFrames(3);
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[1], world.GetDisplay());
    EXPECT_EQ(world.GetDisplay().width, 675) << "a landscape window shows a 3:4 strip";
    EXPECT_EQ(world.GetDisplay().gameX, 462);
    EXPECT_EQ(world.GetDisplay().framebufferWidth, 1600);
}

TEST(WorldDisplay, AWorldNobodyPublishesToHasTheOneDefault) {
    World world;
    const Display& d = world.GetDisplay();
    EXPECT_EQ(d, Display::Whole(Display::kDefaultWidth, Display::kDefaultHeight));
    EXPECT_EQ(Display::Current(), d);
    EXPECT_FLOAT_EQ(d.CanvasSize().y, 1920.f) << "the default is 9:16";
}

TEST(WorldDisplay, AnEmptyOrNegativeSizeIsHeldAtOnePixel) {
    // A minimised window's drawable can read 0 x 0; nothing may divide by it.
    World world;
    Display broken;
    broken.width = broken.framebufferWidth = 0;
    broken.height = broken.framebufferHeight = -5;
    world.SetDisplay(broken);
    EXPECT_EQ(world.GetDisplay().width, 1);
    EXPECT_EQ(world.GetDisplay().height, 1);
    EXPECT_GT(world.GetDisplay().CanvasScale(), 0.f);
}

}  // namespace
