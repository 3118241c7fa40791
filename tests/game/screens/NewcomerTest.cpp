// What a new player meets on the gaming screen with the real templates: the "HOLD TO WORK" hint
// (when it shows, what makes it go) and a held press that keeps working when a button pops up
// under the finger.
#include "ScreenRun.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/IBuffPickup.h"
#include "game/screens/ViewGamingPanel.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using UI::Scripts::ViewPanel::ViewGamingPanel;

namespace {

class StillPickup : public Engine::Behaviour, public UI::Scripts::IBuffPickup {
public:
    GameCore::Game::Buff::EBuffType GetBuffType() const override { return GameCore::Game::Buff::EBuffType::Love; }
    void Launch() override {}
    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }
};

GameCore::Game::Character* Worker() { return GameCore::Game::PlayerController::Instance()->Character(); }

// Starts play the way a player does: a press on the start area, released a little later.
void StartByTap(ScreenRun& rRun) {
    const Engine::Vec2 start = rRun.CentreOf("BeginPanel", "StartPanel");
    rRun.Press(start);
    rRun.world.RunSeconds(0.2f);
    rRun.Release(start);
    rRun.world.RunFrames(2);
}

bool HintShown(ScreenRun& rRun) {
    Engine::SceneObject* hint = rRun.Find("GamingPanel", "HoldHint");
    return hint && hint->IsActiveInHierarchy();
}

const Engine::Vec2 kPlayArea{540, 700};  // canvas units: below the worker, clear of every widget

}  // namespace

TEST(Newcomer, TheStartTapIsNoHoldAndTheHintStaysUntilASecondOfWork) {
    ScreenRun run;
    run.Launch();
    StartByTap(run);
    ASSERT_TRUE(run.IsOpen("GamingPanel"));
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting) << "the start tap must not make the worker work";
    run.world.RunSeconds(2.f);
    EXPECT_TRUE(HintShown(run)) << "the hint waits for the first real hold";

    // Short pokes add up; the hint goes once the worker has worked a second in all.
    run.Press(kPlayArea);
    run.world.RunSeconds(0.5f);
    run.Release(kPlayArea);
    run.world.RunSeconds(1.f);
    EXPECT_TRUE(HintShown(run));
    run.Press(kPlayArea);
    run.world.RunSeconds(0.6f);
    run.Release(kPlayArea);
    run.world.RunSeconds(1.f);
    EXPECT_FALSE(HintShown(run));
}

TEST(Newcomer, TheHintIsForFloorZeroAndComesBackAfterADeathThere) {
    struct Case {
        int floor;
        bool shown;
    };
    for (Case c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.floor);
        ScreenRun run;
        GameData::SetCurFloorIndex(c.floor);
        run.Launch();
        StartByTap(run);
        EXPECT_EQ(HintShown(run), c.shown);
    }
    ScreenRun run;
    run.Launch();
    StartByTap(run);
    run.Press(kPlayArea);
    run.world.RunSeconds(2.f);
    ASSERT_FALSE(HintShown(run));
    Worker()->fatigueValue = 100.5f;
    run.world.RunSeconds(3.f);
    run.Release(kPlayArea);
    ASSERT_TRUE(run.IsOpen("GameFailPanel"));
    GameCore::Manager::GameManager::Instance()->LoadSceneByLevel();
    run.world.RunFrames(3);
    StartByTap(run);
    EXPECT_TRUE(HintShown(run));
}

TEST(Newcomer, AHeldPressKeepsWorkingWhenAButtonPopsUpUnderTheFinger) {
    ScreenRun run;
    run.Launch();
    StartByTap(run);
    ViewGamingPanel* panel = run.Module<ViewGamingPanel>("GamingPanel");
    ASSERT_NE(panel, nullptr);
    run.Press(kPlayArea);
    run.world.RunSeconds(0.3f);
    ASSERT_EQ(Worker()->CurState(), ECharacterState::Working);
    // The buff buttons are moved to the pickup's canvas point: put the shown one right under the finger.
    Engine::SceneObject* buff = run.Find("GamingPanel", "Buff");
    auto* pickup = run.world.CreateObject("Pickup")->AddComponent<StillPickup>();
    panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
    run.world.RunSeconds(0.4f);
    buff->GetComponent<Engine::RectTransform>()->anchoredPosition += kPlayArea - run.ShownBuffButton();
    run.world.RunFrames(1);
    ASSERT_TRUE(Engine::Input::IsPointerOverWidget(Engine::InputModule::kMouseFingerId));
    const float before = Worker()->FatigueValue();
    run.world.RunSeconds(1.f);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Working);
    EXPECT_GT(Worker()->FatigueValue(), before + 5.f) << "the hold stalled under the button";
    run.Release(kPlayArea);
    run.world.RunFrames(2);
    EXPECT_EQ(Worker()->CurState(), ECharacterState::Resting);
    // A press that begins on the button is the button's: it does not work.
    run.Press(kPlayArea);
    run.world.RunSeconds(0.3f);
    EXPECT_NE(Worker()->CurState(), ECharacterState::Working);
    run.Release(kPlayArea);
    run.world.RunFrames(2);
}
