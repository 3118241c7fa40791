/*
 * Starts every job at once on a std::thread of its own, ignoring its Start value, and loops over
 * frames on the calling thread, unpaced, until one returns false.
 */
#include "engine/platform/Host.h"

#include "engine/services/SdlRumbleHaptics.h"

namespace Engine::Host {

Job::Job(std::function<void()> rWork, Start) : mThread(std::move(rWork)) {}

void Job::Join() {
    if (mThread.joinable()) mThread.join();
}

void RunLoop(const std::function<bool()>& rFrame, const std::function<void()>& rEnded) {
    while (rFrame()) {
    }
    rEnded();
}

bool PacesFrames() { return false; }

void FrameShown(int64_t, int64_t) {}

void StartUpMark(const char*) {}

std::unique_ptr<HapticsBackend> WindowHaptics() { return std::make_unique<SdlRumbleHaptics>(); }

}  // namespace Engine::Host
