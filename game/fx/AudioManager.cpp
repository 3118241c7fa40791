/*
 * Plays the head sound, resolving its source on each call.
 */
#include "game/fx/AudioManager.h"

namespace GameCore::Manager {

void AudioManager::PlayHeadAudio() {
    if (Engine::AudioSource* source = HeadAS.Get()) source->Play();
}

}  // namespace GameCore::Manager
