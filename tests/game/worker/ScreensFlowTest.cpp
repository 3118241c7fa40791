// The game flow through the real view controller: which screen is up when, and what the level,
// the worker and the floating money tell the gaming screen. The screens are test templates whose
// gaming module records the calls.
#include "engine/assets/Resources.h"
#include "engine/ui/UI.h"
#include "game/common/EventCenter.h"
#include "game/core/GameScreens.h"
#include "game/core/HeadlessReport.h"
#include "tests/game/support/LevelWorld.h"
#include "tests/game/support/PlainScreen.h"
#include "tests/game/support/RecordingGamingPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using GameCore::Game::ECharacterState;
using GameCore::Manager::EGameStatus;
using GameCore::Manager::GameScreens;
using GameTest::LevelOptions;
using GameTest::LevelWorld;
using GameTest::PlainScreen;
using GameTest::RecordingGamingPanel;
using Tables = std::vector<std::string>;

namespace {

struct ScreensRun : LevelWorld {
    // The module types are registered and the resource root is set before a test calls Load or
    // Play, because the screens opened from the fixtures need both by then.
    explicit ScreensRun(LevelOptions rOptions = {}) : LevelWorld(rOptions) {
        Engine::Registry::Register<PlainScreen>();
        Engine::Registry::Register<RecordingGamingPanel>();
        Engine::Resources::SetRoot(CO_WORKER_FIXTURES);
    }
    // Gives null when there is no gaming panel or when it is not the recorder, so the tests assert
    // on the result before they read the records.
    RecordingGamingPanel* Panel() const { return dynamic_cast<RecordingGamingPanel*>(Game()->GamingPanel()); }
};

}  // namespace

TEST(ScreensFlow, TheBeginScreenIsUpAtStartAndTheGamingScreenDuringPlay) {
    ScreensRun run;
    run.Load();
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"BeginPanel"});
    run.Game()->GameStart();
    run.world.RunFrames(1);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GamingPanel"});
    ASSERT_NE(run.Panel(), nullptr) << "the gaming screen's module is fetched at start";
    EXPECT_EQ(nlohmann::json::parse(GameCore::HeadlessReport(run.world))["views"], (Tables{"GamingPanel"}));
}

TEST(ScreensFlow, TheFailedScreenOpensTwoSecondsAfterDeathWithEveryOtherViewClosed) {
    ScreensRun run;
    run.Play();
    run.Worker()->fatigueValue = 99.99f;
    run.Press();
    run.world.RunFrames(1);
    ASSERT_EQ(run.Game()->CurStatus(), EGameStatus::Fail);
    // 1.95 s falls short of the two-second wait and the further 0.1 s passes it. Comparing the
    // whole list also shows that the gaming screen is closed once the failed one is up.
    run.world.RunSeconds(1.95f);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GamingPanel"});
    run.world.RunSeconds(0.1f);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GameFailPanel"});
}

TEST(ScreensFlow, TheGamingScreenHearsOfProgressMoneyAndFatigue) {
    ScreensRun run(LevelOptions{.boardsPerFloor = 20});
    run.Play();
    RecordingGamingPanel* panel = run.Panel();
    ASSERT_NE(panel, nullptr);
    // Progress is reported as it stood before the raise: with 20 boards per floor the first call
    // gives 0 and the second 1 / 20 = 0.05.
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.3f);
    run.Level()->MoneyBoardLevelUp();
    ASSERT_EQ(panel->progress.size(), 2u);
    EXPECT_EQ(panel->progress[0], 0.f);
    EXPECT_NEAR(panel->progress[1], 0.05f, 1e-6f);
    run.Worker()->Work();
    EXPECT_EQ(panel->moneyRefreshes, 1) << "one popup, one refresh";
    // Above 70 while working the warning opens; it closes only below 50.
    panel->warningsClosed = 0;
    run.Worker()->fatigueValue = 80.f;
    run.Worker()->ExpressionByFatigue();
    EXPECT_EQ(panel->warningsOpened, 1);
    run.Worker()->Rest();
    run.Worker()->fatigueValue = 60.f;
    run.Worker()->ExpressionByFatigue();
    EXPECT_EQ(panel->warningsClosed, 0);
    run.Worker()->fatigueValue = 49.f;
    run.Worker()->ExpressionByFatigue();
    EXPECT_EQ(panel->warningsClosed, 1);
}

TEST(ScreensFlow, AfterThePromotionTheBeginScreenComesBackOnTheNewFloor) {
    // One board per floor makes a single raise finish the floor. Three seconds later the gaming
    // screen is still up; at five the promotion has ended.
    ScreensRun run(LevelOptions{.boardsPerFloor = 1});
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(3.f);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GamingPanel"});
    run.world.RunSeconds(2.f);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Halftime);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"BeginPanel"});
    EXPECT_EQ(GameCore::Data::GameData::CurFloorIndex(), 1) << "raised before the begin screen opens";
}

TEST(ScreensFlow, TheTopFloorOpensTheCompleteScreenTwoSecondsLater) {
    ScreensRun run(LevelOptions{.boardsPerFloor = 1});
    GameCore::Data::GameData::SetCurFloorIndex(12);
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    // Waits frame by frame for the rise to end and gives up after 30 frames, so a status that
    // never turns fails the assert instead of hanging the run. The two-second wait is then
    // measured from the frame of the change.
    for (int frame = 0; frame < 30 && run.Game()->CurStatus() != EGameStatus::Complete; ++frame) run.world.RunFrames(1);
    ASSERT_EQ(run.Game()->CurStatus(), EGameStatus::Complete) << "when the rise ends at the ceiling";
    run.world.RunSeconds(1.9f);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GamingPanel"});
    run.world.RunSeconds(0.15f);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"GameCompletePanel"});
}

TEST(ScreensFlow, TheReportListsOpenViewsBottomToTop) {
    ScreensRun run;
    run.Load();
    GameScreens::OpenView(GameScreens::GamingPanel);
    EXPECT_EQ(GameScreens::OpenViewTables(), (Tables{"BeginPanel", "GamingPanel"}));
    // Up to here the list could just as well be in opening order. Moving the begin screen to the
    // last sibling shows that it follows the hierarchy.
    run.world.FindObject("BeginPanel")->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(GameScreens::OpenViewTables(), (Tables{"GamingPanel", "BeginPanel"}));
}

TEST(ScreensFlow, TheStoreEventsReachTheSavedStateAndTheBeginScreen) {
    ScreensRun run;
    run.Play();
    // The events go in through the event centre and the results are read from GameData, so the
    // listeners between them are covered. The unlock goes first, so the click finds skin 4 already
    // open.
    EventCenter::Broadcast(GameEventType::UnlockSkinItem, 4);
    EventCenter::Broadcast(GameEventType::SkinItemClick, 4);
    EXPECT_TRUE(GameCore::Data::GameData::IsUnlock(4));
    EXPECT_EQ(GameCore::Data::GameData::CurSelectSkinIndex(), 4);
    EventCenter::Broadcast(GameEventType::OnClosedStorePanel);
    EXPECT_EQ(GameScreens::OpenViewTables(), Tables{"BeginPanel"});
}
