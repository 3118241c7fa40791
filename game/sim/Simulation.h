// Simulation: one balance run from start to end, the way the program runs the game headless: a
// preference store of its own in a fresh temporary folder (a copy of a given store's file, so
// the run never writes a player's saved game), the game's random source seeded, Engine::Application
// in headless mode with the caller's preparation of the world (the program's own), and BalanceSim
// playing it. Everything it opened is closed and the folder removed before it returns.
// Depends on: engine/platform, engine/prefs, engine/services, BalanceSim.
#pragma once

#include "game/sim/SimOptions.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace GameCore::Sim {

struct SimResult {
    std::vector<FloorRow> rows;
    std::string stopReason;  // empty when every floor asked for was climbed
    int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

// rFrom: the store whose values the run starts from; empty for a fresh install. rPrepare gets the
// world with the platform's modules in it and loads the launch scene (false: the run fails). None
// after one error line when the store or the world cannot be set up.
std::optional<SimResult> RunSimulation(const SimOptions& rOptions, const std::filesystem::path& rFrom,
                                       const std::function<bool(Engine::World&)>& rPrepare);

}  // namespace GameCore::Sim
