#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/MixerLibrary.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {

namespace {
constexpr int kChannels = 16;
// Voice ids put the channel in the low byte and the channel's play count above it.
constexpr int kChannelBits = 8;
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& rError) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rError = SDL_GetError();
        return nullptr;
    }
    // Opening the default device where there is none makes some drivers (ALSA) print a page of
    // complaints; asking for the list first is quiet. -1 means the driver cannot tell: try.
    if (SDL_GetNumAudioDevices(0) == 0) {
        rError = std::string("no output device on driver ") +
                 (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const MixerLibrary& mix = Mixer();  // only once there is a device to play on
    if (!mix.loaded) {
        rError = mix.error;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (mix.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        rError = SDL_GetError();  // Mix_GetError is SDL_GetError
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    mix.Mix_QuerySpec(&b->mFrequency, &b->mFormat, &b->mChannels);
    mix.Mix_AllocateChannels(kChannels);
    b->mGeneration.assign(kChannels, 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mixer().Mix_HaltChannel(-1);
    for (auto& [id, c] : mChunks) Mixer().Mix_FreeChunk(c.chunk);
    Mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& rClip) {
    if (auto it = mChunks.find(rClip.id); it != mChunks.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rClip.sampleRate, mFormat, Uint8(mChannels), mFrequency) < 0)
        return nullptr;
    Converted c;
    size_t inBytes = rClip.samples.size() * sizeof(int16_t);
    c.bytes.resize(inBytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(c.bytes.data(), rClip.samples.data(), inBytes);
    cvt.buf = c.bytes.data();
    cvt.len = int(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.bytes.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mixer().Mix_QuickLoad_RAW(c.bytes.data(), Uint32(c.bytes.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    mChunks.emplace(rClip.id, std::move(c));  // the vector's buffer moves with it, unchanged
    return chunk;
}

int MixerAudioBackend::Play(const AudioClip& rClip, float rVolume, bool rLoop) {
    Mix_Chunk* chunk = ChunkFor(rClip);
    if (!chunk) return 0;
    int channel = Mixer().Mix_PlayChannelTimed(-1, chunk, rLoop ? -1 : 0, -1);
    if (channel < 0 || channel >= int(mGeneration.size())) return 0;
    Mixer().Mix_Volume(channel, int(std::clamp(rVolume, 0.f, 1.f) * MIX_MAX_VOLUME));
    // Wraps well before the shift could overflow; 0 is never used, so no id is 0.
    int gen = mGeneration[size_t(channel)] = mGeneration[size_t(channel)] % 0x7FFFFF + 1;
    return (gen << kChannelBits) | channel;
}

int MixerAudioBackend::ChannelOf(int rVoice) const {
    if (rVoice <= 0) return -1;
    int channel = rVoice & ((1 << kChannelBits) - 1);
    if (channel >= int(mGeneration.size())) return -1;
    return mGeneration[size_t(channel)] == (rVoice >> kChannelBits) ? channel : -1;
}

void MixerAudioBackend::Stop(int rVoice) {
    if (int ch = ChannelOf(rVoice); ch >= 0) Mixer().Mix_HaltChannel(ch);
}

void MixerAudioBackend::SetVolume(int rVoice, float rVolume) {
    if (int ch = ChannelOf(rVoice); ch >= 0)
        Mixer().Mix_Volume(ch, int(std::clamp(rVolume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(int rVoice) const {
    int ch = ChannelOf(rVoice);
    return ch >= 0 && Mixer().Mix_Playing(ch);
}

}  // namespace Engine

namespace Engine {

void MixerAudioBackend::SetMasterVolume(float rVolume) {
    Mixer().Mix_MasterVolume(int(std::clamp(rVolume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace Engine
