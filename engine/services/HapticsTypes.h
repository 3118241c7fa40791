// The requests the haptics layer takes: preset impact patterns and a continuous vibration, and
// the patterns each preset plays. Plain data; see Haptics.h for the layer itself.
#pragma once

#include <vector>

namespace Engine {

enum class HapticPreset { Success, Light, Medium, Heavy };

// kAllControllers as a controller id: every connected game controller.
inline constexpr int kAllControllers = -1;

struct PresetOptions {
    bool fallbackToSystemVibration = false;  // use the plain system buzz where presets are unsupported
    bool rumbleControllers = false;          // also rumble game controllers
    int controllerId = kAllControllers;      // SDL joystick instance id, or kAllControllers
};

struct ContinuousHaptic {
    float intensity = 1.f;                              // 0..1
    float sharpness = 0.5f;                             // 0 (dull, low motor) .. 1 (crisp, high motor)
    float duration = 1.f;                               // seconds
    HapticPreset fallbackPreset = HapticPreset::Light;  // played where continuous haptics are missing
    bool rumbleControllers = false;
    int controllerId = kAllControllers;
    bool ownThread = true;      // timed on the haptics service's thread, not the game's
    bool fullIntensity = true;  // the stronger motor runs at the full asked intensity
};

// One step of a pattern: both motors of a controller, 0..1, for a time.
struct HapticPulse {
    float at = 0;         // seconds from the start of the pattern
    float duration = 0;   // seconds
    float lowMotor = 0;   // the heavy, low-frequency motor
    float highMotor = 0;  // the light, high-frequency motor
};

// How each preset feels: the pulses it plays. Transient reference to static data.
const std::vector<HapticPulse>& PresetPattern(HapticPreset rPreset);
// How a continuous vibration drives the two motors: sharpness splits the intensity between the
// low and the high motor; with fullIntensity the stronger of the two is raised to the intensity.
HapticPulse ContinuousPulse(const ContinuousHaptic& rRequest);

}  // namespace Engine
