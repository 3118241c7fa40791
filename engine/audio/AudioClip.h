// AudioClip: a sound held in memory as 16-bit mono samples. CPU-side only: a backend makes its
// own playable copy the first time it plays one. Clips are shared (std::shared_ptr) and never
// change once made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;        // samples per second
    std::vector<int16_t> samples;  // mono
    uint64_t id = 0;               // unique per clip made in this process (backends key their caches on it)

    float Duration() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.f; }
    // A clip from samples in -1..1 (clamped), with a fresh id.
    static AudioClip FromFloats(std::string rName, const std::vector<float>& rSamples, int rSampleRate = 44100);
};

}  // namespace Engine
