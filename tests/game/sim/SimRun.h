// Runs the balance simulator on the game's own assets, preparing its world the way a headless
// run of the program does (the game's modules and types, then the launch scene).
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "game/core/GameWorld.h"
#include "game/sim/Simulation.h"

#include <gtest/gtest.h>

namespace SimTest {

inline std::optional<GameCore::Sim::SimResult> Simulate(const GameCore::Sim::SimOptions& rOptions,
                                                        const std::filesystem::path& rFrom = {}) {
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    auto result = GameCore::Sim::RunSimulation(rOptions, rFrom, [](Engine::World& rWorld) {
        GameCore::InstallGameModules(rWorld);
        return rWorld.LoadSceneNow("Launch");
    });
    Engine::Resources::Clear();
    return result;
}

inline GameCore::Sim::SimOptions Careful(int rFloors) {
    GameCore::Sim::SimOptions o;
    o.policy = GameCore::Sim::ESimPolicy::Careful;
    o.floors = rFloors;
    return o;
}

}  // namespace SimTest
