/*
 * Plays haptic pulses on game controllers from a worker thread. Requests go through Schedule,
 * which refreshes the controller list and queues each pulse with its due time; RunThread sleeps
 * until the earliest is due and passes it to Rumble. mMutex guards the queue, the controller list
 * and the quit flag, and the worker holds it except while waiting.
 */
#include "engine/services/SdlRumbleHaptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Engine {

SdlRumbleHaptics::SdlRumbleHaptics() {
    mStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    mThread = std::thread([this] { RunThread(); });
}

SdlRumbleHaptics::~SdlRumbleHaptics() {
    {
        std::lock_guard lock(mMutex);
        mQuit = true;
        mQueue.clear();
    }
    mWake.notify_all();
    // Joined with the mutex released, because the worker must take it again to leave its wait.
    // Once it has ended, the controllers can be closed without a lock.
    mThread.join();
    for (auto& [id, c] : mControllers) {
        SDL_GameControllerRumble(c, 0, 0, 0);
        SDL_GameControllerClose(c);
    }
    if (mStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleHaptics::RefreshControllers() {
    if (!mStarted) return;
    std::lock_guard lock(mMutex);
    std::erase_if(mControllers, [](auto& entry) {
        if (SDL_GameControllerGetAttached(entry.second)) return false;
        SDL_GameControllerClose(entry.second);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        int id = SDL_JoystickGetDeviceInstanceID(i);
        // Open controllers are recognised by instance id, since the device index i can shift as
        // devices come and go.
        if (std::any_of(mControllers.begin(), mControllers.end(), [id](auto& e) { return e.first == id; })) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (!SDL_GameControllerHasRumble(c)) {
            SDL_GameControllerClose(c);
            continue;
        }
        mControllers.emplace_back(id, c);
    }
}

int SdlRumbleHaptics::ControllerCount() {
    RefreshControllers();
    std::lock_guard lock(mMutex);
    return int(mControllers.size());
}

void SdlRumbleHaptics::Schedule(const std::vector<HapticPulse>& rPulses, int rControllerId) {
    RefreshControllers();
    // One start time for the whole pattern keeps its spacing: a pulse with an at of 0.11 falls due
    // 110 ms after this moment.
    auto now = Clock::now();
    {
        std::lock_guard lock(mMutex);
        for (const HapticPulse& p : rPulses)
            mQueue.push_back({now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(p.at)), p,
                              rControllerId});
    }
    mWake.notify_all();
}

void SdlRumbleHaptics::PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) {
    Schedule(PresetPattern(rPreset), rOptions.controllerId);
}

void SdlRumbleHaptics::StartContinuous(const ContinuousHaptic& rRequest) {
    // SDL rumble takes a duration itself, so a continuous vibration is one long pulse.
    Schedule({ContinuousPulse(rRequest)}, rRequest.controllerId);
}

void SdlRumbleHaptics::StopContinuous() {
    {
        std::lock_guard lock(mMutex);
        mQueue.clear();
    }
    // Clearing the queue drops only pulses not yet begun, presets included; a zero pulse to all
    // controllers ends the rumble already running.
    Schedule({HapticPulse{0.f, 0.f, 0.f, 0.f}}, kAllControllers);
}

void SdlRumbleHaptics::Rumble(const HapticPulse& rPulse, int rControllerId) {
    auto strength = [](float v) { return Uint16(std::clamp(v, 0.f, 1.f) * 65535.f); };
    // Seconds become milliseconds, capped at 65535: 0.5 gives 500 and 100 gives 65535.
    Uint32 ms = Uint32(std::clamp(rPulse.duration * 1000.f, 0.f, 65535.f));
    for (auto& [id, c] : mControllers)
        if (rControllerId == kAllControllers || rControllerId == id)
            SDL_GameControllerRumble(c, strength(rPulse.lowMotor), strength(rPulse.highMotor), ms);
}

void SdlRumbleHaptics::RunThread() {
    std::unique_lock lock(mMutex);
    while (!mQuit) {
        if (mQueue.empty()) {
            mWake.wait(lock);
            continue;
        }
        // The queue is unsorted, since overlapping patterns interleave; on equal times the pulse
        // queued first wins.
        auto next = std::min_element(mQueue.begin(), mQueue.end(), [](auto& a, auto& b) { return a.at < b.at; });
        if (next->at > Clock::now()) {
            mWake.wait_until(lock, next->at);
            continue;  // the queue may have changed while waiting
        }
        // Copied first because erase invalidates the iterator.
        Scheduled due = *next;
        mQueue.erase(next);
        Rumble(due.pulse, due.controllerId);
    }
}

}  // namespace Engine
