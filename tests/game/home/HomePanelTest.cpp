// The home screen's own behaviour: the launch bar over the figure's head and the money's punch.
#include "engine/render/Camera.h"
#include "game/home/HomeController.h"
#include "tests/game/home/HomeRun.h"

#include <gtest/gtest.h>

using namespace HomeTest;

TEST(HomePanel, TheLaunchBarShowsHalfFullTwoUnitsAboveTheFigureAndHidesAtZeroAndOne) {
    HomeRun run;
    run.EnterHome();
    ViewHomePanel* panel = run.Panel();
    ASSERT_NE(panel, nullptr);
    Engine::SceneObject* bar = run.Find("HomePanel", "LaunchProgressBar");
    panel->RefreshLauncherBar(0.5f);
    EXPECT_TRUE(bar->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Image>()->fillAmount, 0.5f);
    // Its centre is where the point 2 above the figure lands on the screen.
    const Engine::Vec3 head = run.Figure()->GetTransform()->GetPosition() + Engine::Vec3(0, 2, 0);
    const Engine::Vec3 px = Engine::Camera::Main()->WorldToScreenPoint(head);
    const Engine::Vec2 centre = run.CentreOf("HomePanel", "LaunchProgressBar");
    EXPECT_NEAR(centre.x, px.x * 2.f, 1.f);
    EXPECT_NEAR(centre.y, px.y * 2.f, 1.f);
    EXPECT_GT(centre.y, run.CentreOf("HomePanel", "GoWorkBtn").y) << "above the bottom buttons";
    for (float hidden : {1.f, 0.f, -0.2f, 1.5f}) {
        panel->RefreshLauncherBar(0.5f);
        panel->RefreshLauncherBar(hidden);
        EXPECT_FALSE(bar->IsActiveSelf()) << hidden;
    }
}

TEST(HomePanel, TenPaymentsInARowPunchTheMoneyAndItEndsAtScaleOne) {
    HomeRun run;
    run.EnterHome();
    GameData::SetPlayerMoney(2000);
    run.StandOn("Aquarium");
    run.world.RunSeconds(1.f + 10 * 0.14f);
    EXPECT_EQ(GameData::PlayerMoney(), 1000);
    Engine::Transform* money = run.Find("HomePanel", "Money")->GetTransform();
    EXPECT_EQ(ScreenTest::TextAt(run, "HomePanel", "Money/Amount"), "1000");
    run.StandAway();
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(money->GetLocalScale(), Engine::Vec3(1));
    // A punch in flight is cut back to one by the next refresh.
    run.Panel()->RefreshMoneyUI(true);
    run.world.RunSeconds(0.03f);
    EXPECT_NE(money->GetLocalScale(), Engine::Vec3(1));
    run.Panel()->RefreshMoneyUI(false);
    EXPECT_EQ(money->GetLocalScale(), Engine::Vec3(1));
}
