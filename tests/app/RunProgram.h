// Runs the real program (CORNEROFFICE_BIN) with arguments and collects its exit code and output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

std::string Drain(int rFd) {
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = read(rFd, buf, sizeof buf)) > 0;) s.append(buf, size_t(n));
    close(rFd);
    return s;
}

// rEnv: variables set for the program on top of the test's own.
Result RunProgram(std::vector<std::string> rArgs, const std::vector<std::pair<std::string, std::string>>& rEnv = {}) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        // The program's log file goes to a scratch state folder, never the user's.
        setenv("XDG_STATE_HOME", CO_TEST_STATE_HOME, 1);
        for (auto& [name, value] : rEnv) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>(CORNEROFFICE_BIN)};
        for (auto& a : rArgs) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(CORNEROFFICE_BIN, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Result r;
    r.err = Drain(err[0]);  // the outputs are small: reading one after the other cannot block
    r.out = Drain(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace
