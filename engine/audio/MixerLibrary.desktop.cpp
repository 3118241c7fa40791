/*
 * Opens the SDL_mixer shared library and fills the function table by symbol name, stopping at the
 * first failure with loaded still false and the reason in error.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL2/SDL.h>

namespace Engine {

const MixerLibrary& Mixer() {
    // The static keeps a failed result too, so later calls return the same error without trying
    // again.
    static const MixerLibrary sLibrary = [] {
        MixerLibrary m;
        void* handle = SDL_LoadObject(CO_SDL_MIXER_LIBRARY);
        if (!handle) {
            m.error = std::string("cannot load ") + CO_SDL_MIXER_LIBRARY + ": " + SDL_GetError();
            return m;
        }
// The return leaves the enclosing lambda, so one missing function ends the whole lookup.
#define CO_MIX_RESOLVE(name)                                                      \
    m.name = reinterpret_cast<decltype(m.name)>(SDL_LoadFunction(handle, #name)); \
    if (!m.name) {                                                                \
        m.error = std::string(CO_SDL_MIXER_LIBRARY " has no ") + #name;           \
        return m;                                                                 \
    }
        CO_MIX_FUNCTIONS(CO_MIX_RESOLVE)
#undef CO_MIX_RESOLVE
        m.loaded = true;  // kept loaded for the process: chunks and the device live in it
        return m;
    }();
    return sLibrary;
}

}  // namespace Engine
