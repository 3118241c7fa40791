// TimeState: the world's clock: game time, the frame's step, the frame count and the fixed-step
// accumulator. World::Step drives it; Time (engine/core/World.h) reads it for game code.
// Depends on: nothing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0;             // this frame's time step (clamped)
    float fixedDeltaTime = 0.02f;    // the fixed step
    float maximumDeltaTime = 0.25f;  // a slower frame counts as this long
    double time = 0;                 // game time: sum of frame steps
    int64_t frameCount = 0;          // frames begun
    int targetFrameRate = 60;
    // Frames a second that suffice once nobody has touched the game for a while and what still
    // moves goes on by itself (an idle animation on a screen waiting for the player); 0: the
    // target rate. The windowed loop's IdleRule reads it; the game sets it by what it shows.
    int ambientFrameRate = 0;
    float timeScale = 1.f;  // game time per real second: 0 pauses (frames still run)
    bool inFixedStep = false;
    double fixedAccumulator = 0;

    // The real seconds a frame of rRealDelta counts for: at most maximumDeltaTime, never negative.
    float CountedRealDelta(float rRealDelta) const { return std::clamp(rRealDelta, 0.f, maximumDeltaTime); }
    // Begins a frame of rRealDelta real seconds: counts it and advances game time by its scaled
    // step, which it returns.
    float BeginFrame(float rRealDelta) {
        deltaTime = CountedRealDelta(rRealDelta) * std::max(0.f, timeScale);
        ++frameCount;
        time += double(deltaTime);
        return deltaTime;
    }
    // True when the accumulated time holds one more fixed step of rFixedStep seconds, which it
    // then takes from it.
    bool TakeFixedStep(double rFixedStep) {
        if (fixedAccumulator + 1e-9 < rFixedStep) return false;
        fixedAccumulator -= rFixedStep;
        return true;
    }
};

}  // namespace Engine
