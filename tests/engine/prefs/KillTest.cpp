// A process killed at any moment keeps every set that had returned: a child sets values in a
// loop and prints each one after its set returned; we SIGKILL it at random moments, many times,
// and look for every printed value in the store.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

using Engine::PrefStore;

namespace {

// Starts the writer on rFile for round rRound, kills it after rDelay, returns what it printed.
std::string RunAndKill(const std::filesystem::path& rFile, int rRound, std::chrono::microseconds rDelay) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::string round = std::to_string(rRound);
        execl(PREFS_KILL_WRITER, PREFS_KILL_WRITER, rFile.c_str(), round.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::this_thread::sleep_for(rDelay);
    kill(pid, SIGKILL);
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

}  // namespace

TEST(PrefStoreKill, EverySetThatReturnedSurvivesSigkill) {
    TestSupport::TempFolder tmp;
    const auto shared = tmp / "prefs.db";
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> midStream(0, 60000);  // microseconds
    std::uniform_int_distribution<int> early(0, 8000);

    size_t checked = 0;
    int lastHot = -1;
    for (int round = 0; round < 120; ++round) {
        // Every fourth round starts on a new file and is killed early, often while the child is
        // still creating it: a first launch cut short must leave a store, not a "corrupt" file.
        const bool fresh = round % 4 == 3;
        const auto file = fresh ? tmp / fmt::format("fresh{}.db", round) : shared;
        const auto delay = std::chrono::microseconds(fresh ? early(rng) : midStream(rng));
        std::istringstream printed(RunAndKill(file, round, delay));

        Engine::LogCapture log;
        PrefStore store(file);
        ASSERT_EQ(store.State(), PrefStore::OpenState::Opened) << "round " << round << ": a kill damaged the file";
        ASSERT_EQ(log.CountErrors(), 0u) << log.Errors()[0];

        std::string key;
        int value;
        int roundHot = -1;
        while (printed >> key >> value) {
            if (key == "hot") {
                roundHot = value;
                continue;
            }
            ASSERT_EQ(store.GetInt(key, -1), value) << "round " << round << ": lost " << key;
            ++checked;
        }
        if (!fresh && roundHot >= 0) lastHot = roundHot;
        // The key written over and over holds the last printed value or one set after it.
        int expectHot = fresh ? roundHot : lastHot;
        if (expectHot >= 0) {
            EXPECT_GE(store.GetInt("hot", -1), expectHot) << "round " << round;
        }
    }
    EXPECT_GT(checked, 500u) << "too few sets returned before the kills to show anything";
}
