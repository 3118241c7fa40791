// The gaming screen on the real template: profession label rounding, the warning flash and its
// re-arm, the buff buttons and the money buffs' reward after the coins land, the debug shortcuts.
#include "ScreenRun.h"
#include "engine/render/Camera.h"
#include "game/core/Desk.h"
#include "game/core/Floor.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/DebugOnly.h"
#include "game/screens/IBuffPickup.h"
#include "game/screens/MoneyRewardEffect.h"
#include "game/screens/MoneyText.h"
#include "game/screens/ViewGamingPanel.h"
#include "game/screens/WidgetPlace.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <limits>

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Game::Buff::EBuffType;
using UI::Scripts::ViewPanel::ViewGamingPanel;

namespace {

// A pickup of a chosen kind that counts its launches.
class CountingPickup : public Engine::Behaviour, public UI::Scripts::IBuffPickup {
public:
    // The default matters: the test of a balance near the limit leaves the kind unset and counts
    // on getting a money buff.
    EBuffType type = EBuffType::Money;
    // Tells a press that reached the pickup from one that did not, and one launch from two.
    int launches = 0;
    EBuffType GetBuffType() const override { return type; }
    void Launch() override { ++launches; }
    template <class V>
    static void Describe(V& v) {
        // Passes on the base's fields alone. The kind and the count are not described, so a test
        // sets the kind by hand after AddComponent.
        Behaviour::Describe(v);
    }
};

// Starts play by calling GameStart directly instead of tapping the begin screen, then lets two
// frames pass before looking the panel up. The result can be null, so tests that use the panel
// assert on it first.
ViewGamingPanel* StartPlay(ScreenRun& rRun) {
    rRun.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
    return rRun.Module<ViewGamingPanel>("GamingPanel");
}

// The flash is a change of the image's alpha, so this one number tells its phase: 0 at rest, about
// 0.8 at the peak of a pulse.
float WarningAlpha(ScreenRun& rRun) {
    return rRun.Find("GamingPanel", "Warning")->GetComponent<Engine::Image>()->color.a;
}

}  // namespace

TEST(GamingPanel, TheCoffeeBubbleStandsWhereItsPointIsOnScreenAtEveryDisplay) {
    // A world with no renderer, as the tests and the balance simulator run, and a tall phone.
    for (Engine::Display display : {Engine::Display{}, Engine::Display::Whole(1080, 2340)}) {
        ScreenRun run;
        // The display is set before StartPlay, so the screens open on the size under test.
        run.world.SetDisplay(display);
        ViewGamingPanel* panel = StartPlay(run);
        ASSERT_NE(panel, nullptr);
        Engine::Camera* camera = Engine::Camera::Main(&run.world);
        ASSERT_NE(camera, nullptr);
        // Six units ahead keeps the point in front of the camera, where a projection has a
        // meaning. The sideways and upward shift keeps it off the centre, where a wrong scale
        // would go unnoticed.
        const Engine::Vec3 cup = camera->GetTransform()->GetPosition() + camera->GetTransform()->Forward() * 6.f +
                                 Engine::Vec3(0.4f, 0.3f, 0);
        // The bubble takes a new place only when it goes from hidden to shown, so it is closed
        // first. Otherwise a bubble already open would keep its old point.
        panel->CloseCoffeeUI();
        panel->RefreshCoffeeUI(cup, 0.5f);
        // Where the point is on screen, as a share of the screen, laid over the canvas.
        const Engine::Vec3 px = camera->WorldToScreenPoint(cup);
        // Pixels and canvas units differ in scale, so the point is compared through its share of
        // the screen. On the 1080 pixel wide phone a point at pixel 540 has share 0.5 and belongs
        // in the middle of the canvas, however many units wide that is.
        const Engine::Vec2 share{px.x / float(display.width), px.y / float(display.height)};
        const Engine::Vec2 want = share * display.CanvasSize();
        auto* coffee = run.Find("GamingPanel", "Coffee")->GetComponent<Engine::RectTransform>();
        const Engine::Vec2 at = UI::Scripts::WidgetPlace::GetPoint(coffee);
        EXPECT_NEAR(at.x, want.x, 1.f) << display.width << "x" << display.height;
        EXPECT_NEAR(at.y, want.y, 1.f) << display.width << "x" << display.height;
    }
}

TEST(GamingPanel, ProfessionLabelRoundsDown) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    struct Case {
        float value;
        const char* label;
    };
    // (53 x 0.01 is how the level manager passes 53 %: times 100 in single precision, 52.999996.)
    for (Case c :
         {Case{0.f, "0%"}, Case{0.5f, "50%"}, Case{53 * 0.01f, "53%"}, Case{0.999f, "99%"}, Case{1.f, "100%"}}) {
        // The cases hold the label from both sides. Cutting 52.999996 would read 52%, and rounding
        // to the nearest would turn 0.999 into 100% before the floor is done.
        panel->RefreshProfessionLevelUI(c.value);
        EXPECT_EQ(TextAt(run, "GamingPanel", "Profession/Num"), c.label) << c.value;
        // The bar takes the value unrounded: 0.999 fills 0.999 of it while the label reads 99%.
        EXPECT_FLOAT_EQ(run.Find("GamingPanel", "Profession/Slider")->GetComponent<Engine::Image>()->GetFillAmount(),
                        c.value);
    }
}

// The desk's label and the profession bar say the same number after every board of a whole
// floor, as play lays them, and a finished floor reads 100% on both.
TEST(GamingPanel, TheBarAndTheDeskLabelAgreeOverAWholeFloor) {
    ScreenRun run;
    StartPlay(run);
    auto* level = GameCore::Manager::LevelManager::Instance();
    GameCore::Game::Floor* floor = level->GetFloorManager()->CurFloor();
    ASSERT_NE(floor, nullptr);
    // In spite of its name, this label shows the floor's progress in percent, as the last checks
    // of the test expect.
    Engine::TextMesh* deskLabel = floor->desk->moneyAmountText.Get();
    ASSERT_NE(deskLabel, nullptr);
    auto* worker = GameCore::Game::PlayerController::Instance()->Character();
    int disagreements = 0, boards = 0;
    // The worker's change to Promoting marks the floor as finished. The cap of 2000 boards keeps a
    // floor that does not finish from looping forever, and the assertion after the loop then
    // reports it.
    for (; boards < 2000 && worker->CurState() != GameCore::Game::ECharacterState::Promoting; ++boards) {
        level->MoneyBoardLevelUp();
        run.world.RunFrames(1);
        // The counter goes up only when the texts differ, because && skips its right side
        // otherwise. Its old value is 0 just once, so three disagreements print one detailed
        // failure and still count as 3 in the total below.
        if (deskLabel->text != TextAt(run, "GamingPanel", "Profession/Num") && disagreements++ == 0)
            ADD_FAILURE() << "after board " << boards + 1 << " the desk says " << deskLabel->text << ", the bar "
                          << TextAt(run, "GamingPanel", "Profession/Num");
    }
    ASSERT_EQ(worker->CurState(), GameCore::Game::ECharacterState::Promoting) << "the floor was not finished";
    EXPECT_EQ(disagreements, 0) << "of " << boards << " boards";
    EXPECT_EQ(deskLabel->text, "100%");
    EXPECT_EQ(TextAt(run, "GamingPanel", "Profession/Num"), "100%");
}

TEST(GamingPanel, MoneyLabelFollowsTheStore) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    GameData::SetPlayerMoney(4321);
    // The label is refreshed by hand after the store is written. 4321 is short enough to be shown
    // in full.
    panel->RefreshMoneyUI();
    EXPECT_EQ(TextAt(run, "GamingPanel", "Money/Amount"), "4321");
}

TEST(GamingPanel, WarningFlashesOnceUntilClosed) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    // The resting worker closes the warning at every fatigue update; this test drives it alone.
    GameCore::Game::PlayerController::Instance()->GetObject()->SetActive(false);
    EXPECT_FLOAT_EQ(WarningAlpha(run), 0.f);
    panel->OpenWarning();
    run.world.RunSeconds(0.3f);
    panel->OpenWarning();  // a second call while flashing starts nothing new
    run.world.RunSeconds(0.3f);
    // Ten half-pulses in 6 s make 0.6 s for one, so 0.3 + 0.3 s is the first peak. Had the second
    // call restarted the flash, it would be only halfway through its rise here.
    EXPECT_NEAR(WarningAlpha(run), 0.8f, 0.05f);
    run.world.RunSeconds(0.6f);
    // A further 0.6 s is the second half-pulse, back down to nothing at 1.2 s.
    EXPECT_NEAR(WarningAlpha(run), 0.f, 0.05f);
    // Ten half-pulses: over after 6 s, back at the start colour, and still not re-armed.
    run.world.RunSeconds(5.0f);
    // 0.3 + 0.3 + 0.6 + 5.0 makes 6.2 s, just past the end of the last half-pulse.
    EXPECT_FLOAT_EQ(WarningAlpha(run), 0.f);
    panel->OpenWarning();
    run.world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(WarningAlpha(run), 0.f);
    // The warning still counts as open although its flash is over, and the call above started no
    // new one.
    EXPECT_TRUE(panel->IsWarning());
    // Rest below 50 re-arms it.
    panel->CloseWarning();
    panel->OpenWarning();
    run.world.RunSeconds(0.3f);
    EXPECT_GT(WarningAlpha(run), 0.2f);
    panel->CloseWarning();
    // Closing in mid-flash clears the alpha at once, with no frame in between. The check 0.3 s
    // later shows that no tween is left running to bring it back.
    EXPECT_FLOAT_EQ(WarningAlpha(run), 0.f);
    run.world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(WarningAlpha(run), 0.f);
}

TEST(GamingPanel, WarningTakesNoPointerInput) {
    ScreenRun run;
    StartPlay(run);
    // A press that begins on a widget does not make the worker work, so an image that took pointer
    // input would block play wherever it lies.
    EXPECT_FALSE(run.Find("GamingPanel", "Warning")->GetComponent<Engine::Image>()->raycastTarget);
    EXPECT_FALSE(Engine::Input::IsPointerOverWidget(Engine::InputModule::kMouseFingerId));
}

TEST(GamingPanel, ShowBuffGrowsTheButtonOfItsKind) {
    struct Case {
        EBuffType type;
        // Index of the kind's button among the six children of Buff. The template's child order is
        // part of the contract: reordering the children would show the wrong button.
        int child;
    };
    for (Case c : {Case{EBuffType::Briefcase, 0}, Case{EBuffType::Warm, 5}, Case{EBuffType::Money, 3}}) {
        ScreenRun run;
        ViewGamingPanel* panel = StartPlay(run);
        ASSERT_NE(panel, nullptr);
        auto* pickup = run.world.CreateObject("Pickup")->AddComponent<CountingPickup>();
        pickup->type = c.type;
        panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
        // The button is half grown at 0.15 s, so growing takes about 0.3 s and 0.4 s is past its
        // end, where the scale is exactly 1.
        run.world.RunSeconds(0.4f);
        Engine::Transform* buff = run.Find("GamingPanel", "Buff")->GetTransform();
        // A button that is not shown has scale 0, so the five others are checked by scale and not
        // by their active flag.
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(buff->GetChild(i)->GetLocalScale().x, i == c.child ? 1.f : 0.f) << "button " << i;
        panel->CloseBuffBtn();
        // No frame runs after the close, so the buttons must drop to 0 within the call itself.
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(buff->GetChild(i)->GetLocalScale().x, 0.f);
    }
}

TEST(GamingPanel, ABuffButtonPressedWhileItGrowsStaysClosedAndLaunchesOnce) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    GameData::SetPlayerMoney(0);
    auto* pickup = run.world.CreateObject("Pickup")->AddComponent<CountingPickup>();
    pickup->type = EBuffType::Briefcase;
    panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
    run.world.RunSeconds(0.15f);  // half grown
    // The point is kept for the second tap, since by then no button is shown whose place could be
    // asked for.
    const Engine::Vec2 at = run.ShownBuffButton();
    run.Tap(at);
    EXPECT_EQ(pickup->launches, 1);
    // Long enough for a grow tween that had survived the close to bring the button back to full
    // size.
    run.world.RunSeconds(0.5f);
    Engine::Transform* button = run.Find("GamingPanel", "Buff")->GetTransform()->GetChild(0);
    EXPECT_FLOAT_EQ(button->GetLocalScale().x, 0.f) << "the grow tween ended with the close";
    run.Tap(at);
    run.world.RunSeconds(3.f);
    EXPECT_EQ(pickup->launches, 1);
    // Paid once; the second tap, on no button, may have made the worker earn a popup or two.
    EXPECT_GE(GameData::PlayerMoney(), ViewGamingPanel::BuffReward(0));
    // A money buff pays 500 on floor 0, so the balance must lie from 500 to 999. Less means that
    // the reward did not come, and 1000 or more that it came twice.
    EXPECT_LT(GameData::PlayerMoney(), 2 * ViewGamingPanel::BuffReward(0));
}

TEST(GamingPanel, BuffButtonsActOnlyDuringPlay) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    auto* pickup = run.world.CreateObject("Pickup")->AddComponent<CountingPickup>();
    pickup->type = EBuffType::Money;
    panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
    run.world.RunSeconds(0.4f);
    // The status changes while the button is already on screen, so the press itself has to check
    // it; not showing buttons after a death would not be enough.
    GameCore::Manager::GameManager::Instance()->SetCurStatus(GameCore::Manager::EGameStatus::Fail);
    run.Tap(run.ShownBuffButton());
    EXPECT_EQ(pickup->launches, 0) << "a press over a dead worker launches nothing";
    panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
    run.world.RunSeconds(0.4f);
    Engine::Transform* buff = run.Find("GamingPanel", "Buff")->GetTransform();
    // Zero on all six means both that the button from before is gone and that the second ShowBuff
    // grew none.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(buff->GetChild(i)->GetLocalScale().x, 0.f) << "button " << i;
}

TEST(GamingPanel, MoneyBuffsPayByFloorWhenTheCoinsLand) {
    struct Case {
        EBuffType type;
        int floor;
        // What the kind pays on that floor: still 500 on floor 2, 1000 on floor 3 and 1500 on
        // floor 7. Love and Rest launch their pickup but add no money.
        int reward;
    };
    const Case cases[] = {
        {EBuffType::Money, 0, 500},      {EBuffType::Briefcase, 2, 500}, {EBuffType::Money, 3, 1000},
        {EBuffType::Briefcase, 7, 1500}, {EBuffType::Love, 3, 0},        {EBuffType::Rest, 7, 0},
    };
    for (const Case& c : cases) {
        // Packs kind and floor into one number for the failure message: a kind of value 3 on floor
        // 7 reads 307.
        SCOPED_TRACE(int(c.type) * 100 + c.floor);
        ScreenRun run;
        ViewGamingPanel* panel = StartPlay(run);
        ASSERT_NE(panel, nullptr);
        // The reward follows the stored floor index, so it can be set after play has started.
        GameData::SetCurFloorIndex(c.floor);
        GameData::SetPlayerMoney(100);
        auto* pickup = run.world.CreateObject("Pickup")->AddComponent<CountingPickup>();
        pickup->type = c.type;
        panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
        run.world.RunSeconds(0.4f);
        run.Tap(run.ShownBuffButton());
        EXPECT_EQ(pickup->launches, 1);
        EXPECT_EQ(GameData::PlayerMoney(), 100);  // nothing at the press
        // The coins land within this time. The label checked below must follow by itself, as the
        // test does not refresh it.
        run.world.RunSeconds(1.5f);
        EXPECT_EQ(GameData::PlayerMoney(), 100 + c.reward);
        if (c.reward) {
            EXPECT_EQ(TextAt(run, "GamingPanel", "Money/Amount"), std::to_string(100 + c.reward));
        }
        run.world.RunSeconds(1.5f);
        EXPECT_EQ(GameData::PlayerMoney(), 100 + c.reward);  // once
    }
}

TEST(GamingPanel, ABuffRewardOnABalanceNearTheLimitStopsAtTheLargestValue) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    // Leaves room for 100 while the reward is 500, so a plain int addition would overflow. The sum
    // has to stop at the largest int.
    GameData::SetPlayerMoney(std::numeric_limits<int>::max() - 100);
    auto* pickup = run.world.CreateObject("Pickup")->AddComponent<CountingPickup>();
    panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
    run.world.RunSeconds(0.4f);
    run.Tap(run.ShownBuffButton());
    run.world.RunSeconds(2.f);
    EXPECT_EQ(GameData::PlayerMoney(), std::numeric_limits<int>::max());
    EXPECT_EQ(TextAt(run, "GamingPanel", "Money/Amount"),
              UI::Scripts::MoneyText::Short(std::numeric_limits<int>::max()));
}

TEST(GamingPanel, ShortcutsOnlyInDebugRuns) {
    for (bool debug : {false, true}) {
        // The mode is static and outlives a run, so it is set before the screens are built and put
        // back to false after the loop.
        UI::Scripts::DebugOnly::SetDebugMode(debug);
        ScreenRun run;
        StartPlay(run);
        for (const char* path : {"CompleteBtn", "FailBtn", "RestartBtn"})
            EXPECT_EQ(run.Find("GamingPanel", path)->IsActiveSelf(), debug) << path;
    }
    UI::Scripts::DebugOnly::SetDebugMode(false);
}

// WIN finishes the floor as its last board would: the complete screen, which says the tower is
// climbed, comes only at the tower's top; below it the worker is promoted to the next floor.
TEST(GamingPanel, TheWinShortcutFinishesTheFloorItIsOn) {
    struct Case {
        int floorIndex;
        const char* screenAfter;
        // The floor index stored afterwards: 2 moves on to 3, while 12, the top, starts over at 0.
        int floorAfter;
    };
    for (Case c : {Case{2, "BeginPanel", 3}, Case{12, "GameCompletePanel", 0}}) {
        SCOPED_TRACE(c.floorIndex);
        UI::Scripts::DebugOnly::SetDebugMode(true);
        ScreenRun run;
        // Set after the run has its fresh store and before the launch, so that play opens on this
        // floor.
        GameData::SetCurFloorIndex(c.floorIndex);
        StartPlay(run);
        const int level = GameData::CurGameLevel();
        run.Tap(run.CentreOf("GamingPanel", "CompleteBtn"));
        run.world.RunFrames(1);
        EXPECT_FALSE(run.IsOpen("GameCompletePanel")) << "not at once, and not as a climb below the top";
        // Gives the promotion, or the climb's end at the top, time to play out before the next
        // screen is checked.
        run.world.RunSeconds(8.f);
        EXPECT_TRUE(run.IsOpen(c.screenAfter));
        EXPECT_FALSE(c.floorIndex < 12 && run.IsOpen("GameCompletePanel"));
        EXPECT_EQ(GameData::CurFloorIndex(), c.floorAfter);
        EXPECT_EQ(GameData::CurGameLevel(), level + (c.floorIndex == 12 ? 1 : 0)) << "only a climbed tower counts";
        UI::Scripts::DebugOnly::SetDebugMode(false);
    }
}

TEST(GamingPanel, CoffeeBubbleStaysWhereItFirstShowed) {
    ScreenRun run;
    ViewGamingPanel* panel = StartPlay(run);
    ASSERT_NE(panel, nullptr);
    Engine::SceneObject* coffee = run.Find("GamingPanel", "Coffee");
    ASSERT_FALSE(coffee->IsActiveSelf());
    auto* rect = coffee->GetComponent<Engine::RectTransform>();
    auto* fill = coffee->Find("Slider")->GetComponent<Engine::Image>();
    panel->RefreshCoffeeUI(Engine::Vec3(0, 1.5f, 0), 1.f);
    ASSERT_TRUE(coffee->IsActiveSelf());
    const Engine::Vec2 shown = rect->anchoredPosition;
    // Another point and another fill while the bubble is open: the place must stay and the fill
    // must follow.
    panel->RefreshCoffeeUI(Engine::Vec3(1.f, 2.5f, 0), 0.4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, shown.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, shown.y);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.4f);
    // Hidden and shown again: it moves to the new point.
    panel->CloseCoffeeUI();
    EXPECT_FALSE(coffee->IsActiveSelf());
    panel->RefreshCoffeeUI(Engine::Vec3(1.f, 2.5f, 0), 0.3f);
    // The two points differ by one unit in x, so comparing x is enough to show the move.
    EXPECT_NE(rect->anchoredPosition.x, shown.x);
    // A press on the bubble drinks: the worker takes the coffee and the bubble goes.
    run.Tap(run.CentreOf("GamingPanel", "Coffee"));
    EXPECT_FALSE(coffee->IsActiveSelf());
}
