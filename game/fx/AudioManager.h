// AudioManager: plays the head-bump sound on request. A plain component; its sources are set in
// the scene. Depends on: engine/audio.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace GameCore::Manager {

class AudioManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioSource> heartAS;  // declared for the scene; no operation here uses it
    Engine::Ref<Engine::AudioSource> HeadAS;   // played by PlayHeadAudio

    // Plays HeadAS (nothing when the scene left it unset).
    void PlayHeadAudio();

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        v.Field("mWorkAS", &AudioManager::mWorkAS);
        v.Field("heartAS", &AudioManager::heartAS);
        v.Field("HeadAS", &AudioManager::HeadAS);
        v.Method("PlayHeadAudio", &AudioManager::PlayHeadAudio);
    }

private:
    Engine::Ref<Engine::AudioSource> mWorkAS;  // declared, not used by any operation
};

}  // namespace GameCore::Manager
