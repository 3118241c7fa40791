// The game's own screens side by side, each a whole world frame drawn by the GL renderer on SDL's
// offscreen driver at 540 x 960 and at 1080 x 1920, with the software rasteriser held to one
// thread (LP_NUM_THREADS=0, the stand-in for a phone's fill rate; set it to override): the begin
// screen of the first floor, play (the worker working), the skin store and the home, each against
// a frame that only clears and presents. Each iteration is one world frame plus the swap, waited
// for on the GPU; the process's CPU time is the measure. After the run a table gives each frame
// in milliseconds, over the clear and over the begin screen of its size (targets: the store at
// most 1.3 times the begin screen; the begin screen at 1080 x 1920 at most 12 times the clear,
// play at most 10 times). Counters: draw calls, UI triangles, and the UI's coverage (the pixels
// its triangles cover, over the screen's: the overdraw of stacked sheets shows there).
//
// CO_BENCH_PICTURES=FOLDER keeps each screen's first measured frame there as a PNG, to compare
// the pixels of two builds (one screen a process: the glyph atlas is laid out in drawing order).
//
// --passes[=WIDTHxHEIGHT] (1080x1920 unless given) prints instead where each screen's frame goes:
// the world step, the clear, each instanced run of meshes, the sky, the sprites and each UI batch
// (its program, the share of the screen it covers, its fill), each timed with the GPU waited for.
//
//   taskset -c 2 build/release/bench/screens/bench_screens --benchmark_repetitions=5
//   taskset -c 2 build/release/bench/screens/bench_screens --passes
#include "bench/support/BenchProfile.h"
#include "bench/support/HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/screens/UIManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

enum class Screen { Clear, Begin, Play, Store, Home };
const char* const kScreenNames[] = {"clear", "begin", "play", "store", "home"};
const char* const kFillNames[] = {"solid", "textured", "solid shaped", "shaped"};  // by UiFill

// One hidden window with its GL ES 3 context per size, made on first use and kept for the run.
struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Surface* SurfaceOf(int rWidth, int rHeight) {
    static std::map<std::pair<int, int>, Surface> sSurfaces;
    static const bool sVideo = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "0", 0);
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    if (!sVideo) return nullptr;
    Surface& s = sSurfaces[{rWidth, rHeight}];
    if (!s.window) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        s.window = SDL_CreateWindow("bench", 0, 0, rWidth, rHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (s.window) s.context = SDL_GL_CreateContext(s.window);
    }
    if (!s.context || SDL_GL_MakeCurrent(s.window, s.context) != 0) return nullptr;
    SDL_GL_SetSwapInterval(0);
    return &s;
}

// A press and release at the centre of the object at rPath under the open view of rTable.
void Tap(World& rWorld, const std::string& rTable, const std::string& rPath) {
    for (auto& v : UI::Scripts::UIManager::Instance()->GetViewPool()) {
        auto* view = v.Get();
        if (!view || view->VIEWTABLE != rTable || view->GetObject()->IsDestroyRequested()) continue;
        SceneObject* o = view->GetObject()->Find(rPath);
        if (!o) return;
        const UIRect r = o->GetComponent<RectTransform>()->GetCanvasRect();
        const Vec2 px = Vec2(r.x + r.width / 2, r.y + r.height / 2) * rWorld.GetDisplay().CanvasScale();
        auto* input = rWorld.GetModule<InputModule>();
        input->Push({InputEventType::PointerDown, InputModule::kMouseFingerId, px, {}});
        rWorld.RunFrames(1);
        input->Push({InputEventType::PointerUp, InputModule::kMouseFingerId, px, {}});
        rWorld.RunFrames(1);
        return;
    }
}

// The game brought to rScreen and left until it has settled (screens scaled in, the switch to
// the home done, the worker at work); false when the screen did not come up.
bool OpenScreen(World& rWorld, Screen rScreen) {
    if (rScreen == Screen::Clear) {
        rWorld.CreateObject("Camera")->AddComponent<Camera>()->clearMode = CameraClear::SolidColor;
        return true;
    }
    BenchSupport::StartHeadlessGame(rWorld, false);
    auto* views = UI::Scripts::UIManager::Instance();
    switch (rScreen) {
        case Screen::Begin:
            rWorld.RunSeconds(1.f);
            return rWorld.ActiveSceneName() == "1";
        case Screen::Play: {
            GameCore::Manager::GameManager::Instance()->GameStart();
            rWorld.RunFrames(30);
            InputEvent down;
            down.type = InputEventType::PointerDown;
            down.position =
                Vec2(0.5f, 0.45f) * Vec2(float(rWorld.GetDisplay().width), float(rWorld.GetDisplay().height));
            rWorld.GetModule<InputModule>()->Push(down);
            auto* worker = GameCore::Game::PlayerController::Instance()->Character();
            for (int i = 0; i < 120; ++i) {
                worker->fatigueValue = 40.f;
                rWorld.Step(1.f / 60.f);
            }
            return worker->CurState() == GameCore::Game::ECharacterState::Working;
        }
        case Screen::Store:
            views->OpenViewAndCloseOther("StorePanel", true, {});
            rWorld.RunSeconds(1.f);
            return true;
        case Screen::Home:
            rWorld.RunSeconds(0.5f);
            Tap(rWorld, "BeginPanel", "GoHomeBtn");
            rWorld.RunSeconds(2.f);
            return rWorld.ActiveSceneName() == "Home";
        case Screen::Clear:
            break;
    }
    return false;
}

// The pixels its triangles cover, over the screen's.
double UiCoverage(const UiDrawList& rUi) {
    const auto& v = rUi.Vertices();
    const auto& idx = rUi.Indices();
    double area = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return area / (double(rUi.ScreenWidth()) * rUi.ScreenHeight());
}

void KeepPicture(RenderModule& rRender, Screen rScreen, int rWidth, int rHeight) {
    const char* folder = std::getenv("CO_BENCH_PICTURES");
    if (!folder || !*folder) return;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (rRender.ReadPixels(rgba, w, h))
        WritePng(fmt::format("{}/{}-{}x{}.png", folder, kScreenNames[int(rScreen)], rWidth, rHeight), rgba, w, h);
}

// rScreen brought up at rWidth x rHeight and warmed (pipelines built, buffers grown); then
// rBody(render, frame) runs, where frame() is one world frame plus the swap, waited for on the
// GPU. False with the reason in rError when the screen could not be drawn (rBody has not run
// when there is no context or renderer).
template <class Body>
bool WithScreen(int rWidth, int rHeight, Screen rScreen, std::string& rError, Body&& rBody) {
    Surface* gl = SurfaceOf(rWidth, rHeight);
    if (!gl) {
        rError = "no offscreen GL ES 3 context";
        return false;
    }
    {
        BenchSupport::BenchProfile profile("screens-bench", CO_GAME_ASSETS);
        Random::InitState(7);
        World world;
        world.SetDisplay(Display::Whole(rWidth, rHeight));
        world.AddModule<InputModule>();
        RenderModule* render = world.AddModule<RenderModule>();
        if (!render->InitGL()) {
            rError = "renderer did not start";
            return false;
        }
        if (!OpenScreen(world, rScreen)) rError = "the screen did not come up";
        auto* worker = rScreen == Screen::Play ? GameCore::Game::PlayerController::Instance()->Character() : nullptr;
        auto frame = [&] {
            if (worker) worker->fatigueValue = 40.f;  // working on, never tired or dead
            world.Step(1.f / 60.f);
            SDL_GL_SwapWindow(gl->window);
            render->Finish();
        };
        for (int i = 0; i < 30; ++i) frame();
        rBody(*render, frame);
        UI::Scripts::UIManager::Reset();
        render->ShutdownGL();
    }
    Analytics::Shutdown();
    return rError.empty();
}

void BM_Screen(benchmark::State& rState, Screen rScreen) {
    const int width = int(rState.range(0)), height = int(rState.range(1));
    std::string error;
    bool ran = false;
    WithScreen(width, height, rScreen, error, [&](RenderModule& rRender, const auto& rFrame) {
        ran = true;
        if (!error.empty()) rState.SkipWithError(error.c_str());
        KeepPicture(rRender, rScreen, width, height);
        for (auto _ : rState) rFrame();
        rState.counters["drawCalls"] = rRender.Stats().drawCalls;
        rState.counters["uiTriangles"] = rRender.Stats().uiTriangles;
        rState.counters["uiCoverage"] = UiCoverage(rRender.LastFrame().ui);
    });
    if (!ran) rState.SkipWithError(error.c_str());
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> rValues) {
    if (rValues.empty()) return 0;
    std::sort(rValues.begin(), rValues.end());
    const size_t n = rValues.size();
    return n % 2 ? rValues[n / 2] : (rValues[n / 2 - 1] + rValues[n / 2]) / 2;
}

// The pixels one batch's triangles cover, over the screen's.
double BatchCoverage(const UiDrawList& rUi, const UiBatch& rBatch) {
    const auto& v = rUi.Vertices();
    const auto& idx = rUi.Indices();
    double area = 0;
    for (uint32_t i = rBatch.firstIndex; i + 2 < rBatch.firstIndex + rBatch.indexCount; i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return area / (double(rUi.ScreenWidth()) * rUi.ScreenHeight());
}

// --passes: where a frame's time goes. Each screen is drawn for rFrames frames with the GPU
// waited for after every pass, run of meshes and UI batch (RenderModule::SetPassProbe); each
// step's process CPU time is the median over the frames ("logic" is the world step up to the
// draw: the game, the tweens, the collection; "present" the fence, the swap and the last wait).
// The waits themselves cost a little, so the steps add up to slightly more than a frame of the
// benchmark.
void PrintPasses(int rWidth, int rHeight, int rFrames) {
    for (Screen screen : {Screen::Clear, Screen::Begin, Screen::Play, Screen::Store, Screen::Home}) {
        struct Step {
            std::string label, program, detail;
            std::vector<double> ms;
        };
        std::vector<Step> steps;
        std::vector<double> totals;
        std::string error;
        WithScreen(rWidth, rHeight, screen, error, [&](RenderModule& rRender, const auto& rFrame) {
            if (!error.empty()) return;
            double last = 0;
            size_t at = 0;
            bool same = true;  // every frame had the steps of the first, in its order
            rRender.SetPassProbe([&](const PassMark& rMark) {
                const double now = CpuMs();
                std::string label = rMark.pass == "start" ? "logic" : std::string(rMark.pass);
                std::string detail;
                if (rMark.pass == "meshes") {
                    const Mesh* mesh = MeshLibrary::FindById(rMark.meshId);
                    label += fmt::format(" {}", rMark.index);
                    detail = fmt::format("{} x{}", mesh ? mesh->name : "?", rMark.instances);
                } else if (rMark.pass == "ui") {
                    label += fmt::format(" {}", rMark.index);
                }
                if (at == steps.size()) steps.push_back({label, std::string(rMark.program), detail, {}});
                if (steps[at].label != label) same = false;
                steps[at++].ms.push_back(now - last);
                last = now;
            });
            for (int i = 0; i < rFrames && same; ++i) {
                at = 0;
                const double begin = last = CpuMs();
                rFrame();
                const double end = CpuMs();
                if (at == steps.size()) steps.push_back({"present", "", "", {}});
                steps[at++].ms.push_back(end - last);
                totals.push_back(end - begin);
            }
            rRender.SetPassProbe(nullptr);
            if (!same) error = "the frames drew different passes";
            // The UI batches' coverage, from the last frame's list (the same batches every frame).
            const UiDrawList& ui = rRender.LastFrame().ui;
            for (Step& step : steps) {
                if (step.label.rfind("ui ", 0) != 0) continue;
                const size_t k = std::stoul(step.label.substr(3));
                if (k >= ui.Batches().size()) continue;
                const UiBatch& b = ui.Batches()[k];
                step.detail = fmt::format("{:.3f} of the screen, {}{}", BatchCoverage(ui, b), kFillNames[int(b.fill)],
                                          b.mipmapped ? ", mipmapped" : "");
            }
        });
        std::printf("\n%s at %dx%d: %.2f ms a frame with the waits (median of %d)\n", kScreenNames[int(screen)], rWidth,
                    rHeight, Median(totals), int(totals.size()));
        if (!error.empty()) {
            std::printf("  %s\n", error.c_str());
            continue;
        }
        std::map<std::string, double> byPass;
        for (const Step& step : steps) {
            const double ms = Median(step.ms);
            std::printf("  %-12s %-28s %-36s %8.3f\n", step.label.c_str(), step.program.c_str(), step.detail.c_str(),
                        ms);
            byPass[step.label.substr(0, step.label.find(' '))] += ms;
        }
        std::printf("  by pass:");
        for (const auto& [pass, ms] : byPass) std::printf(" %s %.2f", pass.c_str(), ms);
        std::printf("\n");
    }
}

void Sizes(benchmark::internal::Benchmark* rBench) {
    rBench->Args({540, 960})->Args({1080, 1920});
    rBench->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}
BENCHMARK_CAPTURE(BM_Screen, clear, Screen::Clear)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Screen, begin, Screen::Begin)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Screen, play, Screen::Play)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Screen, store, Screen::Store)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Screen, home, Screen::Home)->Apply(Sizes);

// The console's report, and each screen's CPU time per frame kept for the table after the run:
// the median of the repetitions when there are several, else the one run.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& rRuns) override {
        ConsoleReporter::ReportRuns(rRuns);
        for (const Run& run : rRuns) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            if (median || !mMs.count(name) || !mMedian[name]) {
                mMs[name] = run.GetAdjustedCPUTime();
                mMedian[name] = median;
            }
        }
    }
    void PrintTable() const {
        std::printf("\n%-8s %-10s %9s %9s %9s\n", "screen", "size", "cpu ms", "x clear", "x begin");
        for (const char* size : {"540/960", "1080/1920"}) {
            auto find = [&](const char* rScreen) {
                auto it = mMs.find(fmt::format("BM_Screen/{}/{}", rScreen, size));
                return it == mMs.end() ? 0.0 : it->second;
            };
            const double clear = find("clear"), begin = find("begin");
            for (const char* screen : kScreenNames) {
                const double ms = find(screen);
                if (ms <= 0) continue;
                std::printf("%-8s %-10s %9.2f %9.1f %9.2f\n", screen, size, ms, clear > 0 ? ms / clear : 0.0,
                            begin > 0 ? ms / begin : 0.0);
            }
        }
    }

private:
    std::map<std::string, double> mMs;
    std::map<std::string, bool> mMedian;
};

}  // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);  // the game's info lines would break up the table
    // --passes[=WIDTHxHEIGHT]: the per-pass breakdown (PrintPasses) instead of the benchmarks.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--passes", 0) != 0) continue;
        int width = 1080, height = 1920;
        if (arg.size() > 8 && (arg[8] != '=' || std::sscanf(arg.c_str() + 9, "%dx%d", &width, &height) != 2 ||
                               width <= 0 || height <= 0)) {
            std::fprintf(stderr, "bench_screens: --passes takes WIDTHxHEIGHT, e.g. --passes=540x960\n");
            return 1;
        }
        PrintPasses(width, height, 15);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
