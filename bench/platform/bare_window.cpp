// The floor for start-up: opens an SDL window with a GL ES 3.0 context, presents one frame and
// prints the monotonic time it did so, the way corneroffice --print-first-frame-time does.
// "--offscreen" uses SDL's offscreen driver.
#include "bench/platform/BareWindow.h"

#include <cstring>

int main(int argc, char** argv) {
    BenchSupport::BareWindow bare(argc > 1 && !std::strcmp(argv[1], "--offscreen"));
    if (!bare.Ok()) return 1;
    // One cleared frame, so the driver really draws something before the present.
    using ClearColorFn = void (*)(float, float, float, float);
    using ClearFn = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    clearColor(0.2f, 0.3f, 0.5f, 1.f);
    clear(0x4000);  // GL_COLOR_BUFFER_BIT
    SDL_GL_SwapWindow(bare.window);
    BenchSupport::PrintTime("firstFrameNs");
    return 0;
}
