// One frame of level scene "1" (the game's own assets, headless) while the worker works: the
// touch control, fatigue and its look, the earning countdown, money boards from the pool, rising
// desk tweens, floating money popups with their animations, physics, the camera. Also the heap
// allocations such a steady frame makes (the shared allocation counter), and what the world runs:
// objects, renderers, labels and particle systems, and the draws the last frame collected.
//
// Three measures of that frame:
//   BM_LevelFrameWhileWorking     the world without a render module (the game logic alone);
//   BM_LevelFrameWithRender       the real headless frame: the render module on the null backend
//                                 collects every draw as the game's own run does (540 x 960);
//   BM_LevelFrameWithRenderTop    the same once all thirteen floors have been reached, so the
//                                 world holds every floor the climb leaves behind;
//   BM_LevelTwentyMinutesWithStorage  a histogram of twenty game minutes of frames from the first
//                                 touch, with the store and analytics on disk, and the journal
//                                 syncs made on the game's thread and on others.
// The render module's cost is the second against the first (target: at most 1.5 times); a frame
// that stays flat as the tower grows is the third against the second.
//
// Run: build/release/bench/level/bench_level_frame
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchProfile.h"
#include "bench/support/HeadlessGame.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "tests/support/SyncCountingVfs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// A ceiling out of reach keeps the worker on the current floor for good.
void RaiseCeiling(GameCore::Manager::LevelManager* rLevel) {
    Engine::Transform* ceiling = rLevel->GetFloorManager()->CurFloor()->ceiling.Get();
    ceiling->SetPosition(ceiling->GetPosition() + Engine::Vec3(0, 1e6f, 0));
}

// Builds the level (with the game's store and analytics files in a folder of its own), starts
// the game, climbs rFloorsClimbed floors and calls rBody(world, worker) before the first touch.
template <class F>
void WithLevel(bool rWithRender, int rFloorsClimbed, F&& rBody) {
    BenchSupport::BenchProfile profile("level-bench", CO_GAME_ASSETS);
    {
        Engine::World world;
        BenchSupport::StartHeadlessGame(world, rWithRender);
        auto* level = GameCore::Manager::LevelManager::Instance();
        auto* worker = GameCore::Game::PlayerController::Instance()->Character();
        GameCore::Manager::GameManager::Instance()->GameStart();
        world.RunFrames(30);  // the gaming screen opens before the first touch
        for (int i = 0; i < rFloorsClimbed; ++i) {
            level->GetFloorManager()->LoadNextFloor();
            world.RunFrames(30);
        }
        RaiseCeiling(level);
        rBody(world, worker);
    }
    Engine::Analytics::Shutdown();
}

void HoldToWork(Engine::World& rWorld) {
    Engine::InputEvent down;
    down.type = Engine::InputEventType::PointerDown;
    down.position = {270, 480};
    rWorld.GetModule<Engine::InputModule>()->Push(down);
}

void RunWorkingFrames(benchmark::State& rState, bool rWithRender, int rFloorsClimbed) {
    WithLevel(rWithRender, rFloorsClimbed, [&](Engine::World& world, GameCore::Game::Character* worker) {
        HoldToWork(world);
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
        rState.counters["renderers"] = double(world.Enlisted<Engine::MeshRenderer>().size());
        rState.counters["labels"] = double(world.Enlisted<Engine::TextMesh>().size());
        rState.counters["particle_systems"] = double(world.Enlisted<Engine::ParticleSystem>().size());
        if (auto* render = world.GetModule<Engine::RenderModule>()) {
            rState.counters["mesh_draws"] = double(render->LastFrame().meshes.size());
            rState.counters["sprite_quads"] = double(render->LastFrame().sprites.size() / 4);
        }
        if (worker->CurState() != GameCore::Game::ECharacterState::Working)
            rState.SkipWithError("the worker stopped working");
    });
}

// Twenty game minutes of work from the first touch on, with the real store and analytics files:
// a histogram of the frame times, so that a frame that waits on the disk (a sync, a checkpoint)
// shows however rare it is. Target: no frame over 16.7 ms.
void BM_LevelTwentyMinutesWithStorage(benchmark::State& rState) {
    using Clock = std::chrono::steady_clock;
    const double kEdgesMs[] = {1, 4, 8, 16.7};
    long long counts[5] = {};
    double slowest = 0;
    // Counts the journals' disk syncs by thread: the game's thread should make none once the files
    // are open, however many checkpoints the run takes.
    TestSupport::SyncCountingVfs syncs;
    int gameSyncs = 0, otherSyncs = 0;
    const auto game = std::this_thread::get_id();
    for (auto _ : rState) {
        WithLevel(true, 0, [&](Engine::World& world, GameCore::Game::Character* worker) {
            HoldToWork(world);
            const int gameAtStart = syncs.WalSyncsOn(game), otherAtStart = syncs.WalSyncsOffThread(game);
            for (int i = 0; i < 20 * 60 * 60; ++i) {
                worker->fatigueValue = 40.f;
                const auto start = Clock::now();
                world.Step(1.f / 60.f);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                int bucket = 0;
                while (bucket < 4 && ms >= kEdgesMs[bucket]) ++bucket;
                ++counts[bucket];
                slowest = std::max(slowest, ms);
            }
            // Read before the files close: closing checkpoints them on this thread, out of any frame.
            gameSyncs += syncs.WalSyncsOn(game) - gameAtStart;
            otherSyncs += syncs.WalSyncsOffThread(game) - otherAtStart;
            if (worker->CurState() != GameCore::Game::ECharacterState::Working)
                rState.SkipWithError("the worker stopped working");
        });
    }
    rState.counters["under_1ms"] = double(counts[0]);
    rState.counters["1_to_4ms"] = double(counts[1]);
    rState.counters["4_to_8ms"] = double(counts[2]);
    rState.counters["8_to_16.7ms"] = double(counts[3]);
    rState.counters["over_16.7ms"] = double(counts[4]);
    rState.counters["slowest_ms"] = slowest;
    rState.counters["journal_syncs_game_thread"] = double(gameSyncs);
    rState.counters["journal_syncs_other_threads"] = double(otherSyncs);
}

void BM_LevelFrameWhileWorking(benchmark::State& rState) { RunWorkingFrames(rState, false, 0); }
void BM_LevelFrameWithRender(benchmark::State& rState) { RunWorkingFrames(rState, true, 0); }
void BM_LevelFrameWithRenderTop(benchmark::State& rState) { RunWorkingFrames(rState, true, 12); }

BENCHMARK(BM_LevelFrameWhileWorking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWithRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWithRenderTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelTwentyMinutesWithStorage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
