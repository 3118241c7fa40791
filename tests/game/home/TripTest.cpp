// The trips between the work scene and the home through the circular mask, over the real assets:
// the mask's numbers, which callback runs when and how often, at any frame rate, and where the
// player ends up, also when a piece of the way is missing.
#include "engine/prefs/Prefs.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/HeadlessReport.h"
#include "game/core/LevelManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewSwitchMaskPanel.h"
#include "tests/game/home/HomeRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace HomeTest;
using UI::Scripts::ViewPanel::ViewSwitchMaskPanel;
using Tables = std::vector<std::string>;

namespace {

// Filled in by the two callbacks and read after the run, when the mask has closed. The calls are
// counted, so a callback that runs twice shows up.
struct MaskRecord {
    int switches = 0, finishes = 0;
    float diameterAtSwitch = 0, sliderAtSwitch = 0, diameterAtFinish = 0;
    // True only if exactly one switch had run when the finish came; none or two leave it false.
    bool finishAfterSwitch = false;
};

// The names of the open views, taken from the headless report. Tests compare the whole list, so an
// extra screen left open fails as well as a missing one.
Tables Views(const Engine::World& rWorld) {
    return nlohmann::json::parse(GameCore::HeadlessReport(rWorld))["views"].get<Tables>();
}

// The parameter is the frame time in seconds.
class MaskSteps : public ::testing::TestWithParam<float> {};

}  // namespace

TEST_P(MaskSteps, SwitchOnceOnStep27AndFinishOnceOnStep61AtAnyFrameTime) {
    HomeRun run;
    run.Launch();
    MaskRecord rec;
    ViewSwitchMaskPanel* mask = nullptr;
    std::function<void()> onSwitch = [&] {
        ++rec.switches;
        rec.diameterAtSwitch = mask->Diameter();
        rec.sliderAtSwitch =
            run.Find("SwitchMaskPanel", "Mask")->GetComponent<Engine::Image>()->material.GetFloat("_Slider");
    };
    std::function<void()> onFinish = [&] {
        ++rec.finishes;
        rec.diameterAtFinish = mask->Diameter();
        rec.finishAfterSwitch = rec.switches == 1;
    };
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther(UI::Scripts::UIPanel::SwitchMaskPanel, true,
                                                              {LanternView::LV_ViewData("Data", onSwitch, onFinish)});
    mask = run.Module<ViewSwitchMaskPanel>("SwitchMaskPanel");
    ASSERT_NE(mask, nullptr);
    run.world.RunFrames(25, 0.02f);
    EXPECT_EQ(rec.switches, 0) << "not before the 27th step";
    EXPECT_GT(mask->Diameter(), 0.f);
    run.world.RunSeconds(1.f, GetParam());
    EXPECT_EQ(rec.switches, 1);
    EXPECT_EQ(rec.diameterAtSwitch, -20.f);
    EXPECT_EQ(rec.sliderAtSwitch, -20.f) << "the material gets the turning step's diameter";
    EXPECT_EQ(rec.finishes, 1) << "two steps in one frame must not finish twice";
    EXPECT_TRUE(rec.finishAfterSwitch);
    EXPECT_EQ(rec.diameterAtFinish, 2020.f) << "the 61st step";
    EXPECT_FALSE(run.IsOpen("SwitchMaskPanel")) << "the mask closes itself";
}

INSTANTIATE_TEST_SUITE_P(Home, MaskSteps, ::testing::Values(0.02f, 0.05f, 0.1f));

TEST(HomeTrip, WorkToHomeToWorkEndsOnTheBeginScreenOfTheStoredFloor) {
    HomeRun run;
    // Stored before the launch, so the floor and the money have to last through both scene
    // changes.
    GameData::SetCurFloorIndex(3);
    GameData::SetPlayerMoney(1234);
    run.Launch();
    run.Tap(run.CentreOf("BeginPanel", "GoHomeBtn"));
    EXPECT_EQ(Views(run.world), Tables{"SwitchMaskPanel"}) << "the mask closes over the begin screen";
    // The waits add up to 0.5, 0.7 and 1.5 s: before the switch at about 0.54 s, between switch
    // and finish, and after the finish at about 1.22 s.
    run.world.RunSeconds(0.5f);
    EXPECT_EQ(run.world.ActiveSceneName(), "1") << "still closing";
    run.world.RunSeconds(0.2f);
    EXPECT_EQ(run.world.ActiveSceneName(), "Home") << "loaded under the cover";
    EXPECT_EQ(Views(run.world), Tables{"SwitchMaskPanel"});
    run.world.RunSeconds(0.8f);
    EXPECT_EQ(Views(run.world), Tables{"HomePanel"});
    EXPECT_EQ(ScreenTest::TextAt(run, "HomePanel", "Money/Amount"), "1234");
    EXPECT_FALSE(run.Find("HomePanel", "LaunchProgressBar")->IsActiveSelf()) << "the bar waits for a spot";

    run.Tap(run.CentreOf("HomePanel", "GoWorkBtn"));
    EXPECT_EQ(Views(run.world), Tables{"SwitchMaskPanel"});
    run.world.RunSeconds(1.5f);
    EXPECT_EQ(run.world.ActiveSceneName(), "1");
    EXPECT_EQ(Views(run.world), Tables{"BeginPanel"});
    auto report = nlohmann::json::parse(GameCore::HeadlessReport(run.world));
    EXPECT_EQ(report["floor"], 3);
    EXPECT_EQ(report["money"], 1234);
    auto* level = GameCore::Manager::LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    // The report gives only the floor's number; this checks that a floor object exists in the
    // reloaded scene.
    ASSERT_NE(level->GetFloorManager()->CurFloor(), nullptr);
}

TEST(HomeTrip, TheMaskTakesThePointerSoNothingIsPressedMidSwitch) {
    HomeRun run;
    run.Launch();
    run.Tap(run.CentreOf("BeginPanel", "GoHomeBtn"));
    // Well before the switch, so the work scene is still loaded under the mask.
    run.world.RunSeconds(0.2f);
    // A press where the start area was: the mask takes it, so play does not start.
    run.Tap({540, 960});
    EXPECT_EQ(GameCore::Manager::GameManager::Instance()->CurStatus(), GameCore::Manager::EGameStatus::None);
    run.world.RunSeconds(1.5f);
    // The press must not disturb the trip either: it still ends at home.
    EXPECT_EQ(Views(run.world), Tables{"HomePanel"});
}

namespace {

// A press on rButton of the screen rPanel over scene rScene, with a piece of the way gone: the
// player stays there, on that screen alone, after one error line.
void ExpectTheTripStaysPut(HomeRun& rRun, const char* rPanel, const char* rButton, const char* rScene,
                           const char* rMissing) {
    // Drops what was logged on the way here, so the count below covers this trip alone.
    rRun.log.Clear();
    rRun.Tap(rRun.CentreOf(rPanel, rButton));
    // Longer than a whole switch, so a trip that started anyway would have ended elsewhere by now.
    rRun.world.RunSeconds(2.f);
    EXPECT_EQ(rRun.world.ActiveSceneName(), rScene) << rMissing;
    EXPECT_EQ(Views(rRun.world), Tables{rPanel}) << rMissing;
    EXPECT_EQ(rRun.log.CountErrors(), 1u) << rMissing;
}

}  // namespace

TEST(HomeTrip, AMissingPieceOfTheWayHomeKeepsThePlayerOnTheBeginScreen) {
    for (const char* missing : {"Scenes/Home.json", "UIPrefabs/HomePanel.json", "UIPrefabs/SwitchMaskPanel.json"}) {
        // Each missing file gets its own folder and game. The folder is declared first, so it is
        // destroyed after the game that reads from it.
        TestSupport::TempFolder dir;
        HomeRun run;
        // Set before the launch, so the game runs from the copy that lacks the file.
        Engine::Resources::SetRoot(ScreenTest::CopyOfGameAssets(dir, {missing}));
        run.Launch();
        ExpectTheTripStaysPut(run, "BeginPanel", "GoHomeBtn", "1", missing);
    }
}

// A home scene that is there but broken, or broken by a template it refers to, is no home either:
// the line names the broken file, and the player never sees the home screen over an empty world.
TEST(HomeTrip, ABrokenHomeKeepsThePlayerOnTheBeginScreen) {
    for (const char* broken : {"Scenes/Home.json", "Prefabs/Home/Banknote.json"}) {
        TestSupport::TempFolder dir;
        HomeRun run;
        const std::filesystem::path assets = ScreenTest::CopyOfGameAssets(dir);
        const std::filesystem::path file = assets / broken;
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        Engine::Resources::SetRoot(assets);
        run.Launch();
        ExpectTheTripStaysPut(run, "BeginPanel", "GoHomeBtn", "1", broken);
        EXPECT_TRUE(run.log.Contains(std::string(broken) + " is damaged")) << broken;
    }
}

TEST(HomeTrip, AMissingPieceOfTheWayToWorkKeepsThePlayerAtHome) {
    for (const char* missing : {"Scenes/1.json", "UIPrefabs/BeginPanel.json"}) {
        TestSupport::TempFolder dir;
        HomeRun run;
        // A complete copy, because the way home itself passes through scene "1" and the begin
        // screen.
        const std::filesystem::path assets = ScreenTest::CopyOfGameAssets(dir);
        Engine::Resources::SetRoot(assets);
        run.EnterHome();
        // Removed only after the arrival, so the file was there for the launch and is gone for the
        // trip back.
        std::filesystem::remove(assets / missing);
        ExpectTheTripStaysPut(run, "HomePanel", "GoWorkBtn", "Home", missing);
    }
}
