#include "engine/platform/Host.h"

#include "engine/services/WebHaptics.h"

#include <emscripten.h>

#include <deque>

namespace Engine::Host {

namespace {
// The run ended (the game quit): the page says so in place of the game.
// JavaScript, left as written: the formatter would read it as C++.
// clang-format off
EM_JS(void, co_run_ended, (), {
    if (Module["coEnded"]) Module["coEnded"]();
});
// clang-format on

// The page's scripts read Module.coFrames and Module.coFramesDrawn; the first frame also ends its
// loading screen.
// JavaScript, left as written: the formatter would read it as C++.
// clang-format off
EM_JS(void, co_frame_shown, (double rFrames, double rDrawn), {
    Module["coFrames"] = rFrames;
    Module["coFramesDrawn"] = rDrawn;
    if (rFrames === 1 && Module["coFirstWorldFrame"]) Module["coFirstWorldFrame"]();
});
// clang-format on

// JavaScript, left as written: the formatter would read it as C++.
// clang-format off
EM_JS(void, co_start_up_mark, (const char* rName), {
    performance.mark("co:" + UTF8ToString(rName));
});
// clang-format on

struct Loop {
    std::function<bool()> frame;
    std::function<void()> ended;
};

int64_t gFramesShown = 0;

// The jobs that wait for the first world frame, in the order they were made.
std::deque<std::function<void()>>& LaterJobs() {
    static std::deque<std::function<void()>> sJobs;
    return sJobs;
}

void RunFrame(void* rLoop) {
    auto* loop = static_cast<Loop*>(rLoop);
    if (loop->frame()) {
        if (gFramesShown > 0 && !LaterJobs().empty()) {
            std::function<void()> job = std::move(LaterJobs().front());
            LaterJobs().pop_front();
            job();
        }
        return;
    }
    emscripten_cancel_main_loop();
    loop->ended();
    co_run_ended();
}

}  // namespace

Job::Job(std::function<void()> rWork, Start rStart) {
    if (rStart == Start::AfterFirstFrame)
        LaterJobs().push_back(std::move(rWork));
    else
        rWork();
}

void Job::Join() {}

void RunLoop(const std::function<bool()>& rFrame, const std::function<void()>& rEnded) {
    static Loop sLoop;  // lives as long as the page
    sLoop = {rFrame, rEnded};
    // 0: at the browser's animation frames; true: the caller's stack stays as it is, never undone.
    emscripten_set_main_loop_arg(&RunFrame, &sLoop, 0, true);
}

bool PacesFrames() { return true; }

void FrameShown(int64_t rFrames, int64_t rDrawn) {
    gFramesShown = rFrames;
    co_frame_shown(double(rFrames), double(rDrawn));
}

void StartUpMark(const char* rName) { co_start_up_mark(rName); }

std::unique_ptr<HapticsBackend> WindowHaptics() { return std::make_unique<WebHaptics>(); }

}  // namespace Engine::Host
