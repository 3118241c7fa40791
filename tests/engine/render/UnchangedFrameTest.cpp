// A renderer told to skip unchanged frames draws a frame only when its picture differs from the
// one drawn last: whatever moves, changes colour or appears is drawn, the same picture is not.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

// A one-triangle mesh under a fixed name, its third corner at rTip.
void AddShape(Vec3 rTip) {
    Mesh m;
    m.name = "UnchangedFrameTest/Shape";
    m.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 0}}, {rTip, {0, 0, 1}, {0, 0}}};
    m.indices = {0, 1, 2};
    MeshLibrary::Add(m);
}

struct Scene {
    World world;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    Scene() {
        RegisterRenderTypes();
        world.SetDisplay(Display::Whole(540, 960));
        render = world.AddModule<RenderModule>();
        render->skipUnchangedFrames = true;
        camera = world.CreateObject("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        box = world.CreateObject("Box")->AddComponent<MeshRenderer>();
        box->primitive = PrimitiveType::Box;
        box->materials = {Material::Lit(Color(1, 0, 0))};
        render->AddUiPass([this](World&, UiDrawList& rUi) {
            if (uiRect) rUi.AddRect({0, 0}, {100, 100}, Color(0, 0, 1));
        });
    }
    bool uiRect = false;
    // Whether one more frame was drawn.
    bool Frame() {
        world.Step(1.f / 60.f);
        return render->FrameDrawn();
    }
};

}  // namespace

TEST(UnchangedFrames, TheSamePictureIsNotDrawnAgainAndEveryChangeIs) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
    };
    const Case cases[] = {
        {"the box moves",
         [](Scene& s) {
             s.box->GetTransform()->SetPosition({0.01f, 0, 0});
         }},
        {"the camera turns",
         [](Scene& s) {
             s.camera->GetTransform()->LookAt({1, 0, 0});
         }},
        {"the box changes colour", [](Scene& s) { s.box->GetMaterial(0)->SetColor("_Color", Color(0, 1, 0)); }},
        {"the box goes", [](Scene& s) { s.box->GetObject()->SetActive(false); }},
        {"a UI rectangle appears", [](Scene& s) { s.uiRect = true; }},
        {"the sky's colour changes", [](Scene& s) { s.camera->skyTop = Color(0, 0, 0); }},
        {"the screen changes size", [](Scene& s) { s.world.SetDisplay(Display::Whole(600, 960)); }},
        {"the window asks for it", [](Scene& s) { s.render->RedrawNextFrame(); }},
        {"the render scale changes", [](Scene& s) { s.render->SetRenderScale(0.75f); }},
        {"a mesh is replaced under its name",
         [](Scene&) {
             AddShape({0, 1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scene s;
        AddShape({0, 0, 1});
        s.box->mesh = "UnchangedFrameTest/Shape";
        EXPECT_TRUE(s.Frame()) << "the first frame is drawn";
        EXPECT_FALSE(s.Frame()) << "nothing changed";
        EXPECT_FALSE(s.Frame());
        c.apply(s);
        EXPECT_TRUE(s.Frame()) << "drawn after the change";
        EXPECT_FALSE(s.Frame()) << "and only once";
    }
}

// The platform publishes the display, and the render scale that goes with it, before every frame:
// the same scale again is no change (else a still screen in a browser, where the scale is capped,
// would be drawn at every frame).
TEST(UnchangedFrames, TheSameRenderScaleAgainIsNoChange) {
    Scene s;
    s.render->SetRenderScale(0.75f);
    EXPECT_TRUE(s.Frame());
    for (int i = 0; i < 3; ++i) {
        s.render->SetRenderScale(0.75f);
        EXPECT_FALSE(s.Frame()) << "frame " << i;
    }
}

TEST(UnchangedFrames, WithoutTheSkipEveryFrameIsDrawn) {
    Scene s;
    s.render->skipUnchangedFrames = false;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.Frame());
}
