/*
 * Turns float samples into a 16-bit clip and numbers it from a process-wide atomic counter.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

AudioClip AudioClip::FromFloats(std::string rName, const std::vector<float>& rSamples, int rSampleRate) {
    static std::atomic<uint64_t> sNextId{1};
    AudioClip c;
    c.name = std::move(rName);
    c.sampleRate = rSampleRate;
    c.id = sNextId++;
    c.samples.resize(rSamples.size());
    // Clamping first keeps a sample of 1.5 at 32767 instead of overflowing int16_t.
    for (size_t i = 0; i < rSamples.size(); ++i)
        c.samples[i] = int16_t(std::lround(std::clamp(rSamples[i], -1.f, 1.f) * 32767.f));
    return c;
}

}  // namespace Engine
