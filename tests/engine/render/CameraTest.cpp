// Camera math without any GL: projection to screen pixels, the main camera choice, screen size.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const char* rName, Vec3 rPosition = {0, 0, -10}) {
        SceneObject* o = world.CreateObject(rName);
        o->GetTransform()->SetPosition(rPosition);
        return o->AddComponent<Camera>();
    }
    World world;
};

TEST_F(CameraTest, WorldToScreenPointGivesPixelsFromTheLowerLeft) {
    world.SetDisplay(Display::Whole(1080, 1920));
    Camera* cam = MakeCamera("Main");
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);  // distance in front of the camera
    Vec3 right = cam->WorldToScreenPoint({1, 0, 0});
    Vec3 up = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_GT(right.x, 540);
    EXPECT_NEAR(right.y, 960, 1e-3);
    EXPECT_GT(up.y, 960);
    EXPECT_NEAR(up.x, 540, 1e-3);
    // The top edge of the view at the vertical field of view.
    float halfHeight = 10.f * std::tan(cam->fieldOfView * 0.5f * Math::Deg2Rad);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, halfHeight, 0}).y, 1920, 0.05);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0);  // behind
}

TEST_F(CameraTest, ProjectionFollowsTheCameraTransform) {
    world.SetDisplay(Display::Whole(540, 960));
    Camera* cam = MakeCamera("Main", {3, 2, 0});
    cam->GetTransform()->LookAt({3, 2, 5});
    Vec3 p = cam->WorldToScreenPoint({3, 2, 5});
    EXPECT_NEAR(p.x, 270, 1e-2);
    EXPECT_NEAR(p.y, 480, 1e-2);
    // Turned to look along -x: its right (up x forward, y up and z forward) is world +z.
    cam->GetTransform()->LookAt({-5, 2, 0});
    EXPECT_GT(cam->WorldToScreenPoint({-5, 2, 1}).x, 270);
    EXPECT_LT(cam->WorldToScreenPoint({-5, 2, -1}).x, 270);
}

TEST_F(CameraTest, ScreenToWorldPointInvertsTheProjection) {
    world.SetDisplay(Display::Whole(720, 1280));
    Camera* cam = MakeCamera("Main", {1, 3, -8});
    cam->GetTransform()->SetEulerAngles({15, 10, 0});
    for (Vec3 w : {Vec3(0, 0, 0), Vec3(1.5f, -0.5f, 2), Vec3(-2, 4, 1)}) {
        Vec3 s = cam->WorldToScreenPoint(w);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::length(back - w), 0, 1e-3) << w.x << "," << w.y << "," << w.z;
    }
}

TEST_F(CameraTest, ScreenSizeIsTheGameAreaOfTheWorldsDisplay) {
    Camera* cam = MakeCamera("Main");
    EXPECT_EQ(cam->ScreenWidth(), Display::kDefaultWidth) << "no platform, no renderer: the one default";
    EXPECT_EQ(cam->ScreenHeight(), Display::kDefaultHeight);
    world.SetDisplay(Display::Whole(600, 800));
    EXPECT_EQ(cam->ScreenWidth(), 600);
    // A landscape window: the camera sees only the portrait strip in its middle.
    world.SetDisplay(Display::ForFramebuffer(1600, 900));
    EXPECT_EQ(cam->ScreenWidth(), 675);
    EXPECT_EQ(cam->ScreenHeight(), 900);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, 337.5f, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraFlaggedMain) {
    Camera* ui = MakeCamera("Overlay");
    ui->isMain = false;
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    EXPECT_EQ(Camera::Main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    b->GetObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b->GetObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), b);
    world.Destroy(b->GetObject());
    world.Step(1.f / 60.f);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Another world's cameras are not this world's main camera.
    a->SetEnabled(true);
    {
        World other;
        other.CreateObject("Cam")->AddComponent<Camera>();
        World::SetCurrent(&world);
        EXPECT_EQ(Camera::Main(), a);
    }
}

}  // namespace
