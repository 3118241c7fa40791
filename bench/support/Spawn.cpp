/*
 * Runs child programs for the benchmarks and measures them from outside. One path captures a
 * child's standard output through a pipe until it closes, then reaps the child for its exit code
 * and peak memory. The other lets a child run in silence, samples its CPU time from /proc at both
 * ends of a window, then stops it. Both reap the child they start before returning.
 */
#include "bench/support/Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace BenchSupport {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

SpawnResult Spawn(const std::vector<std::string>& rArgs) {
    SpawnResult r;
    int out[2];
    if (rArgs.empty() || pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : rArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Taken just before the spawn, so a time measured from it includes the creation of the
    // process.
    r.startNs = NowNs();
    pid_t pid = 0;
    // argv[0] must be a path: posix_spawn, unlike posix_spawnp, does not search PATH.
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see end of
    // file.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    r.started = true;
    char buf[256];
    // Drained before the wait: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) r.output.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.peakResidentKb = usage.ru_maxrss;
    // A child ended by a signal leaves exitCode at its initial value.
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    return r;
}

namespace {

// User plus system CPU seconds of a running process, all its threads; -1 when it is gone.
double CpuSecondsOf(pid_t rPid) {
    std::ifstream stat("/proc/" + std::to_string(rPid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The command name in parentheses may hold spaces: the fields are counted after its end.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Counting starts at 3 because the pid and the name are already cut off; 14 and 15 are user
    // and system time in clock ticks. At 100 ticks a second, 250 and 50 give 3.0 s.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

double CpuSecondsOverWallTime(const std::vector<std::string>& rArgs, double rSettleSeconds, double rMeasureSeconds) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : rArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = rArgs.empty() ? -1 : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(rSettleSeconds));
    const double before = CpuSecondsOf(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(rMeasureSeconds));
    const double after = CpuSecondsOf(pid);
    kill(pid, SIGTERM);
    int status = 0;
    // Up to 50 polls 100 ms apart, about 5 s, for the child to end on SIGTERM.
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Once the loop has reaped the child this returns -1, so SIGKILL goes only to one still
    // running.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return before < 0 || after < 0 ? -1 : after - before;
}

}  // namespace BenchSupport
