// An offscreen run of the real program: the window opens while the world is prepared, a launch
// frame is presented at once, and a preparation that fails ends the run cleanly.
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

using TestSupport::TempFolder;

namespace {

// The number after "rKey": in rText, or -1.
long long TimeAfter(const std::string& rText, const std::string& rKey) {
    size_t at = rText.find("\"" + rKey + "\":");
    return at == std::string::npos ? -1 : std::stoll(rText.substr(at + rKey.size() + 3));
}

// The GL driver leaves allocations at exit that the leak checker cannot name (their libraries
// are unloaded by then), so the program runs here without leak checking, as in the other GL
// program tests; the address checks stay on.
class OffscreenRun : public ::testing::Test {
protected:
    void SetUp() override { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); }
    void TearDown() override { unsetenv("ASAN_OPTIONS"); }
};

}  // namespace

TEST_F(OffscreenRun, PresentsTheLaunchFrameBeforeTheWorldsFirstFrame) {
    TempFolder tmp;
    Result r =
        RunProgram({"--offscreen", "--frames", "2", "--print-first-frame-time", "--prefs", (tmp / "p.db").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const long long launch = TimeAfter(r.out, "firstFrameNs"), world = TimeAfter(r.out, "firstWorldFrameNs");
    ASSERT_GT(launch, 0) << r.out;
    ASSERT_GT(world, 0) << r.out;
    EXPECT_LT(launch, world);
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST_F(OffscreenRun, APreparationThatFailsWhileTheWindowOpensEndsTheRunWithItsOneLine) {
    TempFolder tmp;
    const std::string script = (tmp / "bad.txt").string();
    std::ofstream(script) << "at later down 0.5 0.5\n";
    Result r = RunProgram({"--offscreen", "--frames", "5", "--prefs", (tmp / "p.db").string(), "--script", script,
                           "--screenshot", (tmp / "never.png").string()});
    EXPECT_EQ(r.code, 1);
    size_t first = r.err.find("[error]");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(r.err.find("[error]", first + 1), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bad.txt:1:"), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(tmp / "never.png").good()) << "no frame was run";
}
