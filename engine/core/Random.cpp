#include "engine/core/Random.h"

#include <random>

namespace Engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 sGen(0x5EEDC0FFEEull);
    return sGen;
}
}  // namespace

void Random::InitState(uint64_t rSeed) { Generator().seed(rSeed); }

int Random::Range(int rMin, int rMax) {
    if (rMax <= rMin) return rMin;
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
