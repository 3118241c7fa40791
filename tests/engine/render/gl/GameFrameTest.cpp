// A frame the size of the game's: an office floor with furniture, a worker, labels, two effects
// and a full screen of widgets costs a handful of draw calls, not one per object.
#include "GlFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiDrawList.h"

using namespace Engine;

namespace {

class GameFrameTest : public TestSupport::RenderFixture {
protected:
    GameFrameTest() : RenderFixture(360, 640) {}

    MeshRenderer* Prop(const char* rName, PrimitiveType rKind, Vec3 rPos, Vec3 rSize, const char* rColor) {
        SceneObject* o = world.CreateObject(rName);
        o->GetTransform()->SetPosition(rPos);
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->primitive = rKind;
        mr->size = rSize;
        mr->materials = {Material::Lit(Color::Hex(rColor))};
        return mr;
    }
};

TEST_F(GameFrameTest, OfficeFloorWithUiIsAFewDrawCalls) {
    SceneObject* cam = world.CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->GetTransform()->SetPosition({1.5f, 3.2f, -7.5f});
    cam->GetTransform()->LookAt({0, 1.6f, 0});
    world.CreateObject("Light")->AddComponent<Light>()->GetTransform()->LookAt({0.4f, -1, 0.7f});

    // Two floors of the tower: slabs, back walls, windows, desks, chairs, monitors, plants.
    for (int floor = 0; floor < 2; ++floor) {
        float y = floor * 4.f;
        Prop("Floor", PrimitiveType::Box, {0, y - 0.1f, 0}, {6, 0.2f, 4}, "#C89B6D");
        Prop("Ceiling", PrimitiveType::Box, {0, y + 3.9f, 0}, {6, 0.2f, 4}, "#E6DED2");
        Prop("Wall", PrimitiveType::Box, {0, y + 1.9f, 2}, {6, 4, 0.2f}, "#F4E9D8");
        for (int w = -1; w <= 1; ++w) {
            MeshRenderer* win =
                Prop("Window", PrimitiveType::Box, {w * 1.8f, y + 2.2f, 1.88f}, {1.2f, 1.2f, 0.05f}, "#F29E6D");
            win->GetMaterial(0)->SetFloat("_Emission", 1.f);
        }
        Prop("Desk", PrimitiveType::RoundedBox, {0, y + 0.75f, 0.3f}, {2, 0.12f, 1}, "#8A5A3B");
        for (int leg = 0; leg < 4; ++leg)
            Prop("Leg", PrimitiveType::Cylinder, {leg % 2 ? 0.9f : -0.9f, y + 0.35f, leg / 2 ? 0.7f : -0.1f},
                 {0.08f, 0.7f, 0.08f}, "#8A5A3B");
        Prop("Monitor", PrimitiveType::RoundedBox, {0, y + 1.25f, 0.6f}, {0.9f, 0.6f, 0.06f}, "#2B2F36");
        MeshRenderer* glow = Prop("Screen", PrimitiveType::Box, {0, y + 1.25f, 0.565f}, {0.8f, 0.5f, 0.01f}, "#7FD3FF");
        glow->GetMaterial(0)->SetFloat("_Emission", 0.8f);
        Prop("Chair", PrimitiveType::RoundedBox, {0, y + 0.5f, -0.5f}, {0.7f, 0.12f, 0.7f}, "#3A4252");
        Prop("Pot", PrimitiveType::Cylinder, {2.4f, y + 0.25f, 1.2f}, {0.5f, 0.5f, 0.5f}, "#C89B6D");
        Prop("Leaves", PrimitiveType::Sphere, {2.4f, y + 0.85f, 1.2f}, {0.8f, 0.8f, 0.8f}, "#43B05C");
    }
    // The worker, tired: shirt tinted by _Amount.
    MeshRenderer* body = Prop("Body", PrimitiveType::Capsule, {0, 0.95f, -0.5f}, {0.55f, 0.9f, 0.45f}, "#F7F9FC");
    Color tired = Color::Hex("#E2483D");
    tired.a = 0.75f;
    body->SetColorOnSlot(0, "_TintColor", tired);
    body->GetMaterial(0)->SetFloat("_Amount", 0.6f);
    Prop("Head", PrimitiveType::Sphere, {0, 1.7f, -0.5f}, {0.5f, 0.5f, 0.5f}, "#F1C27D");
    Prop("Hair", PrimitiveType::Sphere, {0, 1.82f, -0.45f}, {0.46f, 0.3f, 0.46f}, "#3B2A20");
    // The money column under the desk.
    for (int b = 0; b < 8; ++b)
        Prop("Board", PrimitiveType::Box, {1.3f, 0.05f + b * 0.088f, -0.6f}, {0.6f, 0.08f, 0.3f}, "#43B05C");

    for (int i = 0; i < 5; ++i) {
        SceneObject* o = world.CreateObject("Money");
        o->GetTransform()->SetPosition({-1.2f + i * 0.3f, 2.2f + i * 0.25f, -0.6f});
        auto* t = o->AddComponent<TextMesh>();
        t->text = "+$10";
        t->fontSize = 0.3f;
        t->color = Color::Hex("#8BDB98");
    }
    for (int i = 0; i < 2; ++i) {
        SceneObject* o = world.CreateObject("Sweat");
        o->GetTransform()->SetPosition({i ? 0.3f : -0.3f, 1.9f, -0.6f});
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->emissionRate = 20;
        ps->startSize = 0.1f;
        ps->startColor = Color::Hex("#7FD3FF");
        ps->gravity = {0, -3, 0};
    }

    render->AddUiPass([](World&, UiDrawList& rList) {
        UiTextStyle big;
        big.fontSize = 64;
        big.outlineWidth = 4;
        rList.AddRect({40, 1700}, {1040, 1780}, Color::Hex("#1F2A44"), 40);
        UiImageStyle bar;
        bar.sprite = "rounded";
        bar.cornerRadius = 40;
        bar.color = Color::Hex("#47C96B");
        bar.fillMethod = UiFillMethod::Horizontal;
        bar.fillAmount = 0.62f;
        rList.AddImage({40, 1700}, {1040, 1780}, bar);
        rList.AddText({40, 1700}, {1040, 1780}, "Manager 62%", big);
        UiImageStyle pill;
        pill.sprite = "rounded";
        pill.cornerRadius = 40;
        pill.color = Color(1, 1, 1, 0.92f);
        rList.AddImage({700, 1820}, {1040, 1900}, pill);
        UiImageStyle coin;
        coin.sprite = "emoji:\xF0\x9F\xAA\x99";
        rList.AddImage({710, 1825}, {780, 1895}, coin);
        UiTextStyle money;
        money.fontSize = 64;
        money.color = Color::Hex("#1F2A44");
        rList.AddText({790, 1820}, {1030, 1900}, "1,250", money);
        UiTextStyle hint = big;
        hint.fontSize = 96;
        rList.AddText({0, 500}, {1080, 700}, "HOLD TO WORK", hint);
        UiImageStyle bubble;
        bubble.sprite = "circle";
        bubble.color = Color(1, 1, 1, 0.92f);
        rList.AddImage({620, 1100}, {780, 1260}, bubble);
        UiImageStyle cup;
        cup.sprite = "emoji:\xE2\x98\x95";
        cup.fillMethod = UiFillMethod::Radial360;
        cup.fillAmount = 0.7f;
        rList.AddImage({640, 1120}, {760, 1240}, cup);
    });
    world.RunFrames(30);
    Frame();
    SavePicture("game_frame");
    // Sky, one instanced draw per distinct (mesh, shader) run, one for every blended quad, and the
    // UI's batches by fill (solid insides, rounded rims, letters and icons: a few, as overlapping
    // items of different fills keep their order). Distinct meshes here: about a dozen sizes of five
    // kinds. Most of the floor above is out of view and not drawn.
    const RenderStats& s = render->Stats();
    EXPECT_GT(s.meshInstances, 16 + 3 + 8);
    EXPECT_LT(s.meshInstances, 2 * 16 + 3 + 8);
    EXPECT_LE(s.drawCalls, 1 + 16 + 1 + 8);
    EXPECT_GT(s.sprites, 20);
    // The worker's tinted shirt reads red against the white of its face... of the wall behind.
    Vec3 p = Camera::Main(&world)->WorldToScreenPoint({0, 0.95f, -0.78f});
    TestSupport::Rgba shirt = At(int(p.x), int(p.y));
    EXPECT_GT(shirt.r, shirt.b + 30) << shirt;
}

}  // namespace
