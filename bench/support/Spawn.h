// Runs a program as a child process for the benchmarks that measure whole runs (start-up, memory):
// its standard output is captured, its standard error thrown away.
#pragma once

#include <string>
#include <vector>

namespace BenchSupport {

struct SpawnResult {
    bool started = false;
    int exitCode = -1;             // -1 when it did not exit normally
    long long startNs = 0;         // the monotonic clock just before the spawn
    long long peakResidentKb = 0;  // the child's largest resident set
    std::string output;            // what it wrote to its standard output
};

// The monotonic clock in nanoseconds, as the game prints it.
long long NowNs();
// Spawns rArgs (rArgs[0] is the program's path) and waits for it to end.
SpawnResult Spawn(const std::vector<std::string>& rArgs);
// Spawns rArgs, lets it run for rSettleSeconds, then returns the CPU seconds (user and system, all
// its threads) it spends in the next rMeasureSeconds of wall time; asks it to end (SIGTERM, then
// SIGKILL after a few seconds) and waits for it. -1 when it did not start or ended too early.
double CpuSecondsOverWallTime(const std::vector<std::string>& rArgs, double rSettleSeconds, double rMeasureSeconds);

}  // namespace BenchSupport
