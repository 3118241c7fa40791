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

void Run(benchmark::State& rState, const std::vector<std::string>& rArgs) {
    for (auto _ : rState) {
        double s = SecondsToFirstFrame(rArgs);
        if (s < 0) {
            rState.SkipWithError("the program did not report a presented frame");
            return;
        }
        rState.SetIterationTime(s);
    }
}

void BM_BareOffscreen(benchmark::State& rState) { Run(rState, {CO_BARE_PROGRAM, "--offscreen"}); }
void BM_GameOffscreen(benchmark::State& rState) {
    // A throw-away preference store: the benchmark must not touch a player's saved game.
    static const std::string prefs = "/tmp/co_startup_bench_" + std::to_string(getpid()) + ".db";
    Run(rState, {CO_GAME_PROGRAM, "--offscreen", "--frames", "1", "--print-first-frame-time", "--prefs", prefs});
}
void BM_BareWindowed(benchmark::State& rState) { Run(rState, {CO_BARE_PROGRAM}); }
void BM_GameWindowed(benchmark::State& rState) {
    static const std::string prefs = "/tmp/co_startup_bench_" + std::to_string(getpid()) + ".db";
    Run(rState, {CO_GAME_PROGRAM, "--frames", "1", "--print-first-frame-time", "--prefs", prefs});
}

}  // namespace

BENCHMARK(BM_BareOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY")) {
        benchmark::RegisterBenchmark("BM_BareWindowed", BM_BareWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
        benchmark::RegisterBenchmark("BM_GameWindowed", BM_GameWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
