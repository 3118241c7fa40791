// AudioModule: the world's audio, owning one backend (SDL_mixer, or the null backend when
// headless or when no device exists). AudioSource components play through it.
// Depends on: engine/core.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldModule.h"

#include <memory>

namespace Engine {

class AudioModule : public WorldModule {
public:
    explicit AudioModule(std::unique_ptr<AudioBackend> rBackend);
    // The SDL_mixer backend on the default device; when none can be opened, the null backend and
    // one info line saying so.
    static std::unique_ptr<AudioBackend> OpenDeviceOrNull();

    AudioBackend& Backend() { return *mBackend; }
    // Scales every source (0..1), sounds already playing too: e.g. for a sound setting.
    void SetMasterVolume(float rVolume);
    float MasterVolume() const { return mMasterVolume; }

    void OnFrameBegin(World& rWorld, float rDeltaTime) override;

private:
    std::unique_ptr<AudioBackend> mBackend;
    float mMasterVolume = 1.f;
};

void RegisterAudioTypes();

}  // namespace Engine
