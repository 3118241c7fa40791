// A damaged install never leaves a stuck game: each file the game cannot run without, broken in
// turn in a copy of the assets, ends the run with one plain message and exit status 1.
#include "tests/app/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using TestSupport::TempFolder;
namespace fs = std::filesystem;

namespace {

const char* const kRequired[] = {
    "Scenes/Launch.json",           "Scenes/1.json",
    "UIPrefabs/BeginPanel.json",    "UIPrefabs/GamingPanel.json",
    "UIPrefabs/GameFailPanel.json", "UIPrefabs/GameCompletePanel.json",
    "Excel/AbilityData.json",       "Excel/ProfessionLevelData.json",
};

std::string Message(const std::string& rFile) {
    return "The game's files are damaged: " + rFile + ". Please reinstall.";
}

}  // namespace

// One copy of the assets serves the whole loop: each round breaks a single file and puts it back,
// so a failure can only come from the file named in the trace.
TEST(DamagedInstall, EachRequiredFileBrokenEndsTheRunWithItsMessageAndStatusOne) {
    TempFolder tmp;
    const fs::path assets = tmp / "assets";
    fs::copy(CO_GAME_ASSETS, assets, fs::copy_options::recursive);
    const std::string prefs = (tmp / "p.db").string();
    // The intact copy plays.
    Result intact = RunProgram({"--headless", "--frames", "3", "--assets", assets.string(), "--prefs", prefs});
    // Without a working baseline, status 1 in the loop could come from a bad copy rather than the
    // broken file.
    ASSERT_EQ(intact.code, 0) << intact.err;

    for (const char* file : kRequired) {
        SCOPED_TRACE(file);
        const fs::path path = assets / file;
        ASSERT_TRUE(fs::exists(path));
        const fs::path kept = tmp / "kept.json";
        fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        // The stream is a temporary, closed at the end of this statement, so the cut text is
        // written out before the program starts.
        std::ofstream(path, std::ios::trunc) << R"({"$type": "Template", "name": )";  // cut short
        Result r = RunProgram({"--headless", "--frames", "3", "--assets", assets.string(), "--prefs", prefs});
        // These checks do not return on failure, so the file is still restored and the next round
        // starts from intact assets.
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(Message(file)), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("\"frames\""), std::string::npos) << "no game ran";
        fs::copy_file(kept, path, fs::copy_options::overwrite_existing);
    }
}

// A file that a required one refers to (a floor, an animation, the money board, an effect) is the
// one named, on the screen and in the last line, not the scene that refers to it.
TEST(DamagedInstall, TheMessageNamesTheBrokenFileNotTheSceneThatRefersToIt) {
    TempFolder tmp;
    const fs::path assets = tmp / "assets";
    fs::copy(CO_GAME_ASSETS, assets, fs::copy_options::recursive);
    const std::string prefs = (tmp / "p.db").string();
    for (const char* file : {"Prefabs/Floors/Floor05.json", "Anim/WorkerTyping.json", "Prefabs/MoneyBoard.json",
                             "Prefabs/Effects/HappyEmojiEffect.json"}) {
        SCOPED_TRACE(file);
        const fs::path path = assets / file;
        ASSERT_TRUE(fs::exists(path));
        const fs::path kept = tmp / "kept.json";
        fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        std::ofstream(path, std::ios::trunc) << R"({"$type": )";
        Result r = RunProgram({"--headless", "--frames", "3", "--assets", assets.string(), "--prefs", prefs});
        EXPECT_EQ(r.code, 1);
        std::string last = r.err.substr(0, r.err.size() - 1);
        last = last.substr(last.rfind('\n') + 1);
        EXPECT_EQ(last, "[error] corneroffice: " + Message(file)) << r.err;
        fs::copy_file(kept, path, fs::copy_options::overwrite_existing);
    }
}

TEST(DamagedInstall, OffscreenTheErrorScreenIsDrawnAndTheRunEndsWithStatusOne) {
    TempFolder tmp;
    const fs::path assets = tmp / "assets";
    fs::copy(CO_GAME_ASSETS, assets, fs::copy_options::recursive);
    std::ofstream(assets / "UIPrefabs/GameFailPanel.json", std::ios::trunc) << "[";
    const fs::path picture = tmp / "damaged.png";
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the GL driver's leftovers, as in the other offscreen tests
    Result r = RunProgram({"--offscreen", "--frames", "3", "--assets", assets.string(), "--prefs",
                           (tmp / "p.db").string(), "--screenshot", picture.string()});
    unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find(Message("UIPrefabs/GameFailPanel.json")), std::string::npos) << r.err;
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 0u) << "the error screen was drawn";
    if (const char* keep = std::getenv("CO_TEST_PICTURES"))
        fs::copy_file(picture, fs::path(keep) / "damaged-install.png", fs::copy_options::overwrite_existing);
}

// A damaged file that the game can do without is named at start-up in one line that says what the
// game plays on without, and the game plays on; the line comes whether or not the run ever
// reaches the feature.
TEST(DamagedInstall, EachOptionalFileBrokenIsNamedOnceWithWhatThePlayGoesOnWithout) {
    struct Case {
        const char* file;
        const char* without;
    };
    const Case cases[] = {
        {"UIPrefabs/StorePanel.json", "the store"},
        {"UIPrefabs/ShopPoint.json", "the store"},
        {"Data/SkinData.json", "the store and the skins"},
        {"Scenes/Home.json", "the home"},
        {"Anim/Clips/FigureWalk.json", "the home"},
        {"UIPrefabs/PrizePanel.json", "the prize"},
        {"UIPrefabs/CoinRewardEffect.json", "the coins' flight"},
        {"Prefabs/Coffee.json", "the coffee"},
        {"Prefabs/Rest.json", "the Rest pickup"},
        {"Anim/Clips/BuffBob.json", "the Briefcase pickup, the Encourage pickup, the Love pickup"},
        {"Skins/Skin07.png", "the skin '"},
        {"Icon.png", "the window's icon"},
    };
    TempFolder tmp;
    const fs::path assets = tmp / "assets";
    fs::copy(CO_GAME_ASSETS, assets, fs::copy_options::recursive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = assets / c.file;
        ASSERT_TRUE(fs::exists(path));
        const fs::path kept = tmp / "kept";
        fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        fs::resize_file(path, fs::file_size(path) / 2);
        // A second of frames: what start-up leaves for the frames is checked by then.
        Result r = RunProgram({"--headless", "--frames", "60", "--assets", assets.string(), "--prefs",
                               (tmp / (std::string("p") + std::to_string(&c - cases) + ".db")).string()});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("\"frames\":60"), std::string::npos) << "the game played on";
        std::vector<std::string> naming;
        for (size_t at = 0, end; at < r.err.size(); at = end + 1) {
            end = r.err.find('\n', at);
            if (end == std::string::npos) end = r.err.size();
            if (std::string line = r.err.substr(at, end - at); line.find(c.file) != std::string::npos)
                naming.push_back(line);
        }
        ASSERT_EQ(naming.size(), 1u) << r.err;
        EXPECT_NE(naming[0].find(std::string("; the game plays on without ") + c.without), std::string::npos)
            << naming[0];
        fs::copy_file(kept, path, fs::copy_options::overwrite_existing);
    }
}
