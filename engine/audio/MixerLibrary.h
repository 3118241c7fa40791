// MixerLibrary: the SDL_mixer functions the backend calls. On the desktop SDL_mixer, with the
// thirty-odd libraries of its decoders, is opened when a device is (MixerLibrary.desktop.cpp):
// runs with no sound (offscreen, headless, tests) never load it, and a windowed run starts
// sooner. The web build has no dynamic loading and links it (MixerLibrary.web.cpp).
// Internal to engine/audio.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <string>

namespace Engine {

struct MixerLibrary {
    bool loaded = false;
    std::string error;
    // One entry a line, by hand: the formatter folds this list differently on each pass.
    // clang-format off
#define CO_MIX_FUNCTIONS(X) \
    X(Mix_OpenAudio) \
    X(Mix_QuerySpec) \
    X(Mix_AllocateChannels) \
    X(Mix_HaltChannel) \
    X(Mix_FreeChunk) \
    X(Mix_CloseAudio) \
    X(Mix_QuickLoad_RAW) \
    X(Mix_PlayChannelTimed) \
    X(Mix_Volume) \
    X(Mix_Playing) \
    X(Mix_MasterVolume)
    // clang-format on
#define CO_MIX_POINTER(name) decltype(&::name) name = nullptr;
    CO_MIX_FUNCTIONS(CO_MIX_POINTER)
#undef CO_MIX_POINTER
};

// The process's one copy, made on the first call.
const MixerLibrary& Mixer();

}  // namespace Engine
