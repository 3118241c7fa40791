// One frame of level scene "1" (the game's own assets, headless) while the worker works: the
// touch control, fatigue and its look, the earning countdown, money boards from the pool, rising
// desk tweens, floating money popups with their animations, physics, the camera. Also the heap
// allocations such a steady frame makes (the shared allocation counter).
//
// Three measures of that frame:
//   BM_LevelFrameWhileWorking     the world without a render module (the game logic alone);
//   BM_LevelFrameWithRender       the real headless frame: the render module on the null backend
//                                 collects every draw as the game's own run does (540 x 960);
//   BM_LevelFrameWithRenderTop    the same once all thirteen floors have been reached, so the
//                                 world holds every floor the climb leaves behind.
// The render module's cost is the second against the first (target: at most 1.5 times); a frame
// that stays flat as the tower grows is the third against the second.
//
// Run: build/release/bench/level/bench_level_frame
#include "bench/support/AllocationCounter.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A ceiling out of reach keeps the worker on the current floor for good.
void RaiseCeiling(GameCore::Manager::LevelManager* rLevel) {
    Engine::Transform* ceiling = rLevel->GetFloorManager()->CurFloor()->ceiling.Get();
    ceiling->SetPosition(ceiling->GetPosition() + Engine::Vec3(0, 1e6f, 0));
}

void RunWorkingFrames(benchmark::State& rState, bool rWithRender, int rFloorsClimbed) {
    const auto folder = std::filesystem::temp_directory_path() / "corneroffice-level-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Prefs::Open(folder / "prefs.db");
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    {
        Engine::World world;
        if (rWithRender) {
            // As the headless program sets it up: input first, then the render module.
            world.AddModule<Engine::InputModule>();
            world.AddModule<Engine::RenderModule>(540, 960);
        }
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
        world.LoadSceneNow("Launch");
        world.RunFrames(3);
        auto* level = GameCore::Manager::LevelManager::Instance();
        auto* worker = GameCore::Game::PlayerController::Instance()->Character();
        GameCore::Manager::GameManager::Instance()->GameStart();
        for (int i = 0; i < rFloorsClimbed; ++i) {
            level->GetFloorManager()->LoadNextFloor();
            world.RunFrames(30);
        }
        RaiseCeiling(level);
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
        rState.counters["objects"] = double(world.ObjectCount());
        if (worker->CurState() != GameCore::Game::ECharacterState::Working) rState.SkipWithError("the worker stopped working");
    }
    Engine::Analytics::Shutdown();
    Engine::Resources::Clear();
    Engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}

void BM_LevelFrameWhileWorking(benchmark::State& rState) { RunWorkingFrames(rState, false, 0); }
void BM_LevelFrameWithRender(benchmark::State& rState) { RunWorkingFrames(rState, true, 0); }
void BM_LevelFrameWithRenderTop(benchmark::State& rState) { RunWorkingFrames(rState, true, 12); }

BENCHMARK(BM_LevelFrameWhileWorking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWithRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWithRenderTop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
