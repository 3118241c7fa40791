// HelperGlContext: a GL ES 3.0 context of its own for a helper thread, on the display of the
// context current on the calling thread. It shares nothing with that context and has no surface
// (what draws there makes its own framebuffer). It exists to pay, away from the main thread, the
// costs a driver has once a process: its shader compiler's start-up and the first code it generates.
// Depends on: EGL (through libepoxy). Only where the current context is an EGL one (SDL's
// offscreen and Wayland drivers, a phone's): elsewhere none is made, and in a browser never
// (HelperGlContext.web.cpp).
#pragma once

#include <memory>

namespace Engine {

class HelperGlContext {
public:
    // Made on the thread whose context is current; null when there is no EGL context current or
    // its display cannot give a context without a surface.
    static std::unique_ptr<HelperGlContext> ForCurrentDisplay();
    ~HelperGlContext();
    HelperGlContext(const HelperGlContext&) = delete;
    HelperGlContext& operator=(const HelperGlContext&) = delete;

    // On the helper thread: makes the context and makes it current there, or returns false.
    bool MakeCurrent();
    // On the helper thread, before it ends: the context is current nowhere after it.
    void Release();

private:
    HelperGlContext(void* rDisplay, void* rConfig) : mDisplay(rDisplay), mConfig(rConfig) {}
    // The EGL display, config and context (desktop); the browser makes no helper, so it reads none.
    [[maybe_unused]] void* mDisplay;
    [[maybe_unused]] void* mConfig;
    [[maybe_unused]] void* mContext = nullptr;
};

}  // namespace Engine
