// Window: the game's SDL window with its OpenGL ES 3.0 context, on screen or offscreen.
// Depends on: SDL2, engine/core (the default size), X11Desktop, GlBackend (how large a framebuffer
// the context draws). Makes no GL call itself: the renderer draws into the context made current
// here, and the window presents it.
#pragma once

#include "engine/core/Display.h"

#include <string>
#include <utility>
#include <vector>

struct SDL_Window;

namespace Engine {

struct WindowDesc {
    std::string title = "Corner Office";
    int width = Display::kDefaultWidth;  // window points (offscreen: pixels)
    int height = Display::kDefaultHeight;
    // A windowed run without a size asked for: the window is made to fit the display it opens on
    // (portrait 9:16, at most fitShare of the usable height, centred), in place of width x height.
    bool fitToDisplay = false;
    float fitShare = 0.9f;
    bool offscreen = false;  // SDL's offscreen driver (EGL), no display needed
    bool vsync = true;
    // Multisampling of the window's framebuffer (0: none; -1: 4 where a GPU draws, else none);
    // falls back to none.
    int samples = 0;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL video, opens the window and makes its GL ES 3.0 context current. On failure
    // returns false and leaves the reason in Error(); the caller reports it.
    bool Create(const WindowDesc& rDesc);
    // Why a window cannot open here at all (no display named, not offscreen), or nullptr: a
    // check of the environment only, before anything is started.
    static const char* NoDisplayReason(bool rOffscreen);
    void Destroy();
    bool IsOpen() const { return mWindow != nullptr; }
    const std::string& Error() const { return mError; }

    // Size in window points and in drawable pixels (larger on a high-DPI screen).
    void GetSize(int& rW, int& rH) const;
    void GetPixelSize(int& rW, int& rH) const;
    bool IsMinimised() const;
    // The window's icon from RGBA pixels (rows from the top, straight alpha).
    void SetIcon(const std::vector<uint8_t>& rRgba, int rWidth, int rHeight);
    // Fullscreen at the desktop's resolution, or back to the window it was: the window manager's
    // fullscreen where there is one that gives it, else the window itself made to cover the
    // display (a bare X server, a simple manager). Either way the size the window reports is the
    // size it has on screen.
    void SetFullscreen(bool rOn);
    bool IsFullscreen() const;
    // The size a fitted window takes on a display whose usable area is rUsableW x rUsableH
    // points: 9:16, at most rShare of the height, and never wider than the area.
    static std::pair<int, int> FitSize(int rUsableW, int rUsableH, float rShare);
    // rWidth x rHeight, or the largest size of its shape within rMaxW x rMaxH when it is larger.
    static std::pair<int, int> ScaledWithin(int rWidth, int rHeight, int rMaxW, int rMaxH);
    // Presents the frame drawn into the context.
    void Swap();
    // The SDL window id, to match window events.
    unsigned Id() const;
    SDL_Window* Native() const { return mWindow; }
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    const char* DriverName() const;
    // The multisampling the window got: the one asked for, or 0 where it was not to be had.
    int Samples() const { return mSamples; }

private:
    // Makes the window and its context at rWidth x rHeight (multisampled when asked and possible);
    // false with mError set, everything undone.
    bool OpenAt(const WindowDesc& rDesc, int rWidth, int rHeight);
    // Lets the window and its context go; the video subsystem stays.
    void CloseWindowAndContext();

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mVideoStarted = false;
    int mSamples = 0;
    // Fullscreen by covering the display, and the place and size to come back to.
    bool mCovering = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } mWindowed;
    std::string mError;
};

}  // namespace Engine
