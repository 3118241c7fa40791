// prefs_kill_writer PATH ROUND: sets values into the store at PATH for ever, and after each set
// has returned writes "KEY VALUE" to stdout. The kill test SIGKILLs it at random moments and then
// checks that every written line is in the store.
#include "engine/prefs/PrefStore.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int round = std::atoi(argv[2]);
    Engine::PrefStore store(argv[1]);
    for (int i = 0; i < 1000000; ++i) {
        std::string key = fmt::format("r{}k{}", round, i);
        if (!store.SetInt(key, i)) return 3;
        // One key written over and over: its stored value must never fall behind a printed one.
        int hot = round * 1000000 + i;
        if (!store.SetInt("hot", hot)) return 3;
        std::string line = fmt::format("{} {}\nhot {}\n", key, i, hot);
        // One write of a short line to a pipe is atomic: the parent sees whole lines or none.
        if (write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
    }
    return 0;
}
