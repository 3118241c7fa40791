/*
 * Forwards requests through one owning slot that is never empty, so calls need no null check.
 */
#include "engine/services/Haptics.h"

namespace Engine {

namespace {
// Built on first use, so even calls during static initialisation find a backend.
std::unique_ptr<HapticsBackend>& Slot() {
    static std::unique_ptr<HapticsBackend> sBackend = std::make_unique<NullHaptics>();
    return sBackend;
}
}  // namespace

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> rBackend) {
    Slot() = rBackend ? std::move(rBackend) : std::make_unique<NullHaptics>();
}

// The reference dangles after the next SetBackend, which destroys the old backend.
HapticsBackend& Haptics::Backend() { return *Slot(); }

void Haptics::PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) {
    Backend().PlayPreset(rPreset, rOptions);
}
void Haptics::StartContinuous(const ContinuousHaptic& rRequest) { Backend().StartContinuous(rRequest); }
void Haptics::StopContinuous() { Backend().StopContinuous(); }

}  // namespace Engine
