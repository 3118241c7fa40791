#include "engine/platform/Application.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Decimal.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/HelperGlContext.h"
#include "engine/platform/Host.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlBackend.h"
#include "engine/render/PngReader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Haptics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

namespace Engine {

std::optional<std::pair<int, int>> ParseSize(std::string_view rText) {
    size_t x = rText.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view rPart) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(rPart.data(), rPart.data() + rPart.size(), v);
        if (ec != std::errc() || end != rPart.data() + rPart.size() || v < 1 || v > kMaxSize) return std::nullopt;
        return v;
    };
    auto w = number(rText.substr(0, x)), h = number(rText.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

std::string SizeProblem(std::string_view rText) {
    if (ParseSize(rText)) return {};
    return fmt::format("expected WxH, both whole numbers from 1 to {}, e.g. 540x960", kMaxSize);
}

std::string FrameTimeProblem(std::string_view rText) {
    const std::string expected = fmt::format("expected a frame time in seconds from {} to {}, e.g. 0.0166667",
                                             kMinFixedFrameTime, kMaxFixedFrameTime);
    const std::optional<double> read = ParseDecimal(rText);
    if (!read) return expected;
    const double seconds = *read;
    // Written so that NaN fails too.
    if (!(seconds >= kMinFixedFrameTime && seconds <= kMaxFixedFrameTime)) return expected;
    return {};
}

Application::Application(ApplicationConfig rConfig) : mConfig(std::move(rConfig)) {
    if (mConfig.frames < 0 && mConfig.mode != RunMode::Windowed) mConfig.frames = 60;
}

Application::~Application() {
    Close();
    JoinDriverWarmer();
}

bool Application::Open(World& rWorld, const std::function<bool()>& rWhileOpening, std::function<void()> rSoon) {
    Host::StartUpMark("open");
    if (!CheckConfig()) return false;
    ChooseBackends(rWorld);
    Host::StartUpMark("backends");
    if (mConfig.mode == RunMode::Headless) {
        if (rWhileOpening && !rWhileOpening()) return false;
        if (rSoon) rSoon();
        mLastCounter = SDL_GetPerformanceCounter();
        return mOpen = true;
    }
    if (!OpenWindowWhilePreparing(rWhileOpening, std::move(rSoon)) || !StartRenderer(rWorld)) return false;
    if (mConfig.mode == RunMode::Windowed) {
        Haptics::SetBackend(Host::WindowHaptics());
        // An idle game sleeps (see IdleRule): a frame that shows nothing new is not drawn again.
        // A run that writes a screenshot draws every frame, so its last one is in the buffer.
        mRender->skipUnchangedFrames = mConfig.screenshotPath.empty();
        mIdle.Wake(Now());  // the first frames run at the target rate
    }
    mLastCounter = SDL_GetPerformanceCounter();
    mOpen = true;
    return true;
}

bool Application::CheckConfig() const {
    if (mConfig.mode != RunMode::Windowed &&
        !(mConfig.fixedFrameTime >= float(kMinFixedFrameTime) && mConfig.fixedFrameTime <= float(kMaxFixedFrameTime))) {
        Log::ErrorFormat("corneroffice: the frame time {} is not one from {} to {} seconds", mConfig.fixedFrameTime,
                         kMinFixedFrameTime, kMaxFixedFrameTime);
        return false;
    }
    if (mConfig.mode == RunMode::Headless && !mConfig.screenshotPath.empty()) {
        Log::Error("corneroffice: --screenshot needs a rendered frame; use --offscreen or a window, not --headless");
        return false;
    }
    // Nothing is started (no sound device, no preparation) for a window that cannot open.
    if (mConfig.mode != RunMode::Headless) {
        if (const char* why = Window::NoDisplayReason(mConfig.mode == RunMode::Offscreen)) {
            Log::ErrorFormat("corneroffice: {}", why);
            return false;
        }
    }
    return true;
}

// The platform's modules come first, so that a game installing its own after them finds them.
// Until the window is there, the display is the size asked for (a headless run keeps it), so
// the preparation of the world lays out and warms glyphs at about the right scale.
void Application::ChooseBackends(World& rWorld) {
    rWorld.SetDisplay(Display::Whole(mConfig.width, mConfig.height));
    mInput = rWorld.GetModule<InputModule>();
    if (!mInput) mInput = rWorld.AddModule<InputModule>();
    if (!rWorld.GetModule<AudioModule>()) {
        bool device = mConfig.mode == RunMode::Windowed && mConfig.audioDevice;
        rWorld.AddModule<AudioModule>(device ? AudioModule::OpenDeviceOrNull() : std::make_unique<NullAudioBackend>());
    }
    mRender = rWorld.GetModule<RenderModule>();
    if (!mRender) mRender = rWorld.AddModule<RenderModule>();
}

// Opening the display and the GL driver takes tens of milliseconds in which this thread only
// waits on SDL. Meanwhile one thread opens the fonts, one synthesises the built-in sounds, and
// another runs the caller's jobs: it has the world to itself until the window is there, and must
// touch neither SDL nor GL. Its first text waits for the fonts if they are still opening. (In a
// browser the fonts and the caller's first job run first, one after the other, on the one thread;
// the sounds and the caller's later job wait until the first world frame is shown: Host::Job.)
// Once the launch frame is shown, and until that job is done, this thread starts the renderer
// and has the driver build what the first frames draw with.
bool Application::OpenWindowWhilePreparing(const std::function<bool()>& rPrepareWorld, std::function<void()> rSoon) {
    bool prepared = true;
    std::atomic<bool> preparing{true};
    Host::Job fonts([] {
        FontAtlas::Shared().HasTextFont();
        Host::StartUpMark("fonts");
    });
    Host::Job sounds(
        [] {
            for (std::string_view name : ClipLibrary::BuiltInNames()) ClipLibrary::Find(name);
        },
        Host::Job::Start::AfterFirstFrame);
    Host::Job worker([&] {
        if (rPrepareWorld) prepared = rPrepareWorld();
        // What the first frame does not need: on the desktop before this job ends, in a browser
        // after the first world frame.
        if (prepared && rSoon) Host::Job(std::move(rSoon), Host::Job::Start::AfterFirstFrame).Join();
        preparing = false;
        Host::StartUpMark("world-prepared");
    });
    WindowDesc desc;
    desc.title = mConfig.title;
    desc.width = mConfig.width;
    desc.height = mConfig.height;
    desc.fitToDisplay = mConfig.fitToDisplay && mConfig.mode == RunMode::Windowed;
    desc.offscreen = mConfig.mode == RunMode::Offscreen;
    desc.samples = mConfig.samples;
    bool opened = mWindow.Create(desc);
    Host::StartUpMark("window");
    if (opened && mConfig.mode == RunMode::Windowed && !mConfig.iconPath.empty() &&
        std::filesystem::exists(mConfig.iconPath)) {
        std::vector<uint8_t> icon;
        int iconWidth = 0, iconHeight = 0;
        LogCapture quiet{LogCapture::ThisThread{}};
        if (ReadPng(mConfig.iconPath, icon, iconWidth, iconHeight)) mWindow.SetIcon(icon, iconWidth, iconHeight);
    }
    if (opened) {
        int pixelWidth = 0, pixelHeight = 0;
        mWindow.GetPixelSize(pixelWidth, pixelHeight);
        GlBackend::ClearDefaultFramebuffer(mConfig.launchColor, pixelWidth, pixelHeight);
        mWindow.Swap();
        if (mConfig.printFirstFrameTime) PrintTime("firstFrameNs");
        StartDriverWarmer();
        // The renderer starts at the display asked for; the window's own is published to the
        // world once the preparation is done with it.
        mRender->SetRenderScale(mConfig.renderScale);
        if (mRender->InitGL()) {
            Host::StartUpMark("gl");
            mRender->WarmUpGpu([&] { return preparing.load(); });
            Host::StartUpMark("gpu-warm");
        }
    }
    worker.Join();
    fonts.Join();
    sounds.Join();
    if (!opened) {
        Log::ErrorFormat("corneroffice: {}", mWindow.Error());
        return false;
    }
    if (!prepared) {
        if (mRender) mRender->ShutdownGL();
        JoinDriverWarmer();
        mWindow.Destroy();
        return false;
    }
    return true;
}

void Application::StartDriverWarmer() {
    std::unique_ptr<HelperGlContext> context = HelperGlContext::ForCurrentDisplay();
    if (!context) return;
    mDriverWarmer = std::thread([context = std::move(context)] {
        if (!context->MakeCurrent()) return;
        GlBackend::WarmDriver();
        context->Release();
    });
}

void Application::JoinDriverWarmer() {
    if (mDriverWarmer.joinable()) mDriverWarmer.join();
}

bool Application::StartRenderer(World& rWorld) {
    PublishDisplay(rWorld);
    if (mRender->IsHeadless()) {
        Log::Error("corneroffice: the OpenGL ES 3.0 context cannot draw the game");
        JoinDriverWarmer();
        mWindow.Destroy();
        return false;
    }
    return true;
}

void Application::Close() {
    if (!mOpen) return;
    mOpen = false;
    if (mConfig.mode == RunMode::Windowed) Haptics::SetBackend(nullptr);
    // GPU resources go while their context is still current.
    if (mRender && mWindow.IsOpen()) mRender->ShutdownGL();
    mRender = nullptr;
    JoinDriverWarmer();
    mWindow.Destroy();
}

void Application::PublishDisplay(World& rWorld) {
    int w = 0, h = 0, pw = 0, ph = 0;
    mWindow.GetSize(w, h);
    mWindow.GetPixelSize(pw, ph);
    mInputSource.SetWindowPoints(w, h);
    // A dense screen draws the world at no more than the pixels per point asked for (the UI
    // stays at the full density).
    if (mConfig.maxWorldPixelRatio > 0 && mRender && w > 0 && pw > 0) {
        const float ratio = float(pw) / float(w);
        mRender->SetRenderScale(std::clamp(mConfig.maxWorldPixelRatio / ratio, 0.5f, mConfig.renderScale));
    }
    rWorld.SetDisplay(Display::ForFramebuffer(pw, ph));
}

void Application::PumpEvents(World& rWorld) {
    if (!mWindow.IsOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(rWorld, e);
}

double Application::Now() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void Application::HandleEvent(World& rWorld, const SDL_Event& e) {
    // Whatever comes (a press, a key, a window change) may change the picture: frames run at once.
    mIdle.Wake(Now());
    switch (e.type) {
        case SDL_QUIT:
            mCloseRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != mWindow.Id()) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    mCloseRequested = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    PublishDisplay(rWorld);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    mMinimised = true;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // An offscreen window is hidden from the start and still renders. A hidden
                    // window (a browser's page in another tab, a phone's screen off) is left as a
                    // focus loss is, and gets one more frame in which the game hears of it (and
                    // pauses) before frames stop.
                    if (mConfig.mode == RunMode::Windowed && !mMinimised && !mHiding) {
                        mHiding = true;
                        if (mInput && mInput->HasFocus()) {
                            mInputSource.ReleaseAll(*mInput);
                            mInput->SetHasFocus(false);
                            mFocusTakenByHide = true;
                        }
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window's pixels may be gone: the next frame is drawn even if nothing moved.
                    mMinimised = mHiding = false;
                    if (mRender) mRender->RedrawNextFrame();
                    if (mFocusTakenByHide && mInput) mInput->SetHasFocus(true);
                    mFocusTakenByHide = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press that started in the window must not stay held for ever.
                    if (mInput) {
                        mInputSource.ReleaseAll(*mInput);
                        mInput->SetHasFocus(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    mFocusTakenByHide = false;
                    if (mInput) mInput->SetHasFocus(true);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // F11 and Alt+Enter switch fullscreen, as desktop games do; the game never sees them.
            if (!e.key.repeat && mConfig.mode == RunMode::Windowed &&
                (e.key.keysym.sym == SDLK_F11 ||
                 ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                  (e.key.keysym.mod & KMOD_ALT)))) {
                mWindow.SetFullscreen(!mWindow.IsFullscreen());
                break;
            }
            if (mInput) mInputSource.Handle(e, *mInput, rWorld.GetDisplay());
            break;
        default:
            if (mInput) mInputSource.Handle(e, *mInput, rWorld.GetDisplay());
            break;
    }
    if (mCloseRequested) rWorld.RequestQuit();
}

// Sleeps until the frame's turn at the target rate. The turns are a fixed grid, so a sleep that
// overshoots makes the next wait shorter instead of the rate lower; nothing spins.
void Application::PaceFrame(const World& rWorld) {
    const int fps = rWorld.Time().targetFrameRate;
    if (fps <= 0) return;
    const double target = 1.0 / fps, now = Now();
    double next = mNextFrameAt + target;
    if (next < now - target) next = now;  // far behind (a slow frame, a still screen): from now on
    mNextFrameAt = next;
    if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
}

// A still or ambient screen (IdleRule) runs a frame only when the rule says one is due: until then
// the loop waits for an event, which it handles here, and which makes the next frame due at once.
bool Application::WaitUntilFrameDue(World& rWorld) {
    const double wait = mIdle.SecondsUntilNextFrame(Now(), rWorld.Time().ambientFrameRate);
    if (wait <= 0) return false;
    // A browser calls again at its next animation frame; a wait there would block the page.
    if (Host::PacesFrames()) return true;
    // (The event is taken and handled here: SDL 2.26 loses the next event after a wait without one.)
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::max(1, int(wait * 1000.0)))) HandleEvent(rWorld, e);
    return true;
}

bool Application::RunOneFrame(World& rWorld) {
    if (!mOpen || (mConfig.frames >= 0 && mFramesRun >= mConfig.frames)) return false;
    PumpEvents(rWorld);
    // A close still gets one more frame when a screenshot of the last frame was asked for: the
    // frame before it is already presented and its pixels are gone.
    bool closing = rWorld.IsQuitRequested();
    if (closing && (mConfig.screenshotPath.empty() || !mWindow.IsOpen())) return false;
    // The window's own flags have the last word: a fullscreen switch on a display with no window
    // manager hides and shows the window again without telling us it is back.
    if (mMinimised && mConfig.mode == RunMode::Windowed) mMinimised = mWindow.IsMinimised();
    if (mMinimised && !closing) {
        mLastCounter = SDL_GetPerformanceCounter();
        // A browser calls again at its next animation frame (none while the page is hidden).
        if (Host::PacesFrames()) return true;
        // Nothing to show: sleep until an event comes instead of burning frames. (The event is
        // taken and handled here: SDL 2.26 loses the next event after a wait without one.)
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(rWorld, e);
        mLastCounter = SDL_GetPerformanceCounter();
        return true;
    }
    if (mConfig.mode == RunMode::Windowed && !closing && WaitUntilFrameDue(rWorld)) return true;
    // Sizes follow the drawable itself: a fullscreen switch on a display without a window manager
    // (or a driver that is slow to say so) changes it without a size event.
    if (mWindow.IsOpen()) PublishDisplay(rWorld);
    mFrameStart = SDL_GetPerformanceCounter();
    float dt = mConfig.fixedFrameTime;
    if (mConfig.mode == RunMode::Windowed) {
        dt = float(double(mFrameStart - mLastCounter) / double(SDL_GetPerformanceFrequency()));
        if (mFramesRun == 0) dt = 1.f / float(std::max(1, rWorld.Time().targetFrameRate));
    }
    mLastCounter = mFrameStart;
    if (mFramesRun == 0) Host::StartUpMark("first-step");
    rWorld.Step(dt);
    ++mFramesRun;
    if (mHiding) mMinimised = true, mHiding = false;  // the frame that heard of the hide was the last
    bool last = closing || rWorld.IsQuitRequested() || (mConfig.frames >= 0 && mFramesRun >= mConfig.frames);
    if (mWindow.IsOpen()) {
        // A frame that drew nothing new presents nothing: the window keeps the picture it shows.
        const bool drew = mRender->FrameDrawn();
        mIdle.AfterFrame(Now(), drew);
        if (last && !mConfig.screenshotPath.empty()) WriteScreenshot();
        if (drew) mWindow.Swap(), ++mFramesDrawn;
        Host::FrameShown(mFramesRun, mFramesDrawn);
        if (mFramesRun == 1 && mConfig.printFirstFrameTime) PrintTime("firstWorldFrameNs");
        if (mFramesRun == 1) JoinDriverWarmer();
        if (mConfig.mode == RunMode::Windowed && !last && !Host::PacesFrames() &&
            mIdle.SecondsUntilNextFrame(Now(), rWorld.Time().ambientFrameRate) <= 0)
            PaceFrame(rWorld);
    }
    return !last;
}

void Application::PrintTime(const char* rKey) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("{\"%s\":%lld}\n", rKey, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

bool Application::WriteScreenshot() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!mRender || !mRender->ReadPixels(rgba, w, h)) {
        Log::ErrorFormat("corneroffice: no frame to write to {}", mConfig.screenshotPath);
        return mScreenshotOk = false;
    }
    mScreenshotOk = WritePng(mConfig.screenshotPath, rgba, w, h);
    if (mScreenshotOk) Log::InfoFormat("Screenshot: {} ({}x{})", mConfig.screenshotPath, w, h);
    return mScreenshotOk;
}

int Application::Run(World& rWorld) {
    if (!mOpen && !Open(rWorld)) return 1;
    int code = 0;
    Host::RunLoop([&] { return RunOneFrame(rWorld); },
                  [&] {
                      Close();
                      // A screenshot that was asked for and not written is a failed run for the tool that asked.
                      code = mConfig.screenshotPath.empty() || mScreenshotOk ? 0 : 1;
                  });
    return code;
}

}  // namespace Engine
