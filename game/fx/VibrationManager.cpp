/*
 * Maps a requested kind either to a one-shot preset or to one long continuous haptic. Both paths
 * share isContinueVibrate: starting the continuous haptic sets it, and Vibrate then returns at
 * once until StopContinueVibrate clears it. A caller that starts the continuous kind therefore has
 * to stop it before presets can play again.
 */
#include "game/fx/VibrationManager.h"

#include "engine/services/Haptics.h"
#include "game/core/GameData.h"

namespace GameCore::Manager {

using Engine::HapticPreset;
using Engine::Haptics;

namespace {

void Preset(HapticPreset rPreset) {
    // Presets are played on the device alone: no plain-buzz fallback, no controller rumble.
    Engine::PresetOptions options;
    options.fallbackToSystemVibration = false;
    options.rumbleControllers = false;
    options.controllerId = Engine::kAllControllers;
    Haptics::PlayPreset(rPreset, options);
}

}  // namespace

void VibrationManager::Vibrate(EVibrationType rVibrationType) {
    if (!Data::GameData::VibrateIsOn() || isContinueVibrate) return;
    switch (rVibrationType) {
        case EVibrationType::Success:
            Preset(HapticPreset::Success);
            break;
        case EVibrationType::Light:
            Preset(HapticPreset::Light);
            break;
        case EVibrationType::Medium:
            Preset(HapticPreset::Medium);
            break;
        case EVibrationType::Heavy:
            Preset(HapticPreset::Heavy);
            break;
        case EVibrationType::Continue: {
            isContinueVibrate = true;
            Engine::ContinuousHaptic c;
            c.intensity = 0.5f;
            c.sharpness = 0.3f;
            c.duration = 10.f;
            c.fallbackPreset = HapticPreset::Light;
            c.rumbleControllers = true;
            c.controllerId = Engine::kAllControllers;
            c.ownThread = true;
            c.fullIntensity = true;
            Haptics::StartContinuous(c);
            break;
        }
        // These kinds send nothing to the haptics service and leave the flag as it was.
        case EVibrationType::Default:
        case EVibrationType::UpdateContinue:
        default:
            break;
    }
}

void VibrationManager::StopContinueVibrate() {
    // Makes a second or unpaired stop a no-op. The player's setting is not checked here, so a
    // vibration begun before the switch was turned off can still be ended.
    if (!isContinueVibrate) return;
    isContinueVibrate = false;
    Haptics::StopContinuous();
}

}  // namespace GameCore::Manager
