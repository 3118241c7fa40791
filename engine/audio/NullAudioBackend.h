// NullAudioBackend: plays nothing, but keeps each voice "playing" for its clip's length in game
// time (for ever when looping), so game code that waits for a sound to end behaves as with a
// device. Used headless, in tests, and when no audio device can be opened.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace Engine {

class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    int Play(const AudioClip& rClip, float rVolume, bool rLoop) override;
    void Stop(int rVoice) override;
    void SetVolume(int rVoice, float rVolume) override;
    bool IsPlaying(int rVoice) const override;
    void SetMasterVolume(float rVolume) override;
    void Advance(float rSeconds) override;

    // The volume a voice sounds at, its own times the master (tests); -1 when it is not playing.
    float VolumeOf(int rVoice) const;
    int PlayingCount() const { return int(mVoices.size()); }

private:
    struct Voice {
        int id;
        float remaining;  // seconds
        float volume;
        bool loop;
    };
    const Voice* Find(int rVoice) const;
    std::vector<Voice> mVoices;
    int mNextId = 1;
    float mMaster = 1.f;
};

}  // namespace Engine
