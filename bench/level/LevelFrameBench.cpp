// One frame of level scene "1" (the game's own assets, headless) while the worker works: the
// touch control, fatigue and its look, the earning countdown, money boards from the pool, rising
// desk tweens, floating money popups with their animations, physics, the camera. Also the heap
// allocations such a steady frame makes (the shared allocation counter).
//
// Run: build/release/bench/level/bench_level_frame
#include "bench/support/AllocationCounter.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/Analytics.h"
#include "engine/prefs/Prefs.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_LevelFrameWhileWorking(benchmark::State& rState) {
    const auto folder = std::filesystem::temp_directory_path() / "corneroffice-level-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Prefs::Open(folder / "prefs.db");
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    {
        Engine::World world;
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
        world.LoadSceneNow("Launch");
        world.RunFrames(3);
        auto* level = GameCore::Manager::LevelManager::Instance();
        auto* worker = GameCore::Game::PlayerController::Instance()->Character();
        // A ceiling out of reach keeps the worker on this floor for good.
        Engine::Transform* ceiling = level->GetFloorManager()->CurFloor()->ceiling.Get();
        ceiling->SetPosition(ceiling->GetPosition() + Engine::Vec3(0, 1e6f, 0));
        GameCore::Manager::GameManager::Instance()->GameStart();
        Engine::InputEvent down;
        down.type = Engine::InputEventType::PointerDown;
        down.position = {270, 480};
        world.GetModule<Engine::InputModule>()->Push(down);
        // Past the first 50 boards and the popup pool's growth: steady state.
        for (int i = 0; i < 60 * 60; ++i) {
            worker->fatigueValue = 40.f;
            world.Step(1.f / 60.f);
        }
        const size_t before = BenchSupport::AllocationCount();
        long long frames = 0;
        for (auto _ : rState) {
            worker->fatigueValue = 40.f;  // working on at a fixed fatigue, never tired or dead
            world.Step(1.f / 60.f);
            ++frames;
        }
        rState.counters["allocs_per_frame"] = double(BenchSupport::AllocationCount() - before) / double(frames);
        if (worker->CurState() != GameCore::Game::ECharacterState::Working) rState.SkipWithError("the worker stopped working");
    }
    Engine::Analytics::Shutdown();
    Engine::Resources::Clear();
    Engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelFrameWhileWorking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
