/*
 * Holds one backend, moves its clock on at the start of each frame and passes the master volume to
 * it.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

#include <algorithm>

namespace Engine {

AudioModule::AudioModule(std::unique_ptr<AudioBackend> rBackend) : mBackend(std::move(rBackend)) {
    // A null argument becomes the silent backend, so the other methods use mBackend unchecked.
    if (!mBackend) mBackend = std::make_unique<NullAudioBackend>();
}

std::unique_ptr<AudioBackend> AudioModule::OpenDeviceOrNull() {
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
    Log::InfoFormat("Audio: no audio device ({}); playing silently", error);
    return std::make_unique<NullAudioBackend>();
}

void AudioModule::SetMasterVolume(float rVolume) {
    // The clamped value is what is kept, so after setting 1.5 MasterVolume() returns 1.
    mMasterVolume = std::clamp(rVolume, 0.f, 1.f);
    mBackend->SetMasterVolume(mMasterVolume);
}

void AudioModule::OnFrameBegin(World&, float rDeltaTime) { mBackend->Advance(rDeltaTime); }

void RegisterAudioTypes() { Registry::Register<AudioSource>(); }

}  // namespace Engine
