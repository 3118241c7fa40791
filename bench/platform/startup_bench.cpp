// Start-up time: from the moment a process is spawned to its first presented frame, for the
// game (offscreen, and windowed when a display is there) and for the bare SDL program that is
// the floor. Each iteration spawns a fresh process, so caches of the file system are warm but
// nothing of the previous run is in memory. Target: the game at most 1.5 times the bare program.
//
//   bench_platform_startup            (under xvfb-run -a for the windowed pair too)
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Spawns rArgs, reads its {"firstFrameNs": N} line; seconds from spawn to N, or -1 on failure.
double SecondsToFirstFrame(const std::vector<std::string>& rArgs) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);  // O_WRONLY
    std::vector<char*> argv;
    for (auto& a : rArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    long long start = NowNs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    size_t at = text.find("\"firstFrameNs\":");
    if (at == std::string::npos) return -1;
    long long mark = std::atoll(text.c_str() + at + 15);
    return double(mark - start) / 1e9;
}

// Each iteration starts the bare program and then the game, so both see the same machine load;
// the time reported is the game's, with the bare program's and the ratio as counters.
void RunPair(benchmark::State& rState, const std::vector<std::string>& rBare, const std::vector<std::string>& rGame) {
    double bareSum = 0, gameSum = 0;
    for (auto _ : rState) {
        double bare = SecondsToFirstFrame(rBare);
        double game = SecondsToFirstFrame(rGame);
        if (bare < 0 || game < 0) {
            rState.SkipWithError("a program did not report a presented frame");
            return;
        }
        bareSum += bare;
        gameSum += game;
        rState.SetIterationTime(game);
    }
    if (bareSum > 0) {
        rState.counters["bare_ms"] = bareSum * 1000 / double(rState.iterations());
        rState.counters["game_over_bare"] = gameSum / bareSum;
    }
}

std::string ThrowAwayPrefs() {
    // The benchmark must not touch a player's saved game.
    return "/tmp/co_startup_bench_" + std::to_string(getpid()) + ".db";
}

void BM_StartupOffscreen(benchmark::State& rState) {
    RunPair(rState, {CO_BARE_PROGRAM, "--offscreen"},
            {CO_GAME_PROGRAM, "--offscreen", "--frames", "1", "--print-first-frame-time", "--prefs", ThrowAwayPrefs()});
}
void BM_StartupWindowed(benchmark::State& rState) {
    RunPair(rState, {CO_BARE_PROGRAM},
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
