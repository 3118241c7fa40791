// A screen whose template is damaged while the game runs never leaves the player with no screen:
// the begin screen of the stored floor comes back, the level scene loaded again.
#include "ScreenRun.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Manager::EGameStatus;
using GameCore::Manager::GameManager;
namespace fs = std::filesystem;

// Both end screens are tried in turn, each with its own folder and run, so neither case sees the
// other's damage. The file is broken once the gaming screen is already open, so the launch and the
// start of the game read good templates.
TEST(ScreenFallback, AScreenDamagedInPlayBringsBackTheBeginScreenOfTheStoredFloor) {
    struct Case {
        const char* table;
        std::function<void(GameManager&)> reach;  // what opens it
    };
    const Case cases[] = {
        {"GameFailPanel", [](GameManager& gm) { gm.GameFail(); }},
        {"GameCompletePanel", [](GameManager& gm) { gm.GameComplete(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TestSupport::TempFolder tmp;
        CopyOfGameAssets(tmp);
        ScreenRun run;
        // Must follow the making of run, whose constructor points the root at the real assets, and
        // come before Launch, so that the game reads the copy.
        Engine::Resources::SetRoot(tmp / "assets");
        GameData::SetCurFloorIndex(4);
        run.Launch();
        GameManager* gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->GameStart();
        run.world.RunFrames(2);
        ASSERT_TRUE(run.IsOpen("GamingPanel"));
        // The stream is a temporary, closed at the end of this statement, so the file already
        // holds just an unclosed brace when the screen is asked for.
        std::ofstream(tmp / "assets" / "UIPrefabs" / (std::string(c.table) + ".json"), std::ios::trunc) << "{";
        c.reach(*gm);
        run.world.RunSeconds(2.5f);
        EXPECT_TRUE(run.IsOpen("BeginPanel")) << "a screen to go on from";
        EXPECT_FALSE(run.IsOpen("GamingPanel"));
        // The scene was "1" before the failure too, so the name alone shows no reload; the status
        // going back to None does.
        EXPECT_EQ(run.world.ActiveSceneName(), "1");
        EXPECT_EQ(GameManager::Instance()->CurStatus(), EGameStatus::None) << "a fresh start on the same floor";
        EXPECT_EQ(GameData::CurFloorIndex(), 4);
    }
}

TEST(ScreenFallback, ADamagedGamingScreenStartsNothing) {
    TestSupport::TempFolder tmp;
    CopyOfGameAssets(tmp);
    ScreenRun run;
    Engine::Resources::SetRoot(tmp / "assets");
    run.Launch();
    std::ofstream(tmp / "assets" / "UIPrefabs" / "GamingPanel.json", std::ios::trunc) << "{";
    // Drops what the launch may have cached, so that GameStart meets the damaged file.
    Engine::Resources::Clear();
    GameManager::Instance()->GameStart();
    run.world.RunFrames(2);
    EXPECT_TRUE(run.IsOpen("BeginPanel"));
    EXPECT_NE(GameManager::Instance()->CurStatus(), EGameStatus::Gaming);
}
