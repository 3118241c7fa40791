/*
 * Hands the five component types of game/fx to the engine's registry, one Register call each; a
 * component added to the folder needs its own call here too.
 */
#include "game/fx/RegisterFxTypes.h"

#include "engine/core/Registry.h"
#include "game/fx/AudioManager.h"
#include "game/fx/AutoMove.h"
#include "game/fx/AutoRotate.h"
#include "game/fx/EffectManager.h"
#include "game/fx/VibrationManager.h"

namespace GameCore::Manager {

void RegisterFxTypes() {
    Engine::Registry::Register<EffectManager>();
    Engine::Registry::Register<AudioManager>();
    Engine::Registry::Register<VibrationManager>();
    Engine::Registry::Register<AutoMove>();
    Engine::Registry::Register<AutoRotate>();
}

}  // namespace GameCore::Manager
