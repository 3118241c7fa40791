// Seedable uniform random numbers for game code. One process-wide generator, so a seeded test
// run repeats exactly.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    static void InitState(uint64_t rSeed);
    // Integer in [rMin, rMax) (rMin when rMax <= rMin).
    static int Range(int rMin, int rMax);
    // Float in [rMin, rMax].
    static float Range(float rMin, float rMax);
    // Float in [0, 1].
    static float Value();
};

}  // namespace Engine
