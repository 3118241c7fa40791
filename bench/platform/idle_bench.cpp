// An idle game sleeps: the CPU that the game (all its threads, the GL driver's included) spends
// over a fixed wall time on a screen where nothing is done, as a player's desktop runs it: a
// 540 x 960 window, real frame times, the driver as it comes (a software rasteriser uses every
// core it is given). The counter is the share of one core over the measured seconds.
//   BM_PausedGameCpu          a floor started, then paused (Escape): the pause screen, still.
//   BM_BeginScreenIdleCpu     the begin screen left alone: only its idle motion remains.
// Targets: the paused game at most 5 % of one core; the idle begin screen at most a quarter of
// what it took when every frame was drawn.
//
// Needs a display: xvfb-run -a build/release/bench/platform/bench_platform_idle
// (CO_BENCH_GAME=PATH measures another build of the program, to compare two.)
#include "bench/support/Spawn.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr double kSettleSeconds = 7, kMeasureSeconds = 10;

void MeasureIdle(benchmark::State& rState, const std::string& rScript) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        rState.SkipWithError("needs a display (run under xvfb-run -a)");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("co_idle_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const char* program = std::getenv("CO_BENCH_GAME");
    std::vector<std::string> args = {program && *program ? program : CO_GAME_PROGRAM,
                                     "--size",
                                     "540x960",
                                     "--prefs",
                                     (folder / "prefs.db").string(),
                                     "--assets",
                                     CO_GAME_ASSETS};
    if (!rScript.empty()) {
        std::ofstream(folder / "script.txt") << rScript;
        args.insert(args.end(), {"--script", (folder / "script.txt").string()});
    }
    double cpu = 0;
    for (auto _ : rState) {
        cpu = BenchSupport::CpuSecondsOverWallTime(args, kSettleSeconds, kMeasureSeconds);
        if (cpu < 0) {
            rState.SkipWithError("the game did not run through the measure");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    rState.counters["cpu_percent_of_one_core"] = 100.0 * cpu / kMeasureSeconds;
}

// "TAP TO START" (the start area holds the middle of the screen), then Escape once play runs.
void BM_PausedGameCpu(benchmark::State& rState) {
    MeasureIdle(rState, "at 1.0 down 0.5 0.4\nat 1.1 up\nat 2.5 key escape\n");
}
void BM_BeginScreenIdleCpu(benchmark::State& rState) { MeasureIdle(rState, ""); }

BENCHMARK(BM_PausedGameCpu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BeginScreenIdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
