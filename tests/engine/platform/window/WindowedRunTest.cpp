// The game's window on an X server (the tests run under xvfb-run): it opens at the asked size,
// a real mouse press sent through the X server reaches the game as a pointer press in pixels
// from the lower-left corner, a resize reaches input and the renderer, and closing the window
// ends the run cleanly.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderModule.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }  // Mesa, see ../NoLeakCheck.cpp

using namespace Engine;

namespace {

class PointerLog : public Behaviour {
public:
    bool pressed = false, released = false;
    Vec2 pressedAt{-1, -1};
    void OnUpdate() override {
        if (Input::GetPointerDown()) {
            pressed = true;
            pressedAt = Input::PointerPosition();
        }
        if (Input::GetPointerUp()) released = true;
    }
};

// Runs frames until rDone() or 300 frames (5 s) passed.
template <class F>
bool RunUntil(Application& rApp, World& rWorld, F rDone) {
    for (int i = 0; i < 300; ++i) {
        if (!rApp.RunOneFrame(rWorld)) return false;
        if (rDone()) return true;
    }
    return false;
}

TEST(WindowedRun, OpensReactsToARealMousePressAndClosesCleanly) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Windowed;
    config.width = 450;
    config.height = 800;
    config.title = "Corner Office window test";
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    EXPECT_STREQ(app.GetWindow().DriverName(), "x11");
    int w = 0, h = 0;
    app.GetWindow().GetPixelSize(w, h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
    auto* log = world.CreateObject("log")->AddComponent<PointerLog>();
    ASSERT_TRUE(RunUntil(app, world, [&] { return app.FramesRun() >= 5; }));

    // xdotool talks to the X server like a real mouse would; SDL only sees the X events.
    ASSERT_EQ(
        std::system("xdotool search --name '^Corner Office window test$' mousemove --window %1 100 300 mousedown 1"),
        0);
    ASSERT_TRUE(RunUntil(app, world, [&] { return log->pressed; })) << "the press never reached the game";
    EXPECT_EQ(log->pressedAt, Vec2(100, 800 - 300));
    EXPECT_TRUE(Input::GetPointer());

    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    ASSERT_TRUE(RunUntil(app, world, [&] { return log->released; }));

    // A resize by the user: input positions and the renderer follow the new drawable size.
    ASSERT_EQ(std::system("xdotool search --name '^Corner Office window test$' windowsize %1 360 780"), 0);
    ASSERT_TRUE(RunUntil(app, world, [&] { return Display::Current().width == 360; })) << "the resize never arrived";
    EXPECT_EQ(Display::Current().height, 780);
    ASSERT_NE(world.GetModule<RenderModule>(), nullptr);
    std::vector<uint8_t> rgba;
    int drawnW = 0, drawnH = 0;
    ASSERT_TRUE(world.GetModule<RenderModule>()->ReadPixels(rgba, drawnW, drawnH));
    EXPECT_EQ(drawnW, 360) << "the renderer draws the new size";
    EXPECT_EQ(drawnH, 780);

    // The window manager's close button arrives as a window close event.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = app.GetWindow().Id();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_EQ(app.Run(world), 0);
    EXPECT_TRUE(world.IsQuitRequested());
    EXPECT_FALSE(app.GetWindow().IsOpen());
}

// The window's size as the X server has it (not as SDL says): "WxH", or "" when not found.
std::string GeometryOnTheServer(const std::string& rTitle) {
    const std::string command = "xdotool search --name '^" + rTitle + "$' getwindowgeometry";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, p)) out += line;
        pclose(p);
    }
    const size_t at = out.find("Geometry: ");
    if (at == std::string::npos) return "";
    const size_t end = out.find('\n', at);
    return out.substr(at + 10, end - at - 10);
}

std::string Size(int rW, int rH) { return std::to_string(rW) + "x" + std::to_string(rH); }

// F11 with no window manager (the bare virtual display of these tests): the window really covers
// the screen, the game is drawn at that size and a press lands where it is shown; F11 again brings
// the window back as it was. (SDL's own fullscreen moved nothing here while it reported the
// screen's size: the game was drawn off the window, only the sky showed, and F11 again did not
// bring it back.)
TEST(WindowedRun, F11CoversTheScreenAndComesBackToTheWindow) {
    const std::string title = "Corner Office fullscreen test";
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Windowed;
    config.width = 450;
    config.height = 800;
    config.title = title;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    auto* log = world.CreateObject("log")->AddComponent<PointerLog>();
    ASSERT_TRUE(RunUntil(app, world, [&] { return app.FramesRun() >= 5; }));
    ASSERT_EQ(GeometryOnTheServer(title), "450x800");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first switch" : "second switch");
        ASSERT_EQ(std::system(("xdotool search --name '^" + title + "$' windowfocus --sync %1 key F11").c_str()), 0);
        ASSERT_TRUE(RunUntil(app, world, [&] { return Display::Current().framebufferWidth == 1280; }))
            << "the game never heard of the new size";
        EXPECT_TRUE(RunUntil(app, world, [&] { return GeometryOnTheServer(title) == "1280x1024"; }))
            << "the window on screen is " << GeometryOnTheServer(title) << " while the game draws 1280x1024";
        EXPECT_EQ(Size(Display::Current().framebufferWidth, Display::Current().framebufferHeight), "1280x1024");
        std::vector<uint8_t> rgba;
        int drawnW = 0, drawnH = 0;
        ASSERT_TRUE(world.GetModule<RenderModule>()->ReadPixels(rgba, drawnW, drawnH));
        EXPECT_EQ(Size(drawnW, drawnH), "1280x1024");
        // A press in the middle of the screen is the middle of the game's area.
        log->pressed = log->released = false;
        ASSERT_EQ(
            std::system(("xdotool search --name '^" + title + "$' mousemove --window %1 640 512 click 1").c_str()), 0);
        ASSERT_TRUE(RunUntil(app, world, [&] { return log->released; }));
        EXPECT_NEAR(log->pressedAt.x, Display::Current().width / 2.f, 1.f);
        EXPECT_NEAR(log->pressedAt.y, 1024 / 2.f, 1.f);

        ASSERT_EQ(std::system(("xdotool search --name '^" + title + "$' windowfocus --sync %1 key F11").c_str()), 0);
        ASSERT_TRUE(RunUntil(app, world, [&] { return Display::Current().framebufferWidth == 450; }))
            << "F11 again never brought the window back";
        EXPECT_EQ(Size(Display::Current().framebufferWidth, Display::Current().framebufferHeight), "450x800");
        EXPECT_TRUE(RunUntil(app, world, [&] { return GeometryOnTheServer(title) == "450x800"; }));
    }
}

TEST(WindowedRun, FramesArePacedToTheTargetFrameRate) {
    World world;
    world.Time().targetFrameRate = 30;
    ApplicationConfig config;
    config.mode = RunMode::Windowed;
    config.frames = 16;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    ASSERT_EQ(app.Run(world), 0);
    // 15 real frame steps after the first: at 30 per second they add up to at least about half a
    // second. Only a lower bound: without pacing Xvfb runs them in a few milliseconds, and a busy
    // machine may make them longer but never shorter.
    EXPECT_GT(world.Time().time, 15.0 / 30 * 0.9);
}

}  // namespace

// A window asked for larger than the display opens as large as the display shows it, of the shape
// asked for, and says so in one line: a window of sixteen thousand pixels a side drew every one
// of them in every frame.
TEST(WindowedRun, AWindowLargerThanTheDisplayOpensWithinItsUsableBounds) {
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Windowed;
    config.width = 16384;
    config.height = 16384;
    config.title = "Corner Office huge window test";
    Application app(config);
    LogCapture log;
    ASSERT_TRUE(app.Open(world));
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0;
    app.GetWindow().GetPixelSize(w, h);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_EQ(w, h) << "the shape asked for";
    EXPECT_GE(h, usable.h * 9 / 10) << "as large as the display shows";
    std::vector<std::string> said;
    for (const std::string& e : log.Errors())
        if (e.find("16384x16384") != std::string::npos) said.push_back(e);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("does not fit the display"), std::string::npos) << said[0];
    EXPECT_TRUE(app.RunOneFrame(world));
    EXPECT_EQ(Display::Current().framebufferWidth, w);
}
