// Runs the balance simulator on the game's own assets, preparing its world as the program's
// simulate command does (the game's modules and types, the launch scene and the first scenes
// read ahead).
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "game/core/GameStartup.h"
#include "game/sim/Simulation.h"

#include <gtest/gtest.h>

namespace SimTest {

using GameCore::Sim::ESimPolicy;
using GameCore::Sim::FloorRow;
using GameCore::Sim::SimOptions;

inline std::optional<GameCore::Sim::SimResult> Simulate(const SimOptions& rOptions,
                                                        const std::filesystem::path& rFrom = {}) {
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    auto result = GameCore::Sim::RunSimulation(rOptions, rFrom, [](Engine::World& rWorld) {
        bool damaged = false;
        return GameCore::PrepareGame(rWorld, "", false, damaged);
    });
    Engine::Resources::Clear();
    return result;
}

// rPolicy playing rFloors floors, the rest as a run starts by default.
inline SimOptions Plays(ESimPolicy rPolicy, int rFloors) {
    SimOptions o;
    o.policy = rPolicy;
    o.floors = rFloors;
    return o;
}

inline SimOptions Careful(int rFloors) { return Plays(ESimPolicy::Careful, rFloors); }

}  // namespace SimTest
