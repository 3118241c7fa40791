// A headless run as tests and tuning use it: the launch scene, scripted input, the store named by
// --prefs, and one line of JSON at the end.
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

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

// Each launch draws its pickups afresh (the random source is seeded from the clock); --seed N
// repeats a run exactly.
TEST(HeadlessRun, EveryLaunchIsSeededAfreshAndSeedRepeatsARun) {
    TempFolder tmp;
    const std::string script = (tmp / "start.txt").string();
    std::ofstream(script) << "at 0.2 down 0.5 0.5\nat 0.3 up\n";
    auto run = [&](std::vector<std::string> rExtra, const char* rName) {
        std::vector<std::string> args = {"--headless", "--frames", "30", "--dt", "0.02", "--script", script,
                                         "--prefs", (tmp / rName).string()};
        args.insert(args.end(), rExtra.begin(), rExtra.end());
        Result r = RunProgram(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return LastLine(r.out);
    };
    const auto a = run({}, "a.db"), b = run({}, "b.db");
    ASSERT_TRUE(a.contains("seed") && a.contains("buffs")) << a.dump();
    EXPECT_NE(a["seed"], b["seed"]) << "two launches, two seeds";
    EXPECT_EQ(a["buffs"].size(), 2u) << "the first floor's pickups are up";
    const auto c = run({"--seed", "1234"}, "c.db"), d = run({"--seed", "1234"}, "d.db");
    EXPECT_EQ(c["seed"], 1234);
    EXPECT_EQ(c["buffs"], d["buffs"]);
    // Over a few seeds the offer changes: the seed is what decides it.
    std::set<std::string> offers;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) offers.insert(run({"--seed", seed}, "e.db")["buffs"].dump());
    EXPECT_GT(offers.size(), 1u);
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
