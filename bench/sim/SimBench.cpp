// The balance simulator's speed: game seconds played per wall second (the real game, headless,
// through its screens), and the wall time of a whole-tower climb by the upgrading player.
// Target: the whole tower in under 30 s.
//
// Run on one core: taskset -c 0 build/release/bench/sim/bench_sim
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "game/core/GameStartup.h"
#include "game/sim/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

using GameCore::Sim::ESimPolicy;
using GameCore::Sim::SimOptions;

// rPolicy climbing rFloors floors from a fresh store, its world prepared as the program's simulate
// command prepares it.
void Simulate(benchmark::State& rState, ESimPolicy rPolicy, int rFloors) {
    SimOptions options;
    options.policy = rPolicy;
    options.floors = rFloors;
    Engine::Log::SetQuiet(true);
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    double game = 0, wall = 0, frames = 0, floors = 0;
    for (auto _ : rState) {
        auto result = GameCore::Sim::RunSimulation(options, {}, [](Engine::World& rWorld) {
            bool damaged = false;
            return GameCore::PrepareGame(rWorld, "", false, damaged);
        });
        if (!result || !result->stopReason.empty()) {
            rState.SkipWithError("the simulated run did not climb its floors");
            break;
        }
        game += result->gameSeconds;
        wall += result->wallSeconds;
        frames += double(result->frames);
        floors += double(result->rows.size());
    }
    rState.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
    rState.counters["game_minutes"] = benchmark::Counter(game / 60, benchmark::Counter::kAvgIterations);
    rState.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / frames : 0;
    rState.counters["floors"] = benchmark::Counter(floors, benchmark::Counter::kAvgIterations);
    Engine::Resources::Clear();
}

// The first floor played carefully (work to 70, rest to 0) from a fresh store.
void BM_SimulateFirstFloorCareful(benchmark::State& rState) { Simulate(rState, ESimPolicy::Careful, 1); }
BENCHMARK(BM_SimulateFirstFloorCareful)->Unit(benchmark::kMillisecond)->Iterations(5);

// All 13 floors by the player who buys the cheapest upgrade it can at every begin screen.
void BM_SimulateWholeTowerPlayer(benchmark::State& rState) { Simulate(rState, ESimPolicy::Player, 13); }
BENCHMARK(BM_SimulateWholeTowerPlayer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
