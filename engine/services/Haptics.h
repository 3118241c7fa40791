// Haptics: the game's haptics service. Game code asks for preset patterns and a continuous
// vibration; a backend renders them: SdlRumbleHaptics on game-controller rumble, NullHaptics
// when headless, RecordingHaptics in tests. Process-wide, like the phone's own service.
// Depends on: engine/core (log). Main thread only; backends may time patterns on their own thread.
#pragma once

#include "engine/services/HapticsTypes.h"

#include <memory>

namespace Engine {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual const char* Name() const = 0;
    virtual void PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) = 0;
    virtual void StartContinuous(const ContinuousHaptic& rRequest) = 0;
    // Stops a running continuous vibration (controller rumble included); harmless when none runs.
    virtual void StopContinuous() = 0;
};

// Takes every request and does nothing: headless runs.
class NullHaptics final : public HapticsBackend {
public:
    const char* Name() const override { return "null"; }
    void PlayPreset(HapticPreset, const PresetOptions&) override {}
    void StartContinuous(const ContinuousHaptic&) override {}
    void StopContinuous() override {}
};

class Haptics {
public:
    // Installs the backend (owned by the service); nullptr puts the null backend back.
    static void SetBackend(std::unique_ptr<HapticsBackend> rBackend);
    static HapticsBackend& Backend();

    static void PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions = {});
    static void StartContinuous(const ContinuousHaptic& rRequest);
    static void StopContinuous();
};

}  // namespace Engine
