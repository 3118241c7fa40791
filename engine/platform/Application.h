// Application: the game's run modes and its main loop.
// Depends on: SDL2, engine/core, engine/input, engine/render, engine/audio, engine/services.
// Makes no GL call: the RenderModule draws into the context the Window made current.
//
//   Windowed   a resizable portrait window with a GL ES 3.0 context; frames at the target frame
//              rate with real frame times while the picture moves, a few a second while it is
//              still (IdleRule), none while minimised; ends when the window closes.
//   Offscreen  the same window and context on SDL's offscreen driver (EGL), no display needed;
//              frames at the fixed frame time, as fast as they render, for screenshots and tests.
//   Headless   no window, no device: null audio and haptics, fixed frame time.
//
// Opening: the platform's modules are added, the window and its GL context are made while the
// caller's preparation of the world runs on another thread, and a launch frame of one colour is
// presented at once, so the window never shows undefined pixels while the first frame builds.
// The platform is the one that publishes the world's display (World::SetDisplay): the window's
// drawable and its game area, when the window opens and whenever the drawable changes.
// One frame of the loop: SDL events -> input module (pointer, touches, keys), the display ->
// World::Step (the RenderModule draws in its last phase) -> screenshot on the last frame -> present.
// What differs in a browser (one thread, the loop its own, no waits) is behind Host (Host.h).
#pragma once

#include "engine/core/Display.h"
#include "engine/core/IdleRule.h"
#include "engine/core/Math.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/Window.h"

#include <SDL2/SDL_events.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace Engine {

class World;
class InputModule;
class RenderModule;

// "540x960" -> {540, 960}; none unless both are whole numbers from 1 to kMaxSize.
std::optional<std::pair<int, int>> ParseSize(std::string_view rText);
constexpr int kMaxSize = 16384;
// Empty when ParseSize takes rText, else what is wrong with it, the allowed range included.
std::string SizeProblem(std::string_view rText);

// The fixed frame time of headless and offscreen runs, in seconds: finite, and from a microsecond
// (shorter steps stop game time from advancing in single precision) to a second (the world
// clamps a frame to a quarter of one anyway).
constexpr double kMinFixedFrameTime = 1e-6;
constexpr double kMaxFixedFrameTime = 1.0;
// Empty when rText is such a frame time, else what is wrong with it, the allowed range included.
std::string FrameTimeProblem(std::string_view rText);

enum class RunMode { Windowed, Offscreen, Headless };

struct ApplicationConfig {
    RunMode mode = RunMode::Windowed;
    int width = Display::kDefaultWidth;  // window points, or offscreen pixels
    int height = Display::kDefaultHeight;
    bool fitToDisplay = false;          // windowed: fit the display instead of width x height (Window)
    std::string iconPath;               // a PNG for the window's icon; none when empty, missing or damaged
                                        // (said by whoever checks the files: the window says nothing)
    int frames = -1;                    // stop after this many frames; -1: windowed until closed, else 60
    float fixedFrameTime = 1.f / 60.f;  // seconds per frame in offscreen and headless runs
    std::string screenshotPath;         // when set, the last frame is written here as a PNG
    std::string title = "Corner Office";
    // Multisampling of the window (4 smooths the flat-shaded edges); 0: none; -1: 4 where a GPU
    // draws, none on a software GL driver (Mesa's llvmpipe takes about 40 ms longer to make a
    // multisampled context).
    int samples = 0;
    // The world drawn at this fraction of the window's resolution (0.5 to 1), the UI at full.
    float renderScale = 1.f;
    // When above 0, the world is drawn at no more than this many pixels per window point (a
    // phone's screen of three pixels a point fills a third more pixels than a GPU of its class
    // draws in a frame); the render scale goes down to 0.5 for it, the UI stays sharp.
    float maxWorldPixelRatio = 0.f;
    bool audioDevice = true;  // false: the null audio backend even with a window
    // What the window shows from the moment it opens until the world's first frame is drawn:
    // one frame of this colour is presented as soon as the GL context exists (the launch frame).
    Color launchColor{0.f, 0.f, 0.f, 1.f};
    // Prints {"firstFrameNs": N} on stdout once the launch frame was presented and
    // {"firstWorldFrameNs": N} once the world's first frame was, N being the CLOCK_MONOTONIC
    // time in nanoseconds: lets a benchmark measure start-up from outside.
    bool printFirstFrameTime = false;
};

class Application {
public:
    explicit Application(ApplicationConfig rConfig);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Adds the platform's modules (input, audio, render) to rWorld when it has none yet and opens
    // what the mode needs. rWhileOpening, when given, prepares the world on another thread while
    // the window and its GL context are made (on this thread, in headless runs): it must touch
    // neither SDL nor GL, and nothing else uses the world until it returns. Returns false after
    // one error line when a window cannot be opened, or when rWhileOpening returned false (it
    // reports its own reason). rSoon, when given, is more preparation that the first world frame
    // does not need (screens that come later, caches): on the desktop it runs right after
    // rWhileOpening, on the same thread; in a browser, which has one thread for both, after the
    // first world frame is shown. It keeps no reference to locals that go before the run ends.
    bool Open(World& rWorld, const std::function<bool()>& rWhileOpening = {}, std::function<void()> rSoon = {});
    // Runs frames until the frame count, a quit request or the window's close. Returns the
    // process exit code.
    int Run(World& rWorld);
    // One turn of the loop (events, frame, present); false once the run should end.
    bool RunOneFrame(World& rWorld);
    // Closes the window and releases the device. Also done by the destructor.
    void Close();

    const ApplicationConfig& Config() const { return mConfig; }
    Window& GetWindow() { return mWindow; }
    int64_t FramesRun() const { return mFramesRun; }
    bool IsPaused() const { return mMinimised; }

private:
    // The steps of Open: the settings checked, the backends chosen (added to the world), the
    // window opened while the world is prepared, the renderer started in its context.
    bool CheckConfig() const;
    void ChooseBackends(World& rWorld);
    bool OpenWindowWhilePreparing(const std::function<bool()>& rPrepareWorld, std::function<void()> rSoon);
    bool StartRenderer(World& rWorld);
    // A helper thread with a context of its own pays the driver's once-a-process start-up while
    // this thread shows the launch frame and builds the first one; joined after that frame, and
    // before the window goes.
    void StartDriverWarmer();
    void JoinDriverWarmer();
    void PumpEvents(World& rWorld);
    void HandleEvent(World& rWorld, const SDL_Event& rEvent);
    // Publishes the window's drawable as the world's display.
    void PublishDisplay(World& rWorld);
    void PaceFrame(const World& rWorld);
    bool WaitUntilFrameDue(World& rWorld);
    double Now() const;  // seconds of SDL's steady counter
    bool WriteScreenshot();
    void PrintTime(const char* rKey);

    ApplicationConfig mConfig;
    Window mWindow;
    std::thread mDriverWarmer;
    SdlInputSource mInputSource;
    InputModule* mInput = nullptr;
    RenderModule* mRender = nullptr;
    uint64_t mLastCounter = 0;
    uint64_t mFrameStart = 0;
    double mNextFrameAt = 0;  // Now() of the paced frame's turn
    IdleRule mIdle;
    int64_t mFramesRun = 0;
    int64_t mFramesDrawn = 0;  // of those run, the ones that presented a new picture
    bool mMinimised = false;
    bool mHiding = false;            // hidden since the last frame: one more frame, then none
    bool mFocusTakenByHide = false;  // the hide took the focus; showing gives it back
    bool mCloseRequested = false;
    bool mOpen = false;
    bool mScreenshotOk = false;
};

}  // namespace Engine
