// One game per profile: a second game started on a store that a running game holds changes
// nothing of it. The running game is this test process, holding the profile as a game does.
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/ProfileLock.h"
#include "tests/app/RunProgram.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using TestSupport::ReadBytes;
using TestSupport::TempFolder;
namespace fs = std::filesystem;

TEST(Profile, ASecondGameOnAHeldProfileChangesNothing) {
    TempFolder tmp;
    const fs::path store = tmp / "p.db";
    { Engine::PrefStore(store).SetInt("PlayerMoney", 250); }
    const std::string before = ReadBytes(store);
    const std::string script = (tmp / "hold.txt").string();
    std::ofstream(script) << "at 0.2 down 0.5 0.5\n";  // starts play and works

    Engine::ProfileLock running(store);
    ASSERT_EQ(running.GetState(), Engine::ProfileLock::State::Held);
    struct Case {
        const char* mode;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"--headless", 1, "stopping"},
        {"--offscreen", 0, "plays on without saving anything"},
    };
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the GL driver's leftovers at exit, as in the offscreen tests
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Result r =
            RunProgram({c.mode, "--frames", "60", "--dt", "0.05", "--prefs", store.string(), "--script", script});
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find("another game is running on the profile '" + store.string() + "'"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(store), before) << "the store is never written";
        EXPECT_FALSE(fs::exists(tmp / "analytics.db")) << "no analytics recorded";
        EXPECT_FALSE(fs::exists(tmp / "p.db-wal"));
    }
    unsetenv("ASAN_OPTIONS");
}

TEST(Profile, TheLockGoesWithItsHolderAndAFreeProfileIsTaken) {
    TempFolder tmp;
    const fs::path store = tmp / "p.db";
    {
        Engine::ProfileLock first(store);
        EXPECT_EQ(first.GetState(), Engine::ProfileLock::State::Held);
        Engine::ProfileLock second(store);  // a second open is a second holder, as another process would be
        EXPECT_EQ(second.GetState(), Engine::ProfileLock::State::Taken);
    }
    Engine::ProfileLock again(store);
    EXPECT_EQ(again.GetState(), Engine::ProfileLock::State::Held) << "released when its holder ended";
    Engine::ProfileLock other(tmp / "other.db");
    EXPECT_EQ(other.GetState(), Engine::ProfileLock::State::Held) << "another profile is another lock";

    // A game that holds its profile plays and saves as ever.
    Result r = RunProgram({"--headless", "--frames", "5", "--prefs", (tmp / "free.db").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("another game"), std::string::npos) << r.err;
}
