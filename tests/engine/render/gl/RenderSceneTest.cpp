// The GL renderer draws a known scene offscreen; the pixels a person would look at are checked.
#include "GlFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Near;

namespace {

class LitSceneTest : public TestSupport::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        SceneObject* camObj = world.CreateObject("Camera");
        camera = camObj->AddComponent<Camera>();
        camObj->GetTransform()->SetPosition({0, 0, -10});  // looks along +z at the origin
        SceneObject* lightObj = world.CreateObject("Light");
        lightObj->AddComponent<Light>();
        lightObj->GetTransform()->LookAt({0.3f, -1.f, 1.f});
    }

    MeshRenderer* Box(Vec3 rPosition, Color rColor) {
        SceneObject* o = world.CreateObject("Box");
        o->GetTransform()->SetPosition(rPosition);
        auto* r = o->AddComponent<MeshRenderer>();
        r->primitive = PrimitiveType::Box;
        r->materials = {Material::Lit(rColor)};
        return r;
    }

    Camera* camera = nullptr;
};

TEST_F(LitSceneTest, SkyGradientRunsFromTopColourToBottomColour) {
    Frame();
    SavePicture("sky");
    EXPECT_TRUE(Near(At(gl.width / 2, gl.height - 1), camera->skyTop, 6)) << At(gl.width / 2, gl.height - 1);
    EXPECT_TRUE(Near(At(gl.width / 2, 0), camera->skyBottom, 6)) << At(gl.width / 2, 0);
    Color mid = Color::Lerp(camera->skyBottom, camera->skyTop, 0.5f);
    EXPECT_TRUE(Near(At(10, gl.height / 2), mid, 8)) << At(10, gl.height / 2);
}

TEST_F(LitSceneTest, LitBoxCoversItsProjectionAndKeepsItsHue) {
    Color wall = Color::Hex("#43B05C");
    Box({0, 0, 0}, wall);
    Frame();
    SavePicture("lit_box");
    // The front face (facing the camera) sits at the centre; it is lit but not washed out: green
    // stays the strongest channel and the pixel is neither black nor white.
    TestSupport::Rgba c = At(gl.width / 2, gl.height / 2);
    EXPECT_GT(c.g, c.r + 40) << c;
    EXPECT_GT(c.g, c.b + 40) << c;
    EXPECT_GT(c.g, 80) << c;
    EXPECT_LT(c.r, 200) << c;
    // Outside the box's projection the sky shows.
    Vec3 edge = camera->WorldToScreenPoint({0.5f, 0, -0.5f});
    int outside = int(edge.x) + 6;
    EXPECT_FALSE(Near(At(outside, gl.height / 2), wall, 40)) << At(outside, gl.height / 2);
    EXPECT_GT(std::abs(At(int(edge.x) - 3, gl.height / 2).g - At(outside, gl.height / 2).g), 0);
}

TEST_F(LitSceneTest, WorldPlusXShowsOnTheRightOfTheScreen) {
    Box({1.5f, 0, 0}, Color::Hex("#E2483D"));   // red on the right
    Box({-1.5f, 0, 0}, Color::Hex("#3DA5F4"));  // blue on the left
    Frame();
    SavePicture("left_right");
    Vec3 right = camera->WorldToScreenPoint({1.5f, 0, -0.5f});
    Vec3 left = camera->WorldToScreenPoint({-1.5f, 0, -0.5f});
    EXPECT_GT(right.x, gl.width / 2);
    EXPECT_LT(left.x, gl.width / 2);
    TestSupport::Rgba r = At(int(right.x), int(right.y));
    TestSupport::Rgba l = At(int(left.x), int(left.y));
    EXPECT_GT(r.r, r.b + 40) << r;
    EXPECT_GT(l.b, l.r + 40) << l;
}

TEST_F(LitSceneTest, AmountTintsOnlyItsRendererTowardItsTint) {
    Color shirt = Color::Hex("#F7F9FC");
    MeshRenderer* tired = Box({-1.2f, 0, 0}, shirt);
    Box({1.2f, 0, 0}, shirt);
    tired->SetColorOnSlot(0, "_TintColor", Color(0.9f, 0.1f, 0.1f, 0.75f));
    tired->GetMaterial(0)->SetFloat("_Amount", 1.f);
    Frame();
    SavePicture("amount");
    Vec3 a = camera->WorldToScreenPoint({-1.2f, 0, -0.5f});
    Vec3 b = camera->WorldToScreenPoint({1.2f, 0, -0.5f});
    TestSupport::Rgba t = At(int(a.x), int(a.y)), n = At(int(b.x), int(b.y));
    // The untinted white box stays grey-white; the tired one turns clearly red.
    EXPECT_LT(std::abs(n.r - n.g), 25) << n;
    EXPECT_GT(t.r, t.g + 60) << t;
    EXPECT_GT(t.r, t.b + 60) << t;
}

TEST_F(LitSceneTest, PrimitivesOfEveryKindAreDrawnInstancedByMesh) {
    const PrimitiveType kinds[] = {PrimitiveType::Box,    PrimitiveType::RoundedBox, PrimitiveType::Cylinder,
                                   PrimitiveType::Sphere, PrimitiveType::Capsule,    PrimitiveType::Plane};
    // Two of each kind: twelve renderers make six instanced draws (plus the sky).
    int i = 0;
    for (PrimitiveType k : kinds)
        for (int copy = 0; copy < 2; ++copy, ++i) {
            MeshRenderer* r = Box({-1.5f + (i % 4), 2.f - (i / 4) * 1.6f, 0}, Color::Hex("#C89B6D"));
            r->primitive = k;
            r->size = {0.8f, 0.8f, 0.8f};
            if (k == PrimitiveType::Plane) r->GetTransform()->SetEulerAngles({-90, 0, 0});
        }
    Frame();
    SavePicture("primitives");
    EXPECT_EQ(render->Stats().meshInstances, 12);
    EXPECT_EQ(render->Stats().drawCalls, 1 + 6);
    // Every shape is visible at its centre (a plane turned to face the camera included).
    i = 0;
    for (PrimitiveType k : kinds)
        for (int copy = 0; copy < 2; ++copy, ++i) {
            Vec3 p = camera->WorldToScreenPoint({-1.5f + (i % 4), 2.f - (i / 4) * 1.6f, 0});
            TestSupport::Rgba c = At(int(p.x), int(p.y));
            EXPECT_GT(c.r, c.b + 30) << EnumName(k) << " " << c;
        }
}

}  // namespace

namespace {

// A faceted mesh is lit once a vertex: the same colours as lighting each fragment gives it,
// tinted and half emissive included.
TEST_F(LitSceneTest, AFacetedMeshIsLitAsEachFragmentWouldBe) {
    Box({-1, 0.5f, 0}, Color::Hex("#C89B6D"))->GetTransform()->SetEulerAngles({20, 35, 0});
    MeshRenderer* tinted = Box({1, -0.5f, 0}, Color::Hex("#43B05C"));
    tinted->GetTransform()->SetEulerAngles({-30, 60, 10});
    tinted->SetFloat("_Amount", 0.6f);
    tinted->SetFloat("_Emission", 0.3f);
    Mesh* box = tinted->ResolveMesh();
    ASSERT_TRUE(box && box->faceted);
    Frame();
    const std::vector<uint8_t> perVertex = pixels;
    box->faceted = false;
    Frame();
    box->faceted = true;
    ASSERT_EQ(pixels.size(), perVertex.size());
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(int(pixels[i]) - int(perVertex[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(LitSceneTest, ResizeChangesTheFrameAndTheProjection) {
    Box({0, 0, 0}, Color::Hex("#43B05C"));
    world.SetDisplay(Display::Whole(gl.width / 2, gl.height / 2));
    world.Step(1.f / 60.f);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(render->ReadPixels(px, w, h));
    EXPECT_EQ(w, gl.width / 2);
    EXPECT_EQ(h, gl.height / 2);
    // The box is still at the centre of the (smaller) picture, and the camera projects to it.
    Vec3 c = camera->WorldToScreenPoint({0, 0, -0.5f});
    EXPECT_NEAR(c.x, w / 2.f, 0.5);
    size_t i = (size_t(h - 1 - h / 2) * w + w / 2) * 4;
    EXPECT_GT(px[i + 1], px[i] + 40);
}

// At half the render scale the world is drawn into a quarter of the pixels and stretched over
// the whole frame: the same picture, softer, and the UI on top still at full resolution.
TEST_F(LitSceneTest, HalfRenderScaleShowsTheSamePictureOverTheWholeFrame) {
    const Color green = Color::Hex("#43B05C");
    Box({0, 0, 0}, green);
    Box({2.5f, 3, 0}, Color::Hex("#E2483D"));
    Frame();
    const std::vector<uint8_t> full = pixels;
    render->SetRenderScale(0.5f);
    render->AddUiPass([](World&, UiDrawList& rList) { rList.AddRect({0, 0}, {1080, 40}, Color(1, 1, 1), 0.f); });
    Frame();
    SavePicture("half_render_scale");
    ASSERT_EQ(pixels.size(), full.size());
    // Away from edges every pixel matches the full-resolution frame closely.
    int far = 0, compared = 0;
    for (int y = 20; y < gl.height; y += 7)
        for (int x = 0; x < gl.width; x += 7) {
            size_t i = (size_t(readH - 1 - y) * readW + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(pixels[i + c]) - int(full[i + c])));
            far += d > 40;
            ++compared;
        }
    EXPECT_LT(far, compared / 50) << far << " of " << compared << " pixels differ";
    TestSupport::Rgba centre = At(gl.width / 2, gl.height / 2);
    EXPECT_GT(centre.g, centre.r + 40) << centre;
    // The UI bar along the bottom: crisp white up to its edge at 40 canvas units (10 pixels).
    EXPECT_TRUE(Near(At(gl.width / 2, 9), Color(1, 1, 1), 2)) << At(gl.width / 2, 9);
    EXPECT_FALSE(Near(At(gl.width / 2, 11), Color(1, 1, 1), 30)) << At(gl.width / 2, 11);
}

// The warm-up before the first frame draws nothing that frame shows: the first frame after it is
// the one a renderer that never warmed up draws, world, text and all, at either render scale.
TEST_F(LitSceneTest, AWarmedUpRendererDrawsItsFirstFrameAsAColdOneDoes) {
    Box({0, 0, 0}, Color::Hex("#43B05C"));
    UiTextStyle text;
    text.color = Color(1, 1, 1);
    text.fontSize = 160.f;
    render->AddUiPass([&](World&, UiDrawList& rList) {
        rList.AddRect({0, 0}, {1080, 200}, Color::Hex("#2C3E66"), 40.f);
        rList.AddText({0, 0}, {1080, 200}, "Warm", text);
    });
    for (float scale : {1.f, 0.5f}) {
        SCOPED_TRACE(scale);
        auto firstFrame = [&](bool rWarm) {
            render->ShutdownGL();
            EXPECT_TRUE(render->InitGL());
            render->SetRenderScale(scale);
            if (rWarm) render->WarmUpGpu([] { return true; });
            Frame();
            return pixels;
        };
        const std::vector<uint8_t> cold = firstFrame(false);
        const std::vector<uint8_t> warm = firstFrame(true);
        ASSERT_EQ(warm.size(), cold.size());
        size_t differing = 0;
        for (size_t i = 0; i < warm.size(); ++i) differing += warm[i] != cold[i];
        EXPECT_EQ(differing, 0u);
    }
    SavePicture("warmed_up_first_frame");
}

}  // namespace

namespace {

// The frame breakdown of the benchmarks: every step of a frame is heard once, in drawing order,
// each instanced run and each UI batch apart; without a probe nothing is waited for or heard.
TEST_F(LitSceneTest, APassProbeHearsEachStepOfAFrameInDrawingOrder) {
    Box({-1, 0, 0}, Color::Hex("#43B05C"));
    Box({1, 0, 0}, Color::Hex("#43B05C"))->primitive = PrimitiveType::Sphere;
    render->AddUiPass([](World&, UiDrawList& rList) {
        rList.AddRect({0, 0}, {1080, 200}, Color(1, 1, 1), 0.f);  // solid
        rList.AddRect({0, 0}, {540, 400}, Color(1, 0, 0), 40.f);  // its inside (solid) and its rim
    });
    std::vector<std::string> heard;
    render->SetPassProbe([&](const PassMark& rMark) {
        std::string step(rMark.pass);
        if (rMark.pass == "meshes") step += " " + MeshLibrary::FindById(rMark.meshId)->name.substr(0, 16);
        if (rMark.index >= 0 && rMark.pass == "ui") step += " " + std::to_string(rMark.index);
        heard.push_back(step);
    });
    Frame();
    const std::vector<std::string> expected = {
        "start", "atlas", "clear", "sky", "meshes primitive:Box:1x", "meshes primitive:Sphere", "ui 0", "ui 1"};
    // The two runs are as near as each other: either may come first.
    if (heard.size() > 5 && heard[4] > heard[5]) std::swap(heard[4], heard[5]);
    EXPECT_EQ(heard, expected);
    ASSERT_EQ(render->LastFrame().ui.Batches().size(), 2u);

    heard.clear();
    render->SetPassProbe(nullptr);
    Frame();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
