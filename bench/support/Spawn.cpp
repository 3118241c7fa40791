/*
 * Starts a child with posix_spawn, reads its output through a pipe until the pipe closes, then
 * collects its exit status and memory use with wait4. If the arguments are empty, or the pipe or
 * spawn fails, the result comes back with started still false.
 */
#include "bench/support/Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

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
    r.startNs = NowNs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or the read loop below would never see end
    // of file.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    r.started = true;
    char buf[256];
    // Reading comes before waiting: a child that fills the pipe blocks until someone drains it,
    // and wait4 would then never return.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) r.output.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.peakResidentKb = usage.ru_maxrss;
    // A child ended by a signal has no exit code, so the -1 stays.
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    return r;
}

}  // namespace BenchSupport
