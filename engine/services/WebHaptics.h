// WebHaptics: renders the haptics requests on the browser's navigator.vibrate, where the browser
// has it (phones' browsers mostly; elsewhere every request does nothing). The vibration API has
// no strength: a pattern's pulses become its on and off times, a continuous vibration one pulse
// of its duration. The requests reach the browser only in the web build (WebHaptics.web.cpp); the
// pattern is worked out everywhere (WebHaptics.cpp).
#pragma once

#include "engine/services/Haptics.h"

#include <vector>

namespace Engine {

class WebHaptics final : public HapticsBackend {
public:
    const char* Name() const override { return "web vibrate"; }
    void PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) override;
    void StartContinuous(const ContinuousHaptic& rRequest) override;
    void StopContinuous() override;

    // The on, off, on, ... times in milliseconds that play rPulses (sorted by start; overlapping
    // pulses join), as navigator.vibrate takes them.
    static std::vector<int> VibratePattern(const std::vector<HapticPulse>& rPulses);
    static int Milliseconds(float rSeconds);
};

}  // namespace Engine
