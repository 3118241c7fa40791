// HumanHand: what makes the simulator's human a person rather than a machine. It sees the game a
// little late (a glance is taken in `react` seconds after it happened), lets go of the worker
// once it sees the fatigue it aimed at for this hold (its aim moved by a fresh draw from -jitter
// to +jitter every hold), rests until it sees the fatigue fall to a level drawn for each rest, and,
// adapting, aims lower after every second death on a floor. Its draws come from a source of its
// own, seeded with the run's seed, so the game's random numbers stay those of the seed.
// Depends on: SimOptions, the worker's states.
#pragma once

#include "game/sim/SimOptions.h"
#include "game/worker/ECharacterState.h"

#include <deque>
#include <random>

namespace GameCore::Sim {

// One frame of the screen as the human could take it in.
struct Glance {
    double time = 0;  // game seconds since the run began
    float fatigue = 0;
    Game::ECharacterState state = Game::ECharacterState::None;
    bool coffee = false;  // the coffee bubble is up
    int buff = -1;        // the buff button shown (its index under "Buff"), -1 for none
};

class HumanHand {
public:
    // The highest level a rest may be drawn to.
    static constexpr float kRestUpTo = 20.f;

    explicit HumanHand(const SimOptions& rOptions);

    // Every frame: what the screen shows now.
    void Look(const Glance& rNow);
    // What the human has taken in by now: the newest glance at least `react` seconds old (the
    // oldest one kept, early in a run).
    const Glance& Seen() const { return mGlances.front(); }

    // The fatigue this hold lets go at, and the one this rest presses again at.
    float HoldTarget() const { return mHoldTarget; }
    float RestTarget() const { return mRestTarget; }
    void DrawHold();
    void DrawRest();
    // The worker died for the rDeaths-th time on this floor.
    void Died(int rDeaths);
    float Aim() const { return mAim; }

private:
    SimOptions mOptions;
    std::deque<Glance> mGlances;
    std::mt19937 mRandom;
    float mAim;
    float mHoldTarget;
    float mRestTarget = 0;
};

}  // namespace GameCore::Sim
