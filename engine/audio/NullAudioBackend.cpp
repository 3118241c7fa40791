/*
 * Keeps a list of pretend voices; one counts as playing exactly while it is in the list, until
 * Stop or Advance removes it.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace Engine {

int NullAudioBackend::Play(const AudioClip& rClip, float rVolume, bool rLoop) {
    // Ids start at 1, leaving 0 to mean no voice.
    int id = mNextId++;
    mVoices.push_back({id, rClip.Duration(), std::clamp(rVolume, 0.f, 1.f), rLoop});
    return id;
}

void NullAudioBackend::Stop(int rVoice) {
    std::erase_if(mVoices, [rVoice](const Voice& v) { return v.id == rVoice; });
}

void NullAudioBackend::SetVolume(int rVoice, float rVolume) {
    for (auto& v : mVoices)
        if (v.id == rVoice) v.volume = std::clamp(rVolume, 0.f, 1.f);
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int rVoice) const {
    for (auto& v : mVoices)
        if (v.id == rVoice) return &v;
    return nullptr;
}

bool NullAudioBackend::IsPlaying(int rVoice) const { return Find(rVoice) != nullptr; }

float NullAudioBackend::VolumeOf(int rVoice) const {
    const Voice* v = Find(rVoice);
    // A voice at 0.5 under a master of 0.5 gives 0.25; clamping keeps real results from being
    // negative.
    return v ? v->volume * mMaster : -1.f;
}

void NullAudioBackend::SetMasterVolume(float rVolume) { mMaster = std::clamp(rVolume, 0.f, 1.f); }

void NullAudioBackend::Advance(float rSeconds) {
    for (auto& v : mVoices)
        if (!v.loop) v.remaining -= rSeconds;
    // A 0.5 s clip advanced twice by 0.3 s reaches -0.1 and goes; looping voices stay until
    // stopped.
    std::erase_if(mVoices, [](const Voice& v) { return !v.loop && v.remaining <= 0.f; });
}

}  // namespace Engine
