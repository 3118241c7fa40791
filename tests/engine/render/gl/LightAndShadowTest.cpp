// The light that gives the rooms their depth, drawn offscreen by the GL renderer: the ambient is
// a hemisphere (the sky's colour on faces that point up, the ground's on faces that point down),
// and a blob shadow darkens the floor under what casts it, softly to its rim, flat on the floor
// however its object leans, without fighting the floor for its pixels.
#include "GlFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

using namespace Engine;
using TestSupport::Near;
using TestSupport::Rgba;

namespace {

class LightAndShadowTest : public TestSupport::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = world.CreateObject("Camera")->AddComponent<Camera>();
        light = world.CreateObject("Light")->AddComponent<Light>();
        light->GetTransform()->LookAt({0.3f, -1.f, 1.f});
    }

    MeshRenderer* Shape(PrimitiveType rKind, Vec3 rPosition, Vec3 rSize, Color rColor) {
        SceneObject* o = world.CreateObject("Shape");
        o->GetTransform()->SetPosition(rPosition);
        auto* r = o->AddComponent<MeshRenderer>();
        r->primitive = rKind;
        r->size = rSize;
        r->materials = {Material::Lit(rColor)};
        return r;
    }
    Rgba AtWorld(Vec3 rPoint) const {
        const Vec3 p = camera->WorldToScreenPoint(rPoint);
        return At(int(p.x), int(p.y));
    }

    Camera* camera = nullptr;
    Light* light = nullptr;
};

// With the directional light off, only the ambient shows: a white face takes the ground's colour
// and the sky's blended by how far its normal points up.
TEST_F(LightAndShadowTest, AmbientIsTheSkyFromAboveAndTheGroundFromBelow) {
    camera->GetTransform()->SetPosition({0, 0, -10});  // looks along +z
    light->intensity = 0;
    light->ambient = Color::Hex("#B8C8F0");
    light->groundAmbient = Color::Hex("#806040");
    const struct {
        const char* face;
        float tilt;  // degrees about x, from facing up toward the camera
    } kCases[] = {{"tilted up", -37}, {"upright", -90}, {"tilted down", -143}};
    Transform* planes[3];
    for (int i = 0; i < 3; ++i) {
        MeshRenderer* r = Shape(PrimitiveType::Plane, {-2.f + 2.f * i, 0, 0}, {1.6f, 1, 1.6f}, Color(1, 1, 1));
        planes[i] = r->GetTransform();
        planes[i]->SetEulerAngles({kCases[i].tilt, 0, 0});
    }
    Frame();
    SavePicture("hemisphere_ambient");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCases[i].face);
        const Vec3 normal = planes[i]->Up();
        ASSERT_LT(normal.z, 0.f) << "the plane faces the camera";
        const float up = 0.5f + 0.5f * normal.y;
        const Color expected = Color::Lerp(light->groundAmbient, light->ambient, up);
        const Rgba seen = AtWorld(planes[i]->GetPosition());
        EXPECT_TRUE(Near(seen, expected, 4)) << seen << " for the normal's up " << normal.y;
    }
    // The tops read lighter and cooler than the undersides.
    const Rgba top = AtWorld(planes[0]->GetPosition()), under = AtWorld(planes[2]->GetPosition());
    EXPECT_GT(top.b, under.b + 60);
    EXPECT_GT(top.r, under.r + 20);
}

class BlobShadowTest : public LightAndShadowTest {
protected:
    void SetUp() override {
        LightAndShadowTest::SetUp();
        camera->GetTransform()->SetPosition({0, 5, -5});
        camera->GetTransform()->LookAt({0, 0, 0});
        floor = Color::Hex("#C89B6D");
        Shape(PrimitiveType::Box, {0, -0.1f, 0}, {12, 0.2f, 12}, floor);  // its top at y = 0
        SceneObject* o = world.CreateObject("Shadow");
        o->GetTransform()->SetPosition({0, 0.03f, 0});
        shadow = o->AddComponent<BlobShadow>();
        shadow->size = {2.f, 2.f};
    }
    // The floor's pixels at rPoints with the shadow drawn, then without it.
    void Draw(const std::vector<Vec3>& rPoints, std::vector<Rgba>& rWith, std::vector<Rgba>& rWithout) {
        rWith.clear(), rWithout.clear();
        shadow->SetEnabled(true);
        Frame();
        for (const Vec3& p : rPoints) rWith.push_back(AtWorld(p));
        shadow->SetEnabled(false);
        Frame();
        for (const Vec3& p : rPoints) rWithout.push_back(AtWorld(p));
    }
    // How much of the unshadowed light is left, by the green channel (the floor's middle one).
    static float Kept(const Rgba& rWith, const Rgba& rWithout) { return float(rWith.g) / float(rWithout.g); }

    Color floor;
    BlobShadow* shadow = nullptr;
};

TEST_F(BlobShadowTest, DarkensTheFloorUnderItAndFadesOutToItsRim) {
    std::vector<Vec3> points;
    // Rings at shares of the radius, eight points each, in the floor's plane.
    const float kRings[] = {0.f, 0.2f, 0.6f, 0.97f, 1.2f};
    for (float ring : kRings)
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * 0.785398f;
            points.push_back(Vec3(std::cos(a), 0, std::sin(a)) * ring);
        }
    std::vector<Rgba> with, without;
    Draw(points, with, without);
    shadow->SetEnabled(true);
    Frame();
    SavePicture("blob_shadow");
    const float a = shadow->color.a;
    for (size_t i = 0; i < points.size(); ++i) {
        const float ring = kRings[i / 8];
        SCOPED_TRACE(testing::Message() << "at " << ring << " of the radius, point " << i % 8);
        const float kept = Kept(with[i], without[i]);
        if (ring <= 0.2f)  // the dark middle, the same darkness at every pixel: no depth fight with the floor
            EXPECT_NEAR(kept, 1.f - a, 0.02f) << with[i] << " over " << without[i];
        else if (ring < 0.9f)  // fading
            EXPECT_TRUE(kept > 1.f - a + 0.02f && kept < 0.99f) << with[i] << " over " << without[i];
        else  // at the rim and beyond: the floor as it is
            EXPECT_GT(kept, 0.985f) << with[i] << " over " << without[i];
        EXPECT_LE(with[i].g, without[i].g);
    }
}

// A shadow lies flat on the floor whatever its object's tilt: only the heading turns it.
TEST_F(BlobShadowTest, LiesFlatTurnedByItsObjectsHeadingAlone) {
    shadow->size = {3.f, 0.8f};
    std::vector<Vec3> points;
    for (int x = -16; x <= 16; ++x)
        for (int z = -16; z <= 16; ++z) points.push_back(Vec3(float(x), 0, float(z)) * 0.1f);
    std::vector<Rgba> turned, unused, tilted;
    shadow->GetTransform()->SetEulerAngles({70, 40, 0});
    Draw(points, tilted, unused);
    shadow->GetTransform()->SetEulerAngles({0, 40, 0});
    Draw(points, turned, unused);
    int darker = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(std::abs(turned[i].g - tilted[i].g), 1) << "at " << i;
        darker += turned[i].g < unused[i].g;
    }
    // Its long side (its size's x) runs along the object's turned right, its short one along
    // the turned forward.
    const Vec3 right = shadow->GetTransform()->Right(), forward = shadow->GetTransform()->Forward();
    std::vector<Rgba> with, without;
    Draw({right * 0.9f, forward * 0.9f}, with, without);
    EXPECT_LT(Kept(with[0], without[0]), 0.95f) << "0.9 to the right, of a half-length of 1.5";
    EXPECT_GT(Kept(with[1], without[1]), 0.985f) << "0.9 forward, past the half-width of 0.4";
    EXPECT_GT(darker, 20);
}

}  // namespace
