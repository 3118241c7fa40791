// Start-up time: from the moment a process is spawned to its first presented frame, for the
// game (offscreen, and windowed when a display is there) and for the bare SDL program that is
// the floor. Each iteration spawns a fresh process, so caches of the file system are warm but
// nothing of the previous run is in memory. Target: the game at most 1.5 times the bare program.
// The game's first presented frame is its launch frame (one colour, as soon as the GL context
// exists); the time to its first frame of the world (the tower with its screen) is reported
// beside it, as world_ms and world_over_bare. Beside those, floor_ms and floor_over_bare time
// bench_driver_floor: the bare program plus one draw with each of the three programs a world frame
// needs, which is as early as any first world frame can come on this driver.
//
//   bench_platform_startup            (under xvfb-run -a for the windowed runs too)
#include "bench/support/Spawn.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Marks {
    double firstFrame = -1;       // seconds from spawn to the first presented frame
    double firstWorldFrame = -1;  // ... to the first frame of the world; -1 when not reported
};

// Seconds from rStart to the time after "rKey": in rText, or -1 when it is not there.
double SecondsAfter(const std::string& rText, const std::string& rKey, long long rStart) {
    size_t at = rText.find("\"" + rKey + "\":");
    if (at == std::string::npos) return -1;
    long long mark = std::atoll(rText.c_str() + at + rKey.size() + 3);
    return double(mark - rStart) / 1e9;
}

// Spawns rArgs and reads the times it prints; firstFrame is -1 on failure.
Marks TimeToFirstFrames(const std::vector<std::string>& rArgs) {
    BenchSupport::SpawnResult run = BenchSupport::Spawn(rArgs);
    if (!run.started) return {};
    return {SecondsAfter(run.output, "firstFrameNs", run.startNs),
            SecondsAfter(run.output, "firstWorldFrameNs", run.startNs)};
}

// Each iteration starts the bare program, the driver's floor and then the game, so all see the
// same machine load; the time reported is the game's, with the bare program's, the floor's, the
// world frame's and the ratios as counters.
void RunPrograms(benchmark::State& rState, const std::vector<std::string>& rBare,
                 const std::vector<std::string>& rFloor, const std::vector<std::string>& rGame) {
    double bareSum = 0, floorSum = 0, gameSum = 0, worldSum = 0;
    for (auto _ : rState) {
        double bare = TimeToFirstFrames(rBare).firstFrame;
        double floor = TimeToFirstFrames(rFloor).firstFrame;
        Marks game = TimeToFirstFrames(rGame);
        if (bare < 0 || floor < 0 || game.firstFrame < 0 || game.firstWorldFrame < 0) {
            rState.SkipWithError("a program did not report a presented frame");
            return;
        }
        bareSum += bare;
        floorSum += floor;
        gameSum += game.firstFrame;
        worldSum += game.firstWorldFrame;
        rState.SetIterationTime(game.firstFrame);
    }
    if (bareSum > 0) {
        const double n = double(rState.iterations());
        rState.counters["bare_ms"] = bareSum * 1000 / n;
        rState.counters["game_over_bare"] = gameSum / bareSum;
        rState.counters["floor_ms"] = floorSum * 1000 / n;
        rState.counters["floor_over_bare"] = floorSum / bareSum;
        rState.counters["world_ms"] = worldSum * 1000 / n;
        rState.counters["world_over_bare"] = worldSum / bareSum;
    }
}

std::string ThrowAwayPrefs() {
    // The benchmark must not touch a player's saved game.
    return "/tmp/co_startup_bench_" + std::to_string(getpid()) + ".db";
}

void BM_StartupOffscreen(benchmark::State& rState) {
    RunPrograms(
        rState, {CO_BARE_PROGRAM, "--offscreen"}, {CO_FLOOR_PROGRAM, "--offscreen"},
        {CO_GAME_PROGRAM, "--offscreen", "--frames", "1", "--print-first-frame-time", "--prefs", ThrowAwayPrefs()});
}
void BM_StartupWindowed(benchmark::State& rState) {
    RunPrograms(rState, {CO_BARE_PROGRAM}, {CO_FLOOR_PROGRAM},
                {CO_GAME_PROGRAM, "--frames", "1", "--print-first-frame-time", "--prefs", ThrowAwayPrefs()});
}

}  // namespace

BENCHMARK(BM_StartupOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY"))
        benchmark::RegisterBenchmark("BM_StartupWindowed", BM_StartupWindowed)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
