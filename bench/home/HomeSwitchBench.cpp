// The frame that the scene switch spends under its cover: scene "Home" built in place of level
// scene "1" (the game's own assets, headless, the render module on its null backend), with the
// home scene's file already read (as the program's start-up preloads it) and read cold.
//
//   BM_HomeSceneLoadPreloaded  the load the switch makes in the program;
//   BM_HomeSceneLoadCold       the same with the resource cache emptied first: what a switch
//                              would cost without the preload.
//
// Run: build/release/bench/home/bench_home_switch
#include "bench/support/BenchProfile.h"
#include "bench/support/HeadlessGame.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "game/screens/UIManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void RunHomeLoads(benchmark::State& rState, bool rCold) {
    BenchSupport::BenchProfile profile("home-bench", CO_GAME_ASSETS);
    {
        Engine::World world;
        BenchSupport::StartHeadlessGame(world, true);
        Engine::Resources::Preload<Engine::Template>(Engine::SceneAssetPath("Home"));
        for (auto _ : rState) {
            rState.PauseTiming();
            world.LoadSceneNow("1");
            world.RunFrames(1);
            if (rCold) Engine::Resources::Clear();
            rState.ResumeTiming();
            world.LoadSceneNow("Home");
            world.Step(1.f / 60.f);
        }
        if (world.ActiveSceneName() != "Home") rState.SkipWithError("the home did not load");
        UI::Scripts::UIManager::Reset();
    }
    Engine::Analytics::Shutdown();
}

void BM_HomeSceneLoadPreloaded(benchmark::State& rState) { RunHomeLoads(rState, false); }
void BM_HomeSceneLoadCold(benchmark::State& rState) { RunHomeLoads(rState, true); }

BENCHMARK(BM_HomeSceneLoadPreloaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeSceneLoadCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
