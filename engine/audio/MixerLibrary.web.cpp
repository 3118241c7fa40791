/*
 * Fills the function table with the addresses of linked functions, so loaded is true and error
 * stays empty.
 */
#include "engine/audio/MixerLibrary.h"

namespace Engine {

const MixerLibrary& Mixer() {
    static const MixerLibrary sLibrary = [] {
        MixerLibrary m;
#define CO_MIX_LINKED(name) m.name = &::name;
        CO_MIX_FUNCTIONS(CO_MIX_LINKED)
#undef CO_MIX_LINKED
        m.loaded = true;
        return m;
    }();
    return sLibrary;
}

}  // namespace Engine
