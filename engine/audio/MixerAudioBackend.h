// MixerAudioBackend: plays clips through SDL2_mixer on the default audio device.
// Depends on: SDL2, SDL2_mixer (loaded when the first device opens; its absence is a device that
// cannot open). Each clip is converted once to the device's format and cached.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; nullptr (and the reason in rError) when there is none or SDL_mixer
    // cannot be loaded.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& rError);
    ~MixerAudioBackend() override;

    const char* Name() const override { return "SDL_mixer"; }
    int Play(const AudioClip& rClip, float rVolume, bool rLoop) override;
    void Stop(int rVoice) override;
    void SetVolume(int rVoice, float rVolume) override;
    bool IsPlaying(int rVoice) const override;
    void SetMasterVolume(float rVolume) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& rClip);
    int ChannelOf(int rVoice) const;

    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<uint64_t, Converted> mChunks;
    std::vector<int> mGeneration;  // per mixer channel: bumped at every play on it
    int mFrequency = 44100;
    uint16_t mFormat = 0;
    int mChannels = 2;
};

}  // namespace Engine
