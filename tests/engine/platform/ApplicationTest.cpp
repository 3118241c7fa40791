/*
 * Drives Application in headless, offscreen and windowed mode and checks what a run leaves behind:
 * frame counts, display sizes, log lines, exit codes, pixels and PNG files. After checks of the
 * size and frame time parsers, the tests follow one path: fill an ApplicationConfig, Open it on a
 * World, then step with RunOneFrame or finish with Run. Probes living in that world, a behaviour
 * for pointer input and a module for drawn pixels, carry results back to the test body. Input and
 * window events go through SDL's own queue, so the engine picks them up as it would real ones.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace Engine;

namespace {

// Counts the frames it took part in and remembers whether the pointer was ever seen pressed.
class PointerWatcher : public Behaviour {
public:
    int updates = 0;
    bool sawPress = false;
    // Stays at {-1, -1} until a press arrives, a point outside the window, so a missed press
    // cannot pass for one in the corner.
    Vec2 pressedAt{-1, -1};
    void OnUpdate() override {
        ++updates;
        // A later press overwrites pressedAt, while sawPress never goes back to false.
        if (Input::GetPointerDown()) {
            sawPress = true;
            pressedAt = Input::PointerPosition();
        }
    }
};

// Sets an environment variable for one scope.
// A display name no X server answers on this machine: the lowest number with neither a lock file
// nor a socket, as X servers leave them.
std::string FreeDisplayName() {
    // The loop has no upper end and returns at the first number with neither file: with
    // /tmp/.X70-lock present and nothing for 71, the result is ":71". Nothing reserves the name,
    // so it holds only until some server starts on it.
    for (int n = 70;; ++n) {
        // With an error_code, exists does not throw: a path that cannot be examined reads as
        // absent.
        std::error_code ec;
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock", ec) &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n), ec))
            return ":" + std::to_string(n);
    }
}

// Sets or unsets one variable on construction and puts the earlier state back on destruction. The
// environment belongs to the whole process, so two objects for the same name must end in reverse
// order, as locals do, and no other thread should be using the environment while one is made or
// destroyed.
class ScopedEnv {
public:
    ScopedEnv(const char* rName, const char* rValue) : mName(rName) {
        // getenv points into the environment itself, which the change below may overwrite, so the
        // old value is copied into a string first.
        if (const char* old = std::getenv(rName)) mOld = old;
        // A null value removes the variable, which differs from setting it to an empty string:
        // getenv then returns null, not "".
        if (rValue)
            setenv(rName, rValue, 1);
        else
            unsetenv(rName);
    }
    ~ScopedEnv() {
        if (mOld)
            setenv(mName.c_str(), mOld->c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

private:
    std::string mName;
    // Holds no value when the variable did not exist before, which the destructor answers with
    // unsetenv. A variable that existed but was empty is held as "" and set again.
    std::optional<std::string> mOld;
};

TEST(ParseSize, ReadsWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    // Either case of the x separates the numbers. The refused texts cover a missing side, zero, a
    // negative, a third number, a space inside a number, and 99999, which lies above the limit of
    // 16384 that SizeProblem names.
    const Case cases[] = {
        {"540x960", std::pair{540, 960}}, {"1080X2340", std::pair{1080, 2340}},
        {"1x1", std::pair{1, 1}},         {"540", std::nullopt},
        {"x960", std::nullopt},           {"540x", std::nullopt},
        {"0x960", std::nullopt},          {"-5x960", std::nullopt},
        {"540x960x2", std::nullopt},      {"54 0x960", std::nullopt},
        {"99999x960", std::nullopt},      {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSize(c.text), c.size) << '"' << c.text << '"';
}

TEST(OptionChecks, FrameTimeAndSizeProblemsNameTheAllowedRange) {
    // An empty answer means there is no problem. Both ends of the range, 1e-6 and 1, are accepted,
    // while 1e-7 and 2 below are not.
    for (const char* good : {"0.0166667", "0.02", "1e-6", "1", "0.5"}) EXPECT_EQ(FrameTimeProblem(good), "") << good;
    // NaN once passed the "positive" check and overflowed a buffer in clip sampling.
    for (const char* bad : {"nan", "NaN", "inf", "-inf", "0", "-0.02", "1e-7", "2", "1e300", "abc", "0.02s", ""}) {
        const std::string problem = FrameTimeProblem(bad);
        // The range is matched as printed text, with 1e-6 written as 1e-06, so changing the number
        // format breaks this check just as changing the limits does.
        EXPECT_NE(problem.find("from 1e-06 to 1"), std::string::npos) << '"' << bad << "\": " << problem;
    }
    EXPECT_EQ(SizeProblem("540x960"), "");
    EXPECT_NE(SizeProblem("0x960").find("from 1 to 16384"), std::string::npos) << SizeProblem("0x960");
}

TEST(Application, AFrameTimeOutOfBoundsIsRefusedBeforeAnythingRuns) {
    // NaN compares false with any number, so a check written as dt <= 0 would let it through. The
    // other values are zero, one below 1e-6 and one without bound.
    for (float dt : {std::nanf(""), 0.f, 1e-9f, INFINITY}) {
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Headless;
        config.fixedFrameTime = dt;
        LogCapture log;
        bool prepared = false;
        Application app(config);
        // The callback records that it was called, so prepared staying false shows that the
        // refusal comes first. The assignment also yields true, which is the callback's own
        // result.
        EXPECT_FALSE(app.Open(world, [&] { return prepared = true; })) << dt;
        EXPECT_FALSE(prepared);
        EXPECT_EQ(log.CountErrors(), 1u);
    }
}

TEST(Application, HeadlessRunsTheFrameCountWithNullBackends) {
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Headless;
    config.frames = 12;
    config.width = 600;
    config.height = 800;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    auto* watcher = world.CreateObject("w")->AddComponent<PointerWatcher>();
    EXPECT_EQ(app.Run(world), 0);
    EXPECT_EQ(watcher->updates, 12);
    EXPECT_FALSE(app.GetWindow().IsOpen());
    ASSERT_NE(world.GetModule<AudioModule>(), nullptr);
    EXPECT_STREQ(world.GetModule<AudioModule>()->Backend().Name(), "null");
    EXPECT_EQ(Display::Current().width, 600);
    EXPECT_EQ(Display::Current().height, 800);
    // 12 frames of 1/60 s make 0.2 s. The config leaves fixedFrameTime alone, so this also pins
    // its default.
    EXPECT_FLOAT_EQ(float(world.Time().time), 12.f / 60.f) << "headless frames step by the fixed frame time";
}

TEST(Application, AWindowedRunWithNoDisplayFailsWithOneErrorLine) {
    struct Case {
        const char* display;
        const char* says;
        bool onlyLine;  // known before anything starts: no sound device tried, no preparation run
    };
    // No display named at all, and one named whose server is not there.
    const std::string unanswered = FreeDisplayName();
    // The cases keep only the pointer from c_str(), so unanswered must outlive them.
    const Case cases[] = {{nullptr, "no display", true}, {unanswered.c_str(), "cannot open the display", false}};
    for (const Case& c : cases) {
        // The other two variables are cleared as well, since a Wayland session or a forced SDL
        // driver could otherwise let Open succeed without an X display. The guards put the old
        // values back at the end of each pass.
        ScopedEnv display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", nullptr),
            driver("SDL_VIDEODRIVER", nullptr);
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Windowed;
        Application app(config);
        LogCapture log;
        bool prepared = false;
        EXPECT_FALSE(app.Open(world, [&] { return prepared = true; }));
        ASSERT_EQ(log.CountErrors(), 1u) << (c.display ? c.display : "unset");
        EXPECT_TRUE(log.Contains(c.says)) << log.Errors()[0];
        if (c.onlyLine) {
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_FALSE(prepared);
        }
        // Run after a failed Open returns 1, so a caller that passes its result on as the exit
        // code still reports the failure.
        EXPECT_EQ(app.Run(world), 1);
    }
}

TEST(Application, OffscreenRendersAtTheAskedSizeAndTakesPushedInput) {
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Offscreen;
    config.width = 360;
    config.height = 780;  // 9:19.5
    config.frames = 5;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    int pw = 0, ph = 0;
    app.GetWindow().GetPixelSize(pw, ph);
    EXPECT_EQ(pw, 360);
    EXPECT_EQ(ph, 780);
    EXPECT_EQ(Display::Current().width, 360);
    EXPECT_EQ(Display::Current().height, 780);

    auto* watcher = world.CreateObject("w")->AddComponent<PointerWatcher>();
    ASSERT_TRUE(app.RunOneFrame(world));
    // SDL's own event queue, as a driver would fill it.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The event names its window, as SDL's own mouse events do.
    press.button.windowID = app.GetWindow().Id();
    press.button.x = 30;
    press.button.y = 80;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    ASSERT_TRUE(app.RunOneFrame(world));
    EXPECT_TRUE(watcher->sawPress);
    // SDL counts y down from the top edge, the engine up from the bottom: 780 - 80 = 700.
    EXPECT_EQ(watcher->pressedAt, Vec2(30, 780 - 80));

    int code = app.Run(world);
    EXPECT_EQ(code, 0);
    // The two frames stepped by hand count towards the limit of 5, so Run adds only three.
    EXPECT_EQ(app.FramesRun(), 5) << "the frame count stops the run";
    EXPECT_FALSE(app.GetWindow().IsOpen()) << "Run closes the window at the end";
}

TEST(Application, MinimisedPausesTheWorldAndRestoringResumesIt) {
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Offscreen;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    auto push = [&](Uint8 rEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = app.GetWindow().Id();
        e.window.event = rEvent;
        // An ASSERT inside a lambda leaves only the lambda: a failed push is recorded as a
        // failure, but the test goes on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    ASSERT_TRUE(app.RunOneFrame(world));
    int64_t before = world.Time().frameCount;
    push(SDL_WINDOWEVENT_MINIMIZED);
    // Offscreen windows are never "shown", so only a minimise pauses them.
    ASSERT_TRUE(app.RunOneFrame(world));
    EXPECT_TRUE(app.IsPaused());
    ASSERT_TRUE(app.RunOneFrame(world));
    // RunOneFrame still returns true while paused, since a pause is not the end of the run; the
    // world's own frame count is what shows that nothing moved.
    EXPECT_EQ(world.Time().frameCount, before) << "no frame runs while minimised";
    push(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(app.RunOneFrame(world));
    EXPECT_FALSE(app.IsPaused());
    // The call that takes in the restore event also runs a world frame, hence exactly one more.
    EXPECT_EQ(world.Time().frameCount, before + 1);
}

TEST(Application, ClosingTheWindowEndsTheRunAfterTheFrame) {
    World world;
    ApplicationConfig config;
    config.mode = RunMode::Offscreen;
    config.frames = 1000;
    Application app(config);
    ASSERT_TRUE(app.Open(world));
    ASSERT_TRUE(app.RunOneFrame(world));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = app.GetWindow().Id();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_EQ(app.Run(world), 0);
    EXPECT_TRUE(world.IsQuitRequested());
    // One frame ran before the event was pushed, and Run may finish the frame in which it meets
    // the event, which makes two. The limit of 1000 is far off, so it cannot be what ended the
    // run.
    EXPECT_LT(app.FramesRun(), 3);
}

// Width and height from a PNG file's header; {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& rPath) {
    std::ifstream in(rPath, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), 24);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Reading fewer than 24 bytes sets the stream's fail state, so a missing or cut-off file also
    // ends here.
    if (!in || !std::equal(sig, sig + 8, b)) return {0, 0};
    // After the 8 signature bytes come 4 of chunk length and 4 of chunk type, so the width starts
    // at byte 16 and the height at 20, highest byte first. A width of 540 is stored as 00 00 02
    // 1c, that is 2 * 256 + 28.
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    return {be(16), be(20)};
}

TEST(Application, ScreenshotWritesTheLastOffscreenFrameAtTheAskedSize) {
    // The process id keeps test programs running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("co_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::pair<int, int> sizes[] = {{540, 960}, {400, 780}, {600, 800}};  // 9:16, 9:19.5, 3:4
    for (auto [w, h] : sizes) {
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Offscreen;
        config.width = w;
        config.height = h;
        config.frames = 3;
        config.screenshotPath = (dir / (std::to_string(w) + ".png")).string();
        Application app(config);
        ASSERT_TRUE(app.Open(world));
        EXPECT_EQ(app.Run(world), 0);
        EXPECT_EQ(PngSize(config.screenshotPath), std::pair(w, h));
    }
    std::filesystem::remove_all(dir);
}

TEST(Application, AScreenshotThatCannotBeTakenFailsTheRun) {
    {
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Headless;
        config.screenshotPath = "never.png";
        Application app(config);
        LogCapture log;
        // The config alone shows this conflict, so Open can refuse it. The missing folder below
        // comes to light only in Run, which is why that Open succeeds.
        EXPECT_FALSE(app.Open(world)) << "headless draws nothing to take";
        EXPECT_EQ(log.CountErrors(), 1u);
    }
    {
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Offscreen;
        config.frames = 1;
        config.screenshotPath = "/no/such/folder/shot.png";
        Application app(config);
        ASSERT_TRUE(app.Open(world));
        // Capturing starts after Open, so the one error counted comes from Run.
        LogCapture log;
        EXPECT_EQ(app.Run(world), 1);
        EXPECT_EQ(log.CountErrors(), 1u);
    }
}

// Reads back each frame the render module drew, before the present takes it away.
class FrameGrabber : public WorldModule {
public:
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // The module pointer is used unchecked, so a grabber belongs only in a world that has a
    // RenderModule.
    void OnRender(World& rWorld) override { rWorld.GetModule<RenderModule>()->ReadPixels(rgba, width, height); }
};

// A white square turned 30 degrees on black: with multisampling its slanted edges blend into the
// background; without, every pixel is one or the other. A count the driver cannot give falls
// back to none, with one info line.
TEST(Application, WindowsAreMultisampledWhereTheDriverCan) {
    struct Case {
        int asked, got;
        bool blended, saysSo;
    } cases[] = {{4, 4, true, false}, {0, 0, false, false}, {64, 0, false, true}};
    // The rows need a driver that offers 4 samples but not 64. Asking for 64 must give 0, not the
    // nearest count the driver has.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        World world;
        ApplicationConfig config;
        config.mode = RunMode::Offscreen;
        config.width = config.height = 160;
        config.samples = c.asked;
        Application app(config);
        LogCapture log;
        ASSERT_TRUE(app.Open(world));
        EXPECT_EQ(app.GetWindow().Samples(), c.got);
        EXPECT_EQ(log.Contains("multisampling"), c.saysSo);
        auto* grab = world.AddModule<FrameGrabber>();
        SceneObject* eye = world.CreateObject("Camera");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearMode = CameraClear::SolidColor;
        camera->clearColor = Color(0, 0, 0);
        eye->GetTransform()->SetPosition({0, 0, -10});
        SceneObject* square = world.CreateObject("Square");
        square->GetTransform()->SetEulerAngles({0, 0, 30});
        square->GetTransform()->SetLocalScale({3, 3, 0.1f});
        auto* r = square->AddComponent<MeshRenderer>();
        r->primitive = PrimitiveType::Box;
        Material white;
        // Without lighting the inside of the square stays fully white, so values in between can
        // come only from its edges.
        white.shader = "Unlit";
        white.SetColor("_Color", Color(1, 1, 1));
        r->materials = {white};
        ASSERT_TRUE(app.RunOneFrame(world));
        ASSERT_EQ(grab->rgba.size(), size_t(160 * 160 * 4));
        int white_ = 0, between = 0;
        for (size_t i = 0; i < grab->rgba.size(); i += 4) {
            // The scene holds only black, white and their blends, so green stands for the whole
            // pixel. Values from 6 to 249 count as blended and those above 250 as white, which
            // leaves a little room for rounding at both ends.
            uint8_t g = grab->rgba[i + 1];
            white_ += g > 250;
            between += g > 5 && g < 250;
        }
        EXPECT_GT(white_, 1000) << "the square is drawn";
        if (c.blended)
            EXPECT_GT(between, 100);
        else
            EXPECT_EQ(between, 0);
    }
}

}  // namespace
