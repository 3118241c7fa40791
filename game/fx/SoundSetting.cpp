/*
 * Copies the stored sound switch into the world's master volume once per call; a later change
 * needs another call.
 */
#include "game/fx/SoundSetting.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"

namespace GameCore::Manager {

void ApplySoundSetting(Engine::World& rWorld) {
    if (auto* audio = rWorld.GetModule<Engine::AudioModule>())
        audio->SetMasterVolume(Data::GameData::SoundIsOn() ? 1.f : 0.f);
}

}  // namespace GameCore::Manager
