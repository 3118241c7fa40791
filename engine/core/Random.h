// Seedable uniform random numbers for game code. One process-wide generator, so a seeded test
// run repeats exactly; the program seeds it from the clock unless told a seed.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    // Restarts the generator from rSeed: the same seed gives the same numbers.
    static void InitState(uint64_t rSeed);
    // The seed the generator last started from (a fixed one until InitState).
    static uint64_t Seed();
    // A seed that differs from launch to launch (the clock's nanoseconds, mixed), for a program
    // that is not asked to repeat a run.
    static uint64_t ClockSeed();
    // Integer in [rMin, rMax) (rMin when rMax <= rMin).
    static int Range(int rMin, int rMax);
    // Float in [rMin, rMax].
    static float Range(float rMin, float rMax);
    // Float in [0, 1].
    static float Value();
};

}  // namespace Engine
