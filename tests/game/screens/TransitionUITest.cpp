// TransitionUI over the real level scene: on its first activation the circle-mask image it sits
// on gets the canvas point of its target as "_Center" and 0 as "_Silder" (not the mask screen's
// "_Slider", which it leaves alone).
#include "engine/render/Camera.h"
#include "game/screens/TransitionUI.h"
#include "game/screens/WidgetPlace.h"
#include "tests/game/screens/ScreenRun.h"

#include <gtest/gtest.h>

using ScreenTest::ScreenRun;

TEST(TransitionUI, CentresTheOpeningOverItsTargetOnFirstActivation) {
    ScreenRun run;
    run.Launch();
    Engine::SceneObject* target = run.world.CreateObject("Target");
    target->GetTransform()->SetPosition(run.world.FindObject("Player")->GetTransform()->GetPosition() +
                                        Engine::Vec3(0, 1.2f, 0));
    Engine::SceneObject* canvas = run.world.FindObject("Canvas");
    Engine::SceneObject* cover = run.world.CreateObject("Cover", canvas->GetTransform());
    cover->AddComponent<Engine::RectTransform>();
    auto* image = cover->AddComponent<Engine::Image>();
    image->material.shader = "UI/CircleMask";
    image->material.SetFloat("_Slider", 700);
    auto* transition = cover->AddComponent<Utils::TransitionUI>();
    transition->target = target->GetTransform();
    transition->canvas = canvas->GetComponent<Engine::Canvas>();
    run.world.RunFrames(1);

    const Engine::UIRect r = canvas->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    const Engine::Vec2 expected =
        *UI::Scripts::WidgetPlace::WorldToCanvas(target->GetTransform()->GetPosition(), {r.width, r.height});
    const Engine::Vec4 centre = image->material.GetVector("_Center");
    EXPECT_NEAR(centre.x, expected.x, 0.01f);
    EXPECT_NEAR(centre.y, expected.y, 0.01f);
    EXPECT_GT(centre.x, 0.f);
    EXPECT_TRUE(image->material.HasFloat("_Silder"));
    EXPECT_EQ(image->material.GetFloat("_Silder", -1.f), 0.f);
    EXPECT_EQ(image->material.GetFloat("_Slider"), 700.f);
}
