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

// A job run beside the calling thread where there are threads; in a browser, on the calling
// thread: at once, before the constructor returns, or, for work that the first world frame does
// not need (Start::AfterFirstFrame), between the frames after it, one job a frame, so that it does
// not hold back the first picture. Such work keeps no reference to the caller's locals.
class Job {
public:
    enum class Start { Now, AfterFirstFrame };
    explicit Job(std::function<void()> rWork, Start rStart = Start::Now);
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
// Told after each frame run, with the frames run so far and how many of them drew a new picture
// (the others, of a screen that did not change, present nothing): a page shows both to its own
// scripts (its loading screen ends at the first world frame; tests wait on the counts).
void FrameShown(int64_t rFrames, int64_t rDrawn);
// A named moment of the start-up ("fonts-and-sounds", "world-prepared", ...), for a breakdown of
// where it goes: a page's performance mark (read by the web benchmark); nothing on the desktop,
// whose start-up times are printed by --print-first-frame-time.
void StartUpMark(const char* rName);
// The haptics of a windowed run: controller rumble on the desktop, the vibration API in a browser.
std::unique_ptr<HapticsBackend> WindowHaptics();

}  // namespace Engine::Host
