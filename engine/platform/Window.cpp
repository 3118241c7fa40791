#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/X11Desktop.h"
#include "engine/render/GlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace Engine {

namespace {
constexpr const char* kNoDisplay =
    "no display available (set DISPLAY or WAYLAND_DISPLAY, or run with --offscreen or --headless)";

// A GPU's render node (/dev/dri/renderD128, ...): without one, GL is a software rasteriser.
bool HasGpuRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

bool IsSet(const char* rName) {
    const char* v = std::getenv(rName);
    return v && *v;
}
}  // namespace

// With no display named at all, say so before SDL tries its drivers one by one (the Wayland
// client library prints lines of its own on the way). A driver named in SDL_VIDEODRIVER is left
// to SDL: it may be one that needs neither (a console).
const char* Window::NoDisplayReason(bool rOffscreen) {
    if (rOffscreen || IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return nullptr;
    return kNoDisplay;
}

Window::~Window() { Destroy(); }

bool Window::Create(const WindowDesc& rDesc) {
    Destroy();
    mError.clear();
    // The driver hint lasts for the process: a window after an offscreen one must not inherit it
    // (the SDL_VIDEODRIVER environment variable still counts once the hint is reset).
    if (rDesc.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (const char* why = NoDisplayReason(rDesc.offscreen)) {
        mError = why;
        return false;
    }
    if (!rDesc.offscreen && !IsSet("SDL_VIDEODRIVER")) {
        // Only the display systems that are named, so a dead one fails with SDL's reason rather
        // than a fall through the other drivers.
        std::string drivers = IsSet("WAYLAND_DISPLAY") ? "wayland" : "";
        if (IsSet("DISPLAY")) drivers += drivers.empty() ? "x11" : ",x11";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // We read touches ourselves; keep SDL from inventing mouse events out of them and the other
    // way round (the source drops any that still come).
    // The desktop entry (StartupWMClass) and the task bar know the window by this name.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "corneroffice");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        mError = std::string("cannot open the display: ") + SDL_GetError() +
                 " (run with --offscreen or --headless to play without one)";
        return false;
    }
    mVideoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no display SDL quietly falls back to its offscreen or dummy driver; a window nobody
    // can see is not what a windowed run asked for.
    if (!rDesc.offscreen && driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
        mError = kNoDisplay;
        Destroy();
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = rDesc.width, height = rDesc.height;
    if (!rDesc.offscreen) {
        // The usable bounds leave out panels and docks, so the title bar stays on the screen. A
        // window asked for larger than the display shows is made as large as it shows, of the same
        // shape: a bigger one would only cost its pixels.
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            if (rDesc.fitToDisplay) {
                std::tie(width, height) = FitSize(usable.w, usable.h, rDesc.fitShare);
            } else if (auto within = ScaledWithin(width, height, usable.w, usable.h);
                       within != std::pair(width, height)) {
                Log::ErrorFormat("Window: {}x{} does not fit the display ({}x{} usable); the window is {}x{}", width,
                                 height, usable.w, usable.h, within.first, within.second);
                std::tie(width, height) = within;
            }
        }
    }
    if (!OpenAt(rDesc, width, height)) return false;
    // The context says how large a framebuffer it can draw; a larger window is made again within it.
    SDL_GL_MakeCurrent(mWindow, mContext);
    int pixelW = 0, pixelH = 0;
    SDL_GL_GetDrawableSize(mWindow, &pixelW, &pixelH);
    const int largest = GlBackend::LargestFramebufferSide();
    if (pixelW > largest || pixelH > largest) {
        // The bound in window points, where a point may be several pixels.
        const auto [w, h] = ScaledWithin(width, height, int(int64_t(width) * largest / std::max(1, pixelW)),
                                         int(int64_t(height) * largest / std::max(1, pixelH)));
        Log::ErrorFormat(
            "Window: {}x{} pixels is more than this OpenGL ES context draws (at most {} a side); the "
            "window is {}x{}",
            pixelW, pixelH, largest, w, h);
        CloseWindowAndContext();
        if (!OpenAt(rDesc, w, h)) return false;
        SDL_GL_MakeCurrent(mWindow, mContext);
    }
    // Offscreen frames are not shown; waiting for a display refresh there only slows tools down.
    SDL_GL_SetSwapInterval(rDesc.vsync && !rDesc.offscreen ? 1 : 0);
    return true;
}

bool Window::OpenAt(const WindowDesc& rDesc, int rWidth, int rHeight) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= rDesc.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Multisampled first, when asked; a display or driver without it gets the window without.
    // Auto (-1): 4x where a GPU draws; a machine without a render node draws in software (Mesa's
    // llvmpipe), where a multisampled context costs tens of milliseconds of start-up and every
    // frame four times the fragments.
    const int asked = rDesc.samples < 0 ? (HasGpuRenderNode() ? 4 : 0) : rDesc.samples;
    for (int samples : {asked, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        mWindow = SDL_CreateWindow(rDesc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rWidth, rHeight,
                                   flags);
        if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
        if (mContext) {
            mSamples = samples;
            if (samples < asked)
                Log::InfoFormat("Window: no {}x multisampling here; edges are drawn without it", asked);
            break;
        }
        if (samples == 0) break;
        if (mWindow) SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    if (!mWindow) {
        mError = std::string("cannot open the window: ") + SDL_GetError();
        Destroy();
        return false;
    }
    if (!mContext) {
        mError = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        Destroy();
        return false;
    }
    return true;
}

void Window::CloseWindowAndContext() {
    if (mContext) {
        SDL_GL_MakeCurrent(mWindow, nullptr);
        SDL_GL_DeleteContext(mContext);
        mContext = nullptr;
    }
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
}

void Window::Destroy() {
    mSamples = 0;
    mCovering = false;
    CloseWindowAndContext();
    if (mVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        mVideoStarted = false;
    }
}

void Window::GetSize(int& rW, int& rH) const {
    rW = rH = 0;
    if (mWindow) SDL_GetWindowSize(mWindow, &rW, &rH);
}

void Window::GetPixelSize(int& rW, int& rH) const {
    rW = rH = 0;
    if (mWindow) SDL_GL_GetDrawableSize(mWindow, &rW, &rH);
}

bool Window::IsMinimised() const {
    return mWindow && (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

std::pair<int, int> Window::ScaledWithin(int rWidth, int rHeight, int rMaxW, int rMaxH) {
    if (rWidth <= rMaxW && rHeight <= rMaxH) return {rWidth, rHeight};
    const double scale = std::min(double(std::max(1, rMaxW)) / rWidth, double(std::max(1, rMaxH)) / rHeight);
    return {std::clamp(int(rWidth * scale), 1, std::max(1, rMaxW)),
            std::clamp(int(rHeight * scale), 1, std::max(1, rMaxH))};
}

std::pair<int, int> Window::FitSize(int rUsableW, int rUsableH, float rShare) {
    int h = std::max(160, int(float(rUsableH) * rShare));
    int w = h * 9 / 16;
    if (w > rUsableW) {
        w = std::max(90, rUsableW);
        h = w * 16 / 9;
    }
    return {w, h};
}

void Window::SetIcon(const std::vector<uint8_t>& rRgba, int rWidth, int rHeight) {
    if (!mWindow || rWidth <= 0 || rHeight <= 0 || rRgba.size() < size_t(rWidth) * size_t(rHeight) * 4) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rRgba.data()), rWidth, rHeight, 32,
                                                           rWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(mWindow, icon);  // SDL copies the pixels
    SDL_FreeSurface(icon);
}

// Fullscreen is the window manager's to give. On X11 with no manager, or one that does not take
// fullscreen requests, SDL's fullscreen moves nothing on screen, yet SDL then reports the display's
// size as the window's, and keeps reporting it after leaving: the game was drawn for a screen that
// was not there (only the sky showed in the window) and input missed it. There the window covers
// the display itself instead (no border, the display's bounds), a change the X server carries out
// and reports as it really is, and gets its place and size back afterwards.
void Window::SetFullscreen(bool rOn) {
    if (!mWindow || rOn == IsFullscreen()) return;
    if (!rOn) {
        if (mCovering) {
            mCovering = false;
            SDL_SetWindowBordered(mWindow, SDL_TRUE);
            SDL_SetWindowSize(mWindow, mWindowed.w, mWindowed.h);
            SDL_SetWindowPosition(mWindow, mWindowed.x, mWindowed.y);
        } else {
            SDL_SetWindowFullscreen(mWindow, 0);
        }
        return;
    }
    if (std::strcmp(DriverName(), "x11") != 0 || X11Desktop::ManagerDoesFullscreen(mWindow)) {
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    const int index = std::max(0, SDL_GetWindowDisplayIndex(mWindow));
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(index, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return;
    SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
    SDL_GetWindowSize(mWindow, &mWindowed.w, &mWindowed.h);
    mCovering = true;
    SDL_SetWindowBordered(mWindow, SDL_FALSE);
    SDL_SetWindowPosition(mWindow, bounds.x, bounds.y);
    SDL_SetWindowSize(mWindow, bounds.w, bounds.h);
}

bool Window::IsFullscreen() const {
    return mWindow &&
           (mCovering || (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)));
}

void Window::Swap() {
    if (mWindow) SDL_GL_SwapWindow(mWindow);
}

unsigned Window::Id() const { return mWindow ? SDL_GetWindowID(mWindow) : 0; }

const char* Window::DriverName() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace Engine
