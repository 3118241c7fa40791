// AudioBackend: what plays sounds for the AudioModule. Voices are ids a backend hands out per
// play; an id never comes back after its sound ended, so a stale id simply reads as "not playing".
#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts rClip at rVolume (0..1), looping when rLoop. Returns a voice id (> 0), or 0 when no
    // voice is free. The clip must outlive the voice (sources hold it by shared pointer).
    virtual int Play(const AudioClip& rClip, float rVolume, bool rLoop) = 0;
    virtual void Stop(int rVoice) = 0;
    virtual void SetVolume(int rVoice, float rVolume) = 0;
    virtual bool IsPlaying(int rVoice) const = 0;
    // Scales every voice, playing ones included (0..1).
    virtual void SetMasterVolume(float rVolume) = 0;
    // Called once a frame with the frame time, seconds (the null backend's clock).
    virtual void Advance(float rSeconds) { (void)rSeconds; }
};

}  // namespace Engine
