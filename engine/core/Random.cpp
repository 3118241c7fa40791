/*
 * Wraps one process-wide Mersenne Twister in static functions. InitState reseeds it and records
 * the seed for Seed to report. ClockSeed only computes a value and leaves the generator alone, so
 * it takes effect once passed to InitState.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace Engine {

namespace {
constexpr uint64_t kDefaultSeed = 0x5EEDC0FFEEull;
uint64_t sSeed = kDefaultSeed;

std::mt19937_64& Generator() {
    static std::mt19937_64 sGen(kDefaultSeed);
    return sGen;
}
}  // namespace

void Random::InitState(uint64_t rSeed) {
    sSeed = rSeed;
    Generator().seed(rSeed);
}

uint64_t Random::Seed() { return sSeed; }

uint64_t Random::ClockSeed() {
    // Wall-clock nanoseconds, spread by one splitmix64 step so launches close in time still give
    // seeds far apart.
    uint64_t z = uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int rMin, int rMax) {
    // An empty range draws nothing, so the sequence does not advance.
    if (rMax <= rMin) return rMin;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(rMin, rMax - 1);
    return d(Generator());
}

float Random::Range(float rMin, float rMax) {
    if (rMax <= rMin) return rMin;
    std::uniform_real_distribution<float> d(rMin, rMax);
    return d(Generator());
}

float Random::Value() { return Range(0.f, 1.f); }

}  // namespace Engine
