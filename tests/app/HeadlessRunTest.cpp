// A headless run as tests and tuning use it: the launch scene, scripted input, the store named by
// --prefs, and one line of JSON at the end.
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using TestSupport::TempFolder;

namespace {

// The last line of the program's standard output as JSON.
nlohmann::json LastLine(const std::string& rOut) {
    std::string text = rOut;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t nl = text.rfind('\n');
    return nlohmann::json::parse(nl == std::string::npos ? text : text.substr(nl + 1));
}

}  // namespace

TEST(HeadlessRun, PlaysFromTheLaunchSceneAndReportsTheGameAtExit) {
    TempFolder tmp;
    const std::string prefs = (tmp / "run.db").string();
    ASSERT_EQ(RunProgram({"prefs", "set", "CurFloorIndex", "3", "--prefs", prefs}).code, 0);
    ASSERT_EQ(RunProgram({"prefs", "set", "PlayerMoney", "250", "--prefs", prefs}).code, 0);
    const std::string script = (tmp / "hold.txt").string();
    std::ofstream(script) << "# the start tap, then a hold\nat 0.2 down 0.5 0.5\nat 0.3 up\nat 0.4 down 0.5 0.3\nat 1.5 up\n";

    Result r = RunProgram({"--headless", "--frames", "90", "--dt", "0.02", "--prefs", prefs, "--script", script});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto report = LastLine(r.out);
    for (const char* key : {"frames", "status", "floor", "money", "fatigue", "state", "views"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["floor"], 3) << "the store named by --prefs";
    // The tap lands on the begin screen's start area in the middle and starts play; the hold that
    // follows works until the release.
    EXPECT_EQ(report["status"], "Gaming");
    EXPECT_EQ(report["views"], nlohmann::json::array({"GamingPanel"}));
    EXPECT_GT(report["money"].get<int>(), 250) << "the hold earned money";
    EXPECT_EQ(report["state"], "Resting");
}

TEST(HeadlessRun, ABrokenScriptIsOneErrorAndNoRun) {
    TempFolder tmp;
    const std::string script = (tmp / "bad.txt").string();
    std::ofstream(script) << "at 0.2 down 0.5 0.5\nat soon up\n";
    Result r = RunProgram({"--headless", "--frames", "10", "--prefs", (tmp / "p.db").string(), "--script", script});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("bad.txt:2:"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("\"frames\""), std::string::npos);
}

TEST(HeadlessRun, AVisitToTheStoreEndsBackOnTheBeginScreenAndTheProgramExitsCleanly) {
    // The store's templates stay in the resource cache until the program ends; letting them go at
    // exit once touched the layout groups' list after it was gone.
    TempFolder tmp;
    const std::string script = (tmp / "store.txt").string();
    std::ofstream(script) << "# the Store button, then the store's close button once it has slid in\n"
                             "at 0.2 down 0.106 0.578\nat 0.3 up\nat 1.2 down 0.921 0.727\nat 1.3 up\n";
    Result r = RunProgram({"--headless", "--frames", "150", "--dt", "0.02", "--prefs", (tmp / "p.db").string(),
                           "--script", script});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(LastLine(r.out)["views"], nlohmann::json::array({"BeginPanel"}));
    EXPECT_EQ(r.err.find("rror"), std::string::npos) << r.err;
}
