// A headless run as tests and tuning use it: the launch scene, scripted input, the store named by
// --prefs, and one line of JSON at the end.
#include "tests/app/RunProgram.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using TestSupport::TempFolder;

namespace {

// The last line of the program's standard output as JSON.
nlohmann::json LastLine(const std::string& rOut) {
    // Trailing newlines go first; otherwise rfind would find the final one and leave an empty
    // string to parse. For "a\n{}\n" the text becomes "a\n{}", and the part after the remaining
    // newline is "{}".
    std::string text = rOut;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t nl = text.rfind('\n');
    // With no newline left, the whole text is the last line. parse throws on empty or malformed
    // text, so output without a report fails the calling test.
    return nlohmann::json::parse(nl == std::string::npos ? text : text.substr(nl + 1));
}

}  // namespace

TEST(HeadlessRun, PlaysFromTheLaunchSceneAndReportsTheGameAtExit) {
    TempFolder tmp;
    const std::string prefs = (tmp / "run.db").string();
    // The store is filled by separate runs of the program before the game starts. Both must
    // succeed, since the floor and money checks below compare with these values.
    ASSERT_EQ(RunProgram({"prefs", "set", "CurFloorIndex", "3", "--prefs", prefs}).code, 0);
    ASSERT_EQ(RunProgram({"prefs", "set", "PlayerMoney", "250", "--prefs", prefs}).code, 0);
    const std::string script = (tmp / "hold.txt").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program reads it.
    std::ofstream(script)
        << "# the start tap, then a hold\nat 0.2 down 0.5 0.5\nat 0.3 up\nat 0.4 down 0.5 0.3\nat 1.5 up\n";

    // 90 frames of 0.02 s make 1.8 s of game time. The last release is at 1.5 s, which leaves 0.3
    // s for the state to go back to resting before the report is written.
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
    // Each run gets a store file of its own, so nothing saved by one can influence the next. The
    // lambda returns a value, which rules out ASSERT_EQ here: a fatal assertion returns void.
    auto run = [&](std::vector<std::string> rExtra, const char* rName) {
        std::vector<std::string> args = {
            "--headless", "--frames", "30", "--dt", "0.02", "--script", script, "--prefs", (tmp / rName).string()};
        args.insert(args.end(), rExtra.begin(), rExtra.end());
        Result r = RunProgram(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return LastLine(r.out);
    };
    // 30 frames of 0.02 s end at 0.6 s, 0.3 s after the tap that starts play, so the pickups are
    // read early in the first level.
    const auto a = run({}, "a.db"), b = run({}, "b.db");
    // A const JSON object must not be indexed with a key it lacks, so this check is fatal and
    // comes before the reads.
    ASSERT_TRUE(a.contains("seed") && a.contains("buffs")) << a.dump();
    EXPECT_NE(a["seed"], b["seed"]) << "two launches, two seeds";
    EXPECT_EQ(a["buffs"].size(), 2u) << "the first floor's pickups are up";
    const auto c = run({"--seed", "1234"}, "c.db"), d = run({"--seed", "1234"}, "d.db");
    EXPECT_EQ(c["seed"], 1234);
    EXPECT_EQ(c["buffs"], d["buffs"]);
    // That the seed decides the offer is the draw's own test (BuffDraw, in one process).
}

TEST(HeadlessRun, ABrokenScriptIsOneErrorAndNoRun) {
    TempFolder tmp;
    const std::string script = (tmp / "bad.txt").string();
    std::ofstream(script) << "at 0.2 down 0.5 0.5\nat soon up\n";
    Result r = RunProgram({"--headless", "--frames", "10", "--prefs", (tmp / "p.db").string(), "--script", script});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("bad.txt:2:"), std::string::npos) << r.err;
    // The quoted key is part of the JSON report, so its absence from standard output shows that no
    // report was written.
    EXPECT_EQ(r.out.find("\"frames\""), std::string::npos);
}

// A script line is outside text: quoted with its control bytes escaped, so that an escape
// sequence never reaches the terminal and a NUL byte does not cut the line short.
TEST(HeadlessRun, ABadScriptLineIsQuotedWithItsControlBytesEscaped) {
    TempFolder tmp;
    const std::string script = (tmp / "bad.txt").string();
    // The explicit length of 30 counts every byte through the newline. Without it the string would
    // end at the embedded NUL and "tail" would never reach the file. Binary mode writes the bytes
    // unchanged.
    std::ofstream(script, std::ios::binary) << std::string("at 0.2 up \x1b[2J\x1b]0;owned\x07\0tail\n", 30);
    Result r = RunProgram({"--headless", "--frames", "10", "--prefs", (tmp / "p.db").string(), "--script", script});
    EXPECT_EQ(r.code, 1);
    // In the raw literal the backslashes are ordinary characters: the message must contain the
    // four characters \x1b where the script had one escape byte. The quote starts after "at 0.2 up
    // ", the part that was understood.
    EXPECT_NE(r.err.find(R"(unexpected text '\x1b[2J\x1b]0;owned\x07\0tail')"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw escape byte";
    // The character overload is needed: a "\0" string literal would count as empty and be found at
    // position 0 every time.
    EXPECT_EQ(r.err.find('\0'), std::string::npos);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(HeadlessRun, OptionsOutOfBoundsAreOneErrorAndNoRun) {
    TempFolder tmp;
    const std::string prefs = (tmp / "p.db").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The values sit just past a limit or defeat a simple check. 0.0000001 is a tenth of the
    // smallest step, 18446744073709551616 is one more than 64 unsigned bits hold, and nan compares
    // false with both ends of a range. A folder and a device are both refused as scripts; reading
    // /dev/zero would never reach an end.
    const Case cases[] = {
        {{"--dt", "nan"}, "from 1e-06 to 1"},
        {{"--dt", "0.0000001"}, "from 1e-06 to 1"},
        {{"--size", "0x960"}, "from 1 to 16384"},
        {{"--script", tmp.Path().string()}, "is not a plain file"},
        {{"--script", "/dev/zero"}, "is not a plain file"},
        {{"--render-scale", "nan"}, "--render-scale: must be a number from 0.5 to 1"},
        {{"--render-scale", "1.5"}, "--render-scale: must be a number from 0.5 to 1"},
        {{"--prefs", ""}, "--prefs: must name a file"},
        {{"--assets", ""}, "--assets: must name a file"},
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
        {{"--frames", "-1"}, "--frames: must be a whole number from 0 to 2147483647"},
        {{"--frames", "1e3"}, "--frames: must be a whole number from 0 to 2147483647"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "5", "--prefs", prefs};
        // The case's options follow the defaults, so the --frames and --prefs cases give the same
        // option twice and the later value must be checked as well.
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = RunProgram(args);
        // Any non-zero status passes here; UsageErrorsExitWithTwo below fixes the exact status for
        // several malformed options.
        EXPECT_NE(r.code, 0) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 200u) << "a short message: " << r.err;
        EXPECT_EQ(r.out.find("\"frames\""), std::string::npos) << "no run";
    }
}

TEST(HeadlessRun, TheTripHomeAndBackEndsOnTheBeginScreenOfTheStoredFloor) {
    TempFolder tmp;
    const std::string prefs = (tmp / "run.db").string();
    ASSERT_EQ(RunProgram({"prefs", "set", "CurFloorIndex", "5", "--prefs", prefs}).code, 0);
    const std::string script = (tmp / "home.txt").string();
    // The begin screen's home button (left edge), then the home screen's work button (bottom left).
    std::ofstream(script) << "at 0.2 down 0.106 0.469\nat 0.3 up\nat 2.6 down 0.1435 0.091\nat 2.7 up\n";
    // One script serves both runs, and the frame count decides how much of it is played. 120
    // frames end at 2.4 s, before the second tap at 2.6 s, so the home screen is still up; 250
    // frames end at 5.0 s, 2.3 s after that tap's release. Both runs share the store, so the floor
    // must also survive the first one.
    for (auto [frames, views] : {std::pair{120, "HomePanel"}, std::pair{250, "BeginPanel"}}) {
        Result r = RunProgram(
            {"--headless", "--frames", std::to_string(frames), "--dt", "0.02", "--prefs", prefs, "--script", script});
        ASSERT_EQ(r.code, 0) << r.err;
        const auto report = LastLine(r.out);
        EXPECT_EQ(report["views"], nlohmann::json::array({views})) << frames;
        EXPECT_EQ(report["floor"], 5) << frames;
    }
}

TEST(HeadlessRun, StdoutCarriesOnlyTheReportAndInfoLinesGoToTheLogFile) {
    TempFolder tmp;
    const std::string script = (tmp / "tap.txt").string();
    std::ofstream(script) << "at 0.2 down 0.5 0.5\nat 0.3 up\n";
    const std::vector<std::string> args = {
        "--headless", "--frames", "30", "--dt", "0.02", "--prefs", (tmp / "p.db").string(), "--script", script};
    // The log goes below XDG_STATE_HOME, so pointing that into the temporary folder gives the test
    // a fresh log and leaves the user's own alone.
    const std::vector<std::pair<std::string, std::string>> env = {{"XDG_STATE_HOME", (tmp / "state").string()}};
    Result quiet = RunProgram(args, env);
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 1) << quiet.out;
    EXPECT_NO_THROW(LastLine(quiet.out));
    EXPECT_EQ(quiet.err, "") << "info lines stay off the terminal without --verbose";
    // Read the log before the second run starts, because that run moves it to corneroffice.log.1.
    const std::string log = TestSupport::ReadBytes(tmp / "state" / "corneroffice" / "corneroffice.log");
    EXPECT_NE(log.find("关卡开始统计"), std::string::npos) << "the level start line, exactly as written: " << log;

    std::vector<std::string> verboseArgs = args;
    verboseArgs.push_back("--verbose");
    // The same environment is passed again so that this run finds the first one's log. --verbose
    // adds the info lines to standard error, while standard output must still hold just the one
    // report line.
    Result verbose = RunProgram(verboseArgs, env);
    ASSERT_EQ(verbose.code, 0);
    EXPECT_EQ(std::count(verbose.out.begin(), verbose.out.end(), '\n'), 1);
    EXPECT_NE(verbose.err.find("关卡开始统计"), std::string::npos) << verbose.err;
    EXPECT_TRUE(std::filesystem::exists(tmp / "state" / "corneroffice" / "corneroffice.log.1"))
        << "the last run's log is kept";
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    // Status 2 is for a command line that cannot be accepted, unlike the 1 that a broken script
    // gives. In the last case each flag is valid alone, but the two exclude each other.
    for (std::vector<std::string> args : {std::vector<std::string>{"--no-such-flag"},
                                          {"--frames", "-3"},
                                          {"--size", "big"},
                                          {"--headless", "--offscreen"}}) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_FALSE(r.err.empty()) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
    }
    EXPECT_EQ(RunProgram({"--help"}).code, 0);
}

TEST(HeadlessRun, AVisitToTheStoreEndsBackOnTheBeginScreenAndTheProgramExitsCleanly) {
    // The store's templates stay in the resource cache until the program ends; letting them go at
    // exit once touched the layout groups' list after it was gone.
    TempFolder tmp;
    const std::string script = (tmp / "store.txt").string();
    // The close tap comes 0.9 s after the store button is released, to give the panel time to
    // slide in. The run lasts 150 * 0.02 = 3.0 s, 1.7 s beyond the last release.
    std::ofstream(script) << "# the Store button, then the store's close button once it has slid in\n"
                             "at 0.2 down 0.106 0.578\nat 0.3 up\nat 1.2 down 0.921 0.727\nat 1.3 up\n";
    Result r = RunProgram(
        {"--headless", "--frames", "150", "--dt", "0.02", "--prefs", (tmp / "p.db").string(), "--script", script});
    // The status is known only once the process has ended, so it covers the teardown as well,
    // which the report cannot show.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(LastLine(r.out)["views"], nlohmann::json::array({"BeginPanel"}));
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_EQ(r.err.find("rror"), std::string::npos) << r.err;
}
