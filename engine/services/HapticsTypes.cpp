#include "engine/services/HapticsTypes.h"

#include <algorithm>

namespace Engine {

const std::vector<HapticPulse>& PresetPattern(HapticPreset rPreset) {
    // Impacts are single knocks that grow heavier by moving weight to the low motor; success is
    // a light tap followed by a firmer one, the "ta-dah" a player reads as good news.
    static const std::vector<HapticPulse> kLight = {{0.f, 0.03f, 0.10f, 0.30f}};
    static const std::vector<HapticPulse> kMedium = {{0.f, 0.045f, 0.45f, 0.40f}};
    static const std::vector<HapticPulse> kHeavy = {{0.f, 0.07f, 1.00f, 0.60f}};
    static const std::vector<HapticPulse> kSuccess = {{0.f, 0.04f, 0.20f, 0.40f}, {0.11f, 0.06f, 0.60f, 0.50f}};
    switch (rPreset) {
        case HapticPreset::Success:
            return kSuccess;
        case HapticPreset::Light:
            return kLight;
        case HapticPreset::Medium:
            return kMedium;
        case HapticPreset::Heavy:
            return kHeavy;
    }
    return kLight;
}

HapticPulse ContinuousPulse(const ContinuousHaptic& rRequest) {
    float intensity = std::clamp(rRequest.intensity, 0.f, 1.f);
    float sharpness = std::clamp(rRequest.sharpness, 0.f, 1.f);
    HapticPulse p;
    p.duration = std::max(0.f, rRequest.duration);
    p.lowMotor = intensity * (1.f - sharpness);
    p.highMotor = intensity * sharpness;
    float strongest = std::max(p.lowMotor, p.highMotor);
    if (rRequest.fullIntensity && strongest > 0.f) {
        float gain = intensity / strongest;
        p.lowMotor *= gain;
        p.highMotor *= gain;
    }
    return p;
}

}  // namespace Engine
