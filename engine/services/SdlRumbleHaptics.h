// SdlRumbleHaptics: renders the haptics requests on SDL game-controller rumble.
// Depends on: SDL2 (game controller subsystem).
//
// A desktop has no vibration motor of its own, so the "device" haptics of a phone are played on
// the connected controllers as well; the controller-rumble flag of a request then adds nothing.
// Patterns are timed on the service's own thread; controllers are opened on the caller's (main)
// thread, and the thread only calls SDL's rumble, which takes SDL's joystick lock itself.
#pragma once

#include "engine/services/Haptics.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

struct _SDL_GameController;

namespace Engine {

class SdlRumbleHaptics final : public HapticsBackend {
public:
    SdlRumbleHaptics();
    ~SdlRumbleHaptics() override;

    const char* Name() const override { return "SDL rumble"; }
    void PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) override;
    void StartContinuous(const ContinuousHaptic& rRequest) override;
    void StopContinuous() override;

    // Connected controllers that report rumble (opened at the last request).
    int ControllerCount();

private:
    using Clock = std::chrono::steady_clock;
    struct Scheduled {
        Clock::time_point at;
        HapticPulse pulse;
        int controllerId;
    };
    void RefreshControllers();
    void Schedule(const std::vector<HapticPulse>& rPulses, int rControllerId);
    void RunThread();
    void Rumble(const HapticPulse& rPulse, int rControllerId);

    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<Scheduled> mQueue;
    std::vector<std::pair<int, _SDL_GameController*>> mControllers;  // instance id, handle
    bool mQuit = false;
    bool mStarted = false;
    std::thread mThread;
};

}  // namespace Engine
