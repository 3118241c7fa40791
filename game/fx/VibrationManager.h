// VibrationManager: turns a game-level vibration kind into a request to the haptics service,
// honouring the player's vibration setting (GameData.VibrateIsOn). A scene singleton.
// Depends on: engine/services (Haptics), game/core (GameData), game/common (Singleton_Mono).
#pragma once

#include "game/common/Singleton_Mono.h"
#include "game/fx/EVibrationType.h"

namespace GameCore::Manager {

class VibrationManager : public Singleton_Mono<VibrationManager> {
public:
    // A continuous vibration has been started and not stopped; while set, every request is ignored.
    bool isContinueVibrate = false;

    // Plays the pattern of rVibrationType, unless vibration is off or a continuous one runs.
    void Vibrate(EVibrationType rVibrationType);
    // Ends the continuous vibration (controller rumble included); nothing when none runs.
    void StopContinueVibrate();

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<VibrationManager>::Describe(v);
        v.Field("isContinueVibrate", &VibrationManager::isContinueVibrate);
        v.Method("Vibrate", &VibrationManager::Vibrate);
        v.Method("StopContinueVibrate", &VibrationManager::StopContinueVibrate);
    }
};

}  // namespace GameCore::Manager
