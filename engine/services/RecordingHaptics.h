// RecordingHaptics: a haptics backend for tests that keeps every request in order.
#pragma once

#include "engine/services/Haptics.h"

#include <vector>

namespace Engine {

// Appends one Request per call to mRequests, tagged with its kind, so that presets, starts and
// stops stay in a single sequence.
class RecordingHaptics final : public HapticsBackend {
public:
    enum class Kind { Preset, ContinuousStart, ContinuousStop };
    // Only the fields marked for a kind carry the caller's values; the others hold defaults, so a
    // ContinuousStop says nothing beyond its kind.
    struct Request {
        Kind kind;
        HapticPreset preset = HapticPreset::Light;  // Preset
        PresetOptions options;                      // Preset
        ContinuousHaptic continuous;                // ContinuousStart
    };

    const char* Name() const override { return "recording"; }
    void PlayPreset(HapticPreset rPreset, const PresetOptions& rOptions) override {
        mRequests.push_back({Kind::Preset, rPreset, rOptions, {}});
    }
    void StartContinuous(const ContinuousHaptic& rRequest) override {
        mRequests.push_back({Kind::ContinuousStart, HapticPreset::Light, {}, rRequest});
    }
    void StopContinuous() override { mRequests.push_back({Kind::ContinuousStop, HapticPreset::Light, {}, {}}); }

    // Refers to the live list, so later requests show up in it and Clear empties it.
    const std::vector<Request>& Requests() const { return mRequests; }
    void Clear() { mRequests.clear(); }

private:
    std::vector<Request> mRequests;
};

}  // namespace Engine
