// Resident memory of a long offscreen run: the game at 540 x 960 on SDL's offscreen driver for
// one game minute and for ten (60 frames a game second), each a fresh process; the counters are
// the largest resident set of each run and their ratio. Nothing but the frame queue's bound keeps
// a driver from queueing frames faster than it draws them, so a run that grows with its length
// shows here. Targets: the ten-minute run within 1.5 times the one-minute run, and below 200 MB.
//
//   bench_platform_memory         (takes a few minutes: 39,600 frames are drawn)
#include "bench/support/Spawn.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The peak resident set of one offscreen run of rMinutes game minutes, in MB; -1 when it failed.
double PeakResidentMb(int rMinutes) {
    // The benchmark must not touch a player's saved game: a folder of its own for the store and
    // the analytics file beside it.
    const auto folder = std::filesystem::temp_directory_path() / ("co_memory_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    BenchSupport::SpawnResult run =
        BenchSupport::Spawn({CO_GAME_PROGRAM, "--offscreen", "--size", "540x960", "--frames",
                             std::to_string(rMinutes * 60 * 60), "--prefs", (folder / "prefs.db").string()});
    std::filesystem::remove_all(folder);
    if (!run.started || run.exitCode != 0) return -1;
    return double(run.peakResidentKb) / 1024.0;
}

void BM_ResidentOffscreen(benchmark::State& rState) {
    const int minutes = int(rState.range(0));
    double shortRun = 0, longRun = 0;
    for (auto _ : rState) {
        shortRun = PeakResidentMb(1);
        longRun = PeakResidentMb(minutes);
        if (shortRun < 0 || longRun < 0) {
            rState.SkipWithError("an offscreen run failed");
            return;
        }
    }
    rState.counters["one_minute_mb"] = shortRun;
    rState.counters["long_run_mb"] = longRun;
    rState.counters["long_over_one"] = longRun / shortRun;
}
BENCHMARK(BM_ResidentOffscreen)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
