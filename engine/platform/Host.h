// Host: what the platform the program runs on decides about the run, behind one seam. The
// desktop (Host.desktop.cpp) has threads and its own loop; a browser (Host.web.cpp) gives a page
// one thread and owns the loop: it calls for a frame when it will show one, and a frame must
// never wait (a wait blocks the page).
// Depends on: engine/services (haptics). Internal to engine/platform.
#pragma once

#include "engine/services/Haptics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace Engine::Host {

// A job run beside the calling thread where there are threads; in a browser, at once on the
// calling thread, before the constructor returns.
class Job {
public:
    explicit Job(std::function<void()> rWork);
    ~Job() { Join(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    void Join();

private:
    std::thread mThread;
};

// Runs rFrame until it returns false, then rEnded. On the desktop this returns after rEnded; a
// browser calls rFrame once per displayed frame and this never returns to its caller (the page
// keeps the program's state: nothing on the caller's stack is undone).
void RunLoop(const std::function<bool()>& rFrame, const std::function<void()>& rEnded);
// True where the host paces the frames itself (a browser's animation frames): the loop then
// neither sleeps to a frame rate nor waits for events.
bool PacesFrames();
// Told after each presented frame, with the count so far: a page shows it to its own scripts
// (its loading screen ends at the first world frame; tests wait on the count).
void FrameShown(int64_t rFrames);
// The haptics of a windowed run: controller rumble on the desktop, the vibration API in a browser.
std::unique_ptr<HapticsBackend> WindowHaptics();

}  // namespace Engine::Host
