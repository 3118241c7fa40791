// What a player sees of the effect manager: a played effect shows where it was asked for, and a
// pooled copy that comes back shows at its new place and no longer at its old one. Drawn by the
// real renderer in the application's offscreen window.
#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "game/fx/EffectManager.h"

#include <gtest/gtest.h>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }  // Mesa's unload

using namespace Engine;
using GameCore::Manager::EffectManager;
using GameCore::Manager::EffectType;

namespace {

class EffectPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        ApplicationConfig config;
        config.mode = RunMode::Offscreen;
        config.width = 270;
        config.height = 480;
        app = std::make_unique<Application>(config);
        ASSERT_TRUE(app->Open(world));
        render = world.GetModule<RenderModule>();

        SceneObject* cam = world.CreateObject("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->clearMode = CameraClear::SolidColor;
        camera->clearColor = Color(0, 0, 0, 1);

        // A still, long-lived red puff: one burst of big particles that stay where they are born.
        auto puff = Template::FromText(R"({"$type":"Template","name":"Puff","components":[
            {"type":"ParticleSystem","fields":{"burstCount":12,"emissionRate":0,"lifetime":5,
             "startSpeed":0,"startSize":1.2,"endSize":1.2,"shapeRadius":0.1,
             "startColor":[1,0,0,1],"endColor":[1,0,0,1],"looping":false,"duration":0.1}}]})",
                                       {"Puff", "Puff.json"});
        ASSERT_NE(puff, nullptr);
        SceneObject* o = world.CreateObject("EffectManager", nullptr, false);
        manager = o->AddComponent<EffectManager>();
        manager->particleEffectLifetime = 0.5f;
        manager->particleEffectPrefabs = {PrefabRef(puff), PrefabRef(puff)};
        o->SetActive(true);
        world.Step(1.f / 60);
    }
    void TearDown() override {
        if (app) app->Close();
    }
    // Red at a world point, as drawn: the frame is read before anything presents it.
    bool RedAt(Vec3 rWorld) {
        world.Step(1.f / 60);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(render->ReadPixels(rgba, w, h));
        Vec3 s = Camera::Main(&world)->WorldToScreenPoint(rWorld);
        int x = int(s.x), y = h - 1 - int(s.y);  // image rows run from the top
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
        return p[0] > 120 && p[1] < 60 && p[2] < 60;
    }

    World world;
    std::unique_ptr<Application> app;
    RenderModule* render = nullptr;
    EffectManager* manager = nullptr;
};

TEST_F(EffectPixelsTest, APlayedEffectShowsWhereItWasAskedFor) {
    ASSERT_FALSE(RedAt({-2, 2, 0}));
    manager->PlayEffect(EffectType::BuySmokeEffect, {-2, 2, 0}, Quat(1, 0, 0, 0));
    EXPECT_TRUE(RedAt({-2, 2, 0}));
    EXPECT_FALSE(RedAt({2, -2, 0}));
}

TEST_F(EffectPixelsTest, APooledCopyComesBackAtItsNewPlace) {
    manager->PlayEffectByPool(EffectType::HappyEmojiEffect, {-2, 2, 0}, Quat(1, 0, 0, 0));
    EXPECT_TRUE(RedAt({-2, 2, 0}));
    world.RunSeconds(0.6f);
    EXPECT_FALSE(RedAt({-2, 2, 0})) << "a parked copy is not drawn";
    manager->PlayEffectByPool(EffectType::HappyEmojiEffect, {2, -2, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(manager->IdleCount(EffectType::HappyEmojiEffect), 0u) << "the parked copy was taken";
    EXPECT_TRUE(RedAt({2, -2, 0}));
    EXPECT_FALSE(RedAt({-2, 2, 0})) << "its old particles went with its deactivation";
}

}  // namespace
