// Walking the home's figure with a finger, over the real scene "Home": a drag turns it towards
// the drag and walks it, a press on a screen button leaves it as it was, a drag of a pixel walks
// it straight on, and the walls and furniture stop it. The figure wears the selected skin.
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/store/SkinData.h"
#include "game/worker/WorkerSkin.h"
#include "game/home/HomeController.h"
#include "tests/game/home/HomeRun.h"

#include <gtest/gtest.h>

using namespace HomeTest;
using Engine::Vec2;
using Engine::Vec3;

namespace {

struct Steer : HomeRun {
    void Down(Vec2 rPx) { Input()->Push({Engine::InputEventType::PointerDown, Engine::InputModule::kMouseFingerId, rPx, {}}); }
    void MoveTo(Vec2 rPx) { Input()->Push({Engine::InputEventType::PointerMove, Engine::InputModule::kMouseFingerId, rPx, {}}); }
    void Up(Vec2 rPx) { Input()->Push({Engine::InputEventType::PointerUp, Engine::InputModule::kMouseFingerId, rPx, {}}); }
    // A finger down at (270, 300) for a frame, then moved to rPx.
    void Drag(Vec2 rPx) {
        Down({270, 300});
        world.RunFrames(1);
        MoveTo(rPx);
    }
    Vec3 Forward() const { return Figure()->GetTransform()->Forward(); }
    Vec3 Velocity() const { return Figure()->GetComponent<Engine::Rigidbody>()->GetVelocity(); }
    bool Moving() const { return Figure()->GetComponent<Engine::Animator>()->GetBool("Move"); }
};

}  // namespace

TEST(HomeSteering, ADragTurnsTheFigureTowardsItAndWalksItThere) {
    Steer run;
    run.EnterHome();
    const Vec3 start = run.Figure()->GetTransform()->GetPosition();
    run.Drag({370, 300});  // to the right on screen: world +x
    run.world.RunSeconds(1.f);
    EXPECT_TRUE(run.Moving());
    EXPECT_GT(run.Forward().x, 0.95f) << "turned to face the drag";
    const Vec3 now = run.Figure()->GetTransform()->GetPosition();
    EXPECT_GT(now.x - start.x, 0.8f);
    EXPECT_NEAR(glm::length(run.Velocity() * Vec3(1, 0, 1)), 1.5f, 0.05f);
    run.Up({370, 300});
    run.world.RunFrames(2);
    EXPECT_FALSE(run.Moving());
    EXPECT_LT(glm::length(run.Velocity() * Vec3(1, 0, 1)), 0.01f);
}

TEST(HomeSteering, ADragOfOnePixelWalksStraightOn) {
    Steer run;
    run.EnterHome();
    const Vec3 before = run.Forward();
    run.Drag({271, 300});
    run.world.RunFrames(20);
    EXPECT_TRUE(run.Moving());
    EXPECT_NEAR(glm::dot(run.Forward(), before), 1.f, 1e-4f) << "not turned";
    EXPECT_NEAR(glm::dot(glm::normalize(run.Velocity() * Vec3(1, 0, 1)), before), 1.f, 1e-3f);
}

TEST(HomeSteering, AFingerOnAScreenButtonLeavesTheFigureAsItWas) {
    Steer run;
    run.EnterHome();
    run.Drag({270, 400});
    run.world.RunSeconds(0.3f);
    ASSERT_TRUE(run.Moving());
    const Vec3 forward = run.Forward();
    const Vec3 velocity = run.Velocity();
    // The held finger slides onto the restart button: steering stops reading it.
    run.MoveTo(run.CentreOf("HomePanel", "RestartBtn") * 0.5f);
    run.world.RunFrames(10);
    EXPECT_TRUE(run.Moving()) << "still walking";
    EXPECT_NEAR(glm::dot(run.Forward(), forward), 1.f, 1e-4f);
    // Nothing steers it: it goes on the way it went, only slowed by the floor.
    const Vec3 flat = run.Velocity() * Vec3(1, 0, 1);
    EXPECT_GT(glm::dot(glm::normalize(flat), glm::normalize(velocity * Vec3(1, 0, 1))), 0.99f);
}

TEST(HomeSteering, WallsStopTheFigure) {
    Steer run;
    run.EnterHome();
    run.Drag({270, 200});  // down on screen: towards the front wall
    run.world.RunSeconds(4.f);
    EXPECT_GT(run.Figure()->GetTransform()->GetPosition().z, -3.5f) << "inside the room";
}

TEST(HomeFigure, WearsTheSelectedSkinLikeTheWorker) {
    Steer run;
    auto skins = SkinData::Load();
    ASSERT_TRUE(skins);
    // The last skin: its own colours and an accessory.
    int index = 0;
    for (int i = 0; i < 64; ++i)
        if (skins->Find(i)) index = i;
    const SkinAssetData* look = skins->Find(index);
    ASSERT_NE(look, nullptr);
    GameData::SetCurSelectSkinIndex(index);
    run.EnterHome();
    Engine::Transform* hips = run.Figure()->GetTransform()->Find("Body/Hips");
    auto colourOf = [](Engine::Transform* rPart) {
        return rPart->GetObject()->GetComponent<Engine::MeshRenderer>()->materials[0].GetColor("_Color");
    };
    EXPECT_EQ(colourOf(hips->Find("Torso")), look->shirt);
    EXPECT_EQ(colourOf(hips->Find("Torso/Tie")), look->tie);
    EXPECT_EQ(colourOf(hips), look->trousers);
    EXPECT_EQ(colourOf(hips->Find("LegL/LegL")), look->trousers) << "the leg's mesh under its pivot";
    EXPECT_EQ(colourOf(hips->Find("Torso/ArmR/ArmR")), look->shirt);
    EXPECT_EQ(colourOf(hips->Find("Torso/HeadPart/Hair")), look->hair);
    ASSERT_NE(look->accessory, ESkinAccessory::None) << "the last skin wears an accessory";
    EXPECT_NE(hips->Find(std::string("Torso/HeadPart/") + GameCore::Game::WorkerSkin::kAccessoryName), nullptr);
}
