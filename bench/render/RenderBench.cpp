// Frame cost of the renderer at the game's portrait size (1080 x 1920), offscreen on SDL's
// offscreen video driver: a scene of 200 lit meshes, 50 text labels and 3 particle effects,
// against a frame that only clears and presents (target: at most ten times that), and the game's
// own begin screen (the floor, the worker, the outlined titles and the upgrade cards) and a frame
// of play on the first and on the top floor (the worker working at the desk, the gaming screen,
// floating money and boards rising). Each
// iteration is one whole world frame plus the swap, waited for on the GPU. The C++ heap
// allocations of a steady frame are counted by replacing the global operator new in this program
// (the GL driver's own mallocs are not).
//   build/release/bench/render/bench_render
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchProfile.h"
#include "bench/support/HeadlessGame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Offscreen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        SDL_GL_SetSwapInterval(0);
    }
};

Offscreen& Gl() {
    static Offscreen sGl;
    return sGl;
}

// Holds the worker's fatigue where play is steady, before every frame step of the worker.
struct KeepFresh : Behaviour {
    GameCore::Game::Character* worker = nullptr;
    void OnUpdate() override {
        if (worker) worker->fatigueValue = 40.f;
    }
};

void BuildScene(World& rWorld) {
    SceneObject* cam = rWorld.CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->GetTransform()->SetPosition({0, 6, -16});
    cam->GetTransform()->LookAt({0, 4, 0});
    rWorld.CreateObject("Light")->AddComponent<Light>()->GetTransform()->LookAt({0.3f, -1, 0.8f});
    // A tower's worth of furniture: five kinds of primitives in office colours.
    const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::RoundedBox, PrimitiveType::Cylinder,
                                   PrimitiveType::Sphere, PrimitiveType::Capsule};
    const char* colours[] = {"#F4E9D8", "#C89B6D", "#8A5A3B", "#3A4252", "#43B05C", "#F7F9FC", "#2C3E66"};
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = rWorld.CreateObject("Prop");
        o->GetTransform()->SetPosition({float(i % 10) - 4.5f, float(i / 10) * 0.5f, float(i % 7) * 0.3f});
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->primitive = kinds[i % 5];
        mr->size = {0.4f, 0.4f, 0.4f};
        mr->materials = {Material::Lit(Color::Hex(colours[i % 7]))};
        if (i % 13 == 0) mr->GetMaterial(0)->SetFloat("_Amount", 0.5f);
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = rWorld.CreateObject("Label");
        o->GetTransform()->SetPosition({float(i % 5) * 2 - 4, float(i / 5) + 0.5f, -1});
        auto* t = o->AddComponent<TextMesh>();
        t->text = fmt::format("${}", 100 + i * 37);
        t->fontSize = 0.4f;
        t->color = Color::Hex("#FFC629");
    }
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = rWorld.CreateObject("Effect");
        o->GetTransform()->SetPosition({float(i) * 3 - 3, 2, -2});
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->emissionRate = 60;
        ps->lifetime = 1.5f;
        ps->startSpeed = 1.5f;
        ps->gravity = {0, -1, 0};
        ps->startSize = 0.25f;
        ps->startColor = Color::Hex("#8BDB98");
    }
}

// Measures the frames of a world that rBuild fills, drawn by the GL renderer at the bench's size.
template <class F>
void RunFrames(benchmark::State& rState, F&& rBuild) {
    Offscreen& gl = Gl();
    if (!gl.context) {
        rState.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    World world;
    world.SetDisplay(Display::Whole(kWidth, kHeight));
    RenderModule* render = world.AddModule<RenderModule>();
    if (!render->InitGL()) {
        rState.SkipWithError("renderer did not start");
        return;
    }
    rBuild(world);
    world.RunFrames(120);  // warm up: glyphs rasterised, particles at their steady count, buffers grown
    render->Finish();
    long long before = BenchSupport::AllocationCount();
    long long frames = 0;
    for (auto _ : rState) {
        world.Step(1.f / 60.f);
        SDL_GL_SwapWindow(gl.window);
        render->Finish();
        ++frames;
    }
    rState.counters["allocsPerFrame"] = double(BenchSupport::AllocationCount() - before) / double(frames ? frames : 1);
    rState.counters["drawCalls"] = render->Stats().drawCalls;
    rState.counters["meshes"] = render->Stats().meshInstances;
    rState.counters["quads"] = render->Stats().sprites;
    render->ShutdownGL();
}

// The same scene with the null backend: what collecting the frame costs on the CPU, without GL.
void BM_SceneHeadlessCollect(benchmark::State& rState) {
    World world;
    world.SetDisplay(Display::Whole(kWidth, kHeight));
    RenderModule* render = world.AddModule<RenderModule>();
    BuildScene(world);
    world.RunFrames(120);
    long long before = BenchSupport::AllocationCount();
    long long frames = 0;
    for (auto _ : rState) {
        world.Step(1.f / 60.f);
        ++frames;
    }
    rState.counters["allocsPerFrame"] = double(BenchSupport::AllocationCount() - before) / double(frames ? frames : 1);
    rState.counters["meshes"] = render->Stats().meshInstances;
    rState.counters["quads"] = render->Stats().sprites;
}

void BM_ClearAndPresent(benchmark::State& rState) {
    // Only a clear: a camera that clears to one colour and nothing to draw.
    RunFrames(rState, [](World& rWorld) {
        rWorld.CreateObject("Camera")->AddComponent<Camera>()->clearMode = CameraClear::SolidColor;
    });
}
void BM_Scene200Meshes50Labels3Effects(benchmark::State& rState) { RunFrames(rState, BuildScene); }

// The game as the program starts it, on its own assets and a store of the bench's own: the begin
// screen of the first floor, still, before the first tap.
void BM_GameBeginScreen(benchmark::State& rState) {
    {
        BenchSupport::BenchProfile profile("render-bench", CO_GAME_ASSETS);
        RunFrames(rState, [](World& rWorld) {
            rWorld.AddModule<InputModule>();
            BenchSupport::StartHeadlessGame(rWorld, false);
        });
    }
    Analytics::Shutdown();
}

// A frame of play at 1080 x 1920: the game started on floor index rState.range(0), the start
// tapped and the worker held at work at a fixed fatigue (never tired, never dead), the ceiling
// out of reach so the floor stays in play. This is the frame a player sees most.
void BM_GamePlayFrame(benchmark::State& rState) {
    {
        BenchSupport::BenchProfile profile("render-bench-play", CO_GAME_ASSETS);
        GameCore::Data::GameData::SetCurFloorIndex(int(rState.range(0)));
        GameCore::Game::Character* worker = nullptr;
        bool working = false;
        RunFrames(rState, [&](World& rWorld) {
            rWorld.AddModule<InputModule>();
            BenchSupport::StartHeadlessGame(rWorld, false);
            GameCore::Manager::GameManager::Instance()->GameStart();
            rWorld.RunFrames(30);  // the gaming screen opens before the first touch
            auto* level = GameCore::Manager::LevelManager::Instance();
            Transform* ceiling = level->GetFloorManager()->CurFloor()->ceiling.Get();
            ceiling->SetPosition(ceiling->GetPosition() + Vec3(0, 1e6f, 0));
            worker = GameCore::Game::PlayerController::Instance()->Character();
            InputEvent down;
            down.type = InputEventType::PointerDown;
            down.position = {float(kWidth) / 2, float(kHeight) * 0.4f};
            rWorld.GetModule<InputModule>()->Push(down);
            // Keeps the worker fresh through the warm-up and the measured frames.
            rWorld.CreateObject("Fresh")->AddComponent<KeepFresh>()->worker = worker;
        });
        working = worker && worker->CurState() == GameCore::Game::ECharacterState::Working;
        if (!working) rState.SkipWithError("the worker was not working");
    }
    Analytics::Shutdown();
}

BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Scene200Meshes50Labels3Effects)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GameBeginScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GamePlayFrame)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SceneHeadlessCollect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
