// Render components as the game uses them: set up from JSON templates, per-renderer materials,
// and what the headless renderer collects from the scene.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {

// Tests build a small scene in the fixture's world, step it so that the render module collects a
// frame, and then check that frame's draw lists and counts instead of pixels. A change to the
// scene shows in those lists only after the next step, so changes, steps and checks alternate.
// Tests of templates and materials read the components directly and need no step. The last test
// makes its own world, because it tries to start GL on the module.
class ComponentsTest : public ::testing::Test {
protected:
    // The types are registered before a test parses a template or looks up a method, since both go
    // by name. The module is added without a backend, which the tests rely on to stay headless.
    ComponentsTest() {
        RegisterCoreTypes();
        RegisterRenderTypes();
        world.SetDisplay(Display::Whole(540, 960));
        render = world.AddModule<RenderModule>();
    }
    // Hands back whatever FromText gives, null included, so the caller has to check before it
    // instantiates.
    std::shared_ptr<Template> Read(const char* rJson) {
        return Template::FromText(rJson, {"Test/Worker", "Test/Worker.json"});
    }
    World world;
    // Set once in the constructor and not deleted here; use it only while the world lives.
    RenderModule* render;
};

TEST_F(ComponentsTest, TemplatesSetMaterialsCameraAndEffects) {
    auto t = Read(R"({"$type": "Template", "name": "Worker", "components": [
        {"type": "MeshRenderer", "fields": {"primitive": "Capsule", "size": [0.6, 1.2, 0.6],
            "materials": [{"shader": "Lit", "colors": [{"name": "_Color", "value": "#F7F9FC"}]},
                          {"shader": "Lit", "floats": [{"name": "_Amount", "value": 0.25}]}]}},
        {"type": "ParticleSystem", "fields": {"emissionRate": 30, "lifetime": 0.5, "sprite": "emoji:\ud83d\ude0a",
            "startColor": "#FFC629", "seed": 3}},
        {"type": "TextMesh", "fields": {"text": "Intern", "fontSize": 0.3, "facing": "World", "alignment": "Left"}}],
      "children": [{"name": "Eye", "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "clearMode": "SolidColor",
            "clearColor": "#102030"}}]}]})");
    ASSERT_NE(t, nullptr);
    SceneObject* o = Instantiate(*t);
    ASSERT_NE(o, nullptr);
    auto* mr = o->GetComponent<MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    EXPECT_EQ(mr->primitive, PrimitiveType::Capsule);
    // An ASSERT, since the lines below index both slots and must not run with fewer.
    ASSERT_EQ(mr->MaterialCount(), 2);
    EXPECT_EQ(mr->GetMaterial(0)->GetColor("_Color"), Color::Hex("#F7F9FC"));
    EXPECT_FLOAT_EQ(mr->GetMaterial(1)->GetFloat("_Amount"), 0.25f);
    auto* ps = o->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->IsPlaying());  // a spawned effect plays at once
    EXPECT_EQ(ps->sprite, "emoji:\xF0\x9F\x98\x8A");
    auto* label = o->GetComponent<TextMesh>();
    EXPECT_EQ(label->facing, TextFacing::World);
    EXPECT_EQ(label->alignment, TextAlign::Left);
    Camera* cam = o->Find("Eye")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 55);
    EXPECT_EQ(cam->clearMode, CameraClear::SolidColor);

    // Copies own their materials: tinting one worker leaves the template and other copies alone.
    SceneObject* other = Instantiate(*t);
    // Material 0 has no "_Amount" in the JSON, so the other copy must still read 0, the value of a
    // parameter never set. If the two copies shared the material it would read 1.
    mr->GetMaterial(0)->SetFloat("_Amount", 1.f);
    EXPECT_FLOAT_EQ(other->GetComponent<MeshRenderer>()->GetMaterial(0)->GetFloat("_Amount"), 0.f);
}

TEST_F(ComponentsTest, SetFloatReachesItsSlotAndAMissingSlotIsReported) {
    SceneObject* o = world.CreateObject("Body");
    auto* mr = o->AddComponent<MeshRenderer>();
    mr->materials = {Material::Lit(Color(1, 1, 1)), Material::Lit(Color(1, 0, 0))};
    mr->SetFloatOnSlot(1, "_Amount", 0.8f);
    EXPECT_FLOAT_EQ(mr->GetMaterial(1)->GetFloat("_Amount"), 0.8f);
    EXPECT_FALSE(mr->GetMaterial(0)->HasFloat("_Amount"));
    // Called by name, as an animation event would.
    const MethodInfo* m = TypeOf<MeshRenderer>().FindMethod("SetFloat");
    ASSERT_NE(m, nullptr);
    std::string name = "_Amount";
    float value = 0.4f;
    // The arguments travel as untyped pointers in parameter order, so each local must have exactly
    // the type the method takes and must outlive the call.
    void* args[] = {&name, &value};
    m->invoke(mr, args);
    EXPECT_FLOAT_EQ(mr->GetMaterial(0)->GetFloat("_Amount"), 0.4f);
    // Capturing starts only here, so the single error counted below is the one from slot 5 of a
    // two-slot renderer.
    LogCapture log;
    mr->SetFloatOnSlot(5, "_Amount", 1.f);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("no material slot 5"));
}

TEST_F(ComponentsTest, HeadlessRendererCollectsWhatWouldBeDrawn) {
    world.CreateObject("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    for (int i = 0; i < 3; ++i) {
        auto* mr = world.CreateObject("Desk")->AddComponent<MeshRenderer>();
        mr->primitive = PrimitiveType::RoundedBox;
        mr->materials = {Material::Lit(Color::Hex("#8A5A3B"))};
    }
    SceneObject* hidden = world.CreateObject("Hidden");
    hidden->AddComponent<MeshRenderer>();
    // An inactive object and, below, a disabled component on an active object are separate ways to
    // stop a renderer; both must keep it out of the count.
    hidden->SetActive(false);
    auto* off = world.CreateObject("Off")->AddComponent<MeshRenderer>();
    off->SetEnabled(false);
    {
        LogCapture log;
        auto* missing = world.CreateObject("Missing")->AddComponent<MeshRenderer>();
        missing->mesh = "Meshes/NoSuchMesh";
        world.RunFrames(3);
        EXPECT_EQ(log.CountErrors(), 1u);  // once, not every frame
        EXPECT_TRUE(log.Contains("Meshes/NoSuchMesh"));
    }
    EXPECT_TRUE(render->IsHeadless());
    // Only the three desks count: the hidden one, the disabled one and the one whose mesh cannot
    // be found add nothing.
    EXPECT_EQ(render->Stats().meshInstances, 3);
    std::vector<uint8_t> px;
    int w = -1, h = -1;
    EXPECT_FALSE(render->ReadPixels(px, w, h));

    // Materials pass their parameters through to the draw.
    const MeshDraw& d = render->LastFrame().meshes[0];
    EXPECT_EQ(d.color, Color::Hex("#8A5A3B").ToVec4());
    EXPECT_EQ(d.shader, ShaderId::Lit);
}

// "_Amount" moves a lit colour toward "_TintColor" by the amount (clamped to 0..1) times the
// tint's alpha; with no tint colour, or no amount, the colour stays as it is.
TEST_F(ComponentsTest, AmountMovesTheColourTowardTheMaterialsTint) {
    struct Case {
        float amount;
        bool tinted;  // the material has a "_TintColor" of blue at alpha 0.5
        Vec4 drawn;
    };
    // Worked through for amount 0.5: the weight is 0.5 * 0.5 = 0.25, so (1, 1, 0) moves a quarter
    // of the way to blue and gives (0.75, 0.75, 0.25). Amount 3 is clamped to 1, for a weight of
    // 0.5; -1 is clamped to 0. The base alpha of 0.8 stays in each case.
    const Case cases[] = {
        {0.f, true, {1, 1, 0, 0.8f}},          {0.5f, true, {0.75f, 0.75f, 0.25f, 0.8f}},
        {3.f, true, {0.5f, 0.5f, 0.5f, 0.8f}}, {-1.f, true, {1, 1, 0, 0.8f}},
        {1.f, false, {1, 1, 0, 0.8f}},
    };
    world.CreateObject("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    auto* mr = world.CreateObject("Shirt")->AddComponent<MeshRenderer>();
    for (const Case& c : cases) {
        // A fresh material for each case, or the tint set by an earlier case would still be there
        // in the untinted one.
        mr->materials = {Material::Lit(Color(1, 1, 0, 0.8f))};
        if (c.tinted) mr->SetColorOnSlot(0, "_TintColor", Color(0, 0, 1, 0.5f));
        mr->SetFloat("_Amount", c.amount);
        world.RunFrames(1);
        ASSERT_EQ(render->LastFrame().meshes.size(), 1u);
        const Vec4 drawn = render->LastFrame().meshes[0].color;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], c.drawn[i], 1e-6f) << c.amount << " " << c.tinted << " " << i;
    }
}

// Renderers join the frame's list as they start running and leave it as they stop, whichever way
// they stop; what the camera cannot see is left out, and what reaches into its view is not.
TEST_F(ComponentsTest, FrameDrawsTheRunningRenderersTheCameraCanSee) {
    world.CreateObject("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    auto place = [&](const char* rName, Vec3 rAt, Vec3 rSize = Vec3(1)) {
        auto* mr = world.CreateObject(rName)->AddComponent<MeshRenderer>();
        mr->GetTransform()->SetPosition(rAt);
        mr->size = rSize;
        return mr;
    };
    MeshRenderer* front = place("Front", {0, 0, 0});
    place("Behind", {0, 0, -20});
    place("Aside", {50, 0, 0});
    place("BeyondFar", {0, 0, 500});
    // Its centre lies outside the view, but at 70 wide it spans x from -5 to 35 and so crosses the
    // middle. A test of the centre alone would drop it.
    place("ReachingIn", {30, 0, 0}, {70, 1, 1});
    MeshRenderer* turned = place("TurnedAway", {0, 30, 0});
    // Each call advances the world by one step before it counts, so a change made just before the
    // call is included.
    auto drawn = [&] {
        world.Step(1.f / 60.f);
        return render->Stats().meshInstances;
    };
    EXPECT_EQ(drawn(), 2);  // Front and ReachingIn
    front->SetEnabled(false);
    EXPECT_EQ(drawn(), 1);
    front->SetEnabled(true);
    front->GetObject()->SetActive(false);
    EXPECT_EQ(drawn(), 1);
    front->GetObject()->SetActive(true);
    EXPECT_EQ(drawn(), 2);
    // The object is gone after the next step, so front must not be used from here on.
    world.Destroy(front->GetObject());
    EXPECT_EQ(drawn(), 1);
    // A culled renderer comes back once it is in view, with its distance from the camera.
    turned->GetTransform()->SetPosition({0, 0, 5});
    EXPECT_EQ(drawn(), 2);
    const auto& meshes = render->LastFrame().meshes;
    ASSERT_EQ(meshes.size(), 2u);
    // From the camera at z = -10 to z = 5 is 15, while ReachingIn lies at 10. Taking the larger
    // avoids relying on the order of the list.
    EXPECT_NEAR(std::max(meshes[0].depth, meshes[1].depth), 15.f, 1e-3f);

    // A renderer left out once is placed again after any change to what it covers: its parent's
    // move, its own size, the mesh it names made again larger.
    SceneObject* carrier = world.CreateObject("Carrier");
    place("Carried", {50, 0, 0})->GetTransform()->SetParent(carrier->GetTransform());
    MeshRenderer* growing = place("Growing", {0, 40, 0});
    Mesh small = Primitives::Build({PrimitiveType::Box, Vec3(1)});
    small.name = "Swelling";
    MeshLibrary::Add(small);
    MeshRenderer* named = place("Named", {0, -40, 0});
    named->mesh = "Swelling";
    EXPECT_EQ(drawn(), 2);
    // Only the parent moves: Carried keeps its local x of 50 and ends at 50 - 50 = 0, in front of
    // the camera.
    carrier->GetTransform()->SetPosition({-50, 0, 0});
    EXPECT_EQ(drawn(), 3);
    // Centred at y = 40 and 75 high, it now reaches down to 40 - 37.5 = 2.5, which is inside the
    // view.
    growing->size = {1, 75, 1};
    EXPECT_EQ(drawn(), 4);
    Mesh large = Primitives::Build({PrimitiveType::Box, {1, 75, 1}});
    large.name = "Swelling";
    // Adding a mesh under a name already in use replaces the old one. Nothing on the renderer
    // itself changes, so its bounds have to follow the library; it now reaches up to y = -2.5.
    MeshLibrary::Add(large);
    EXPECT_EQ(drawn(), 5);
}

// Draws one debug line every frame step, as gizmo code does.
struct LineDrawer : Behaviour {
    void OnUpdate() override { DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color(1, 0, 0)); }
};

TEST_F(ComponentsTest, DebugLinesAreCollectedWhileSwitchedOn) {
    world.CreateObject("Camera")->AddComponent<Camera>();
    world.CreateObject("Gizmo")->AddComponent<LineDrawer>();
    world.Step(1.f / 60.f);
    // A line is stored as two vertices, start then end, so one line gives two entries and index 1
    // is its end point.
    ASSERT_EQ(render->LastFrame().lines.size(), 2u);
    EXPECT_EQ(render->LastFrame().lines[1].position, Vec3(1, 0, 0));
    render->drawDebugLines = false;
    world.Step(1.f / 60.f);
    EXPECT_TRUE(render->LastFrame().lines.empty());
}

TEST_F(ComponentsTest, AModuleThatDrawsNoFramesCollectsNothingAndStillProjects) {
    world.CreateObject("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    world.CreateObject("Box")->AddComponent<MeshRenderer>()->primitive = PrimitiveType::Box;
    // Switched off before the first frame, so the empty lists below cannot be left over from an
    // earlier one.
    render->drawFrames = false;
    world.RunFrames(2);
    EXPECT_TRUE(render->LastFrame().meshes.empty());
    EXPECT_FALSE(render->LastFrame().hasCamera);
    // Game code still places widgets over the world through the camera.
    const Vec3 p = Camera::Main(&world)->WorldToScreenPoint({0, 0, 0});
    // The origin lies straight ahead of the camera, so it lands at half the display's width: 270
    // of 540.
    EXPECT_NEAR(p.x, float(world.GetDisplay().width) / 2, 1e-3f);
    render->drawFrames = true;
    world.RunFrames(1);
    EXPECT_EQ(render->LastFrame().meshes.size(), 1u);
}

TEST_F(ComponentsTest, SteadyFrameKeepsItsDrawListStorage) {
    world.CreateObject("Camera")->AddComponent<Camera>();
    for (int i = 0; i < 20; ++i) world.CreateObject("Box")->AddComponent<MeshRenderer>();
    auto* label = world.CreateObject("Label")->AddComponent<TextMesh>();
    label->text = "$1.2K";
    world.CreateObject("Fx")->AddComponent<ParticleSystem>()->emissionRate = 30;
    // A warm-up: the lists must have grown to their steady size, particles included, before their
    // addresses are noted.
    world.RunFrames(120);
    // A reference, so the checks at the end see the lists as they are then; the addresses and the
    // capacity are copied first for comparison. An equal address means the list was refilled in
    // place without a new allocation.
    const RenderFrame& f = render->LastFrame();
    const void* meshes = f.meshes.data();
    const void* sprites = f.sprites.data();
    size_t spriteCap = f.sprites.capacity();
    world.RunFrames(60);
    EXPECT_EQ(f.meshes.data(), meshes);
    EXPECT_EQ(f.sprites.capacity(), spriteCap);
    EXPECT_EQ(f.sprites.data(), sprites);
}

}  // namespace

namespace {

TEST(RenderModuleTest, InitGLWithoutAContextStaysHeadless) {
    World world;
    world.SetDisplay(Display::Whole(320, 480));
    RenderModule* render = world.AddModule<RenderModule>();
    LogCapture log;
    // Needs a thread with no current GL context. The failure is reported by the return value and
    // one logged error, and the module stays usable.
    EXPECT_FALSE(render->InitGL());
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("no current GL context"));
    EXPECT_TRUE(render->IsHeadless());
    world.RunFrames(2);  // and keeps running
    EXPECT_EQ(render->LastFrame().ui.ScreenWidth(), 320) << "still collected at the display's size";
}

}  // namespace
