// Walking the home's figure with a finger, over the real scene "Home": a drag turns it towards
// the drag and walks it, a press on a screen button leaves it as it was, a drag of a pixel walks
// it straight on, and the walls and furniture stop it without walling off any decoration's spot.
// The figure wears the selected skin.
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/HomeController.h"
#include "game/store/SkinData.h"
#include "game/worker/WorkerSkin.h"
#include "tests/game/home/HomeRun.h"

#include <gtest/gtest.h>

using namespace HomeTest;
using Engine::Vec2;
using Engine::Vec3;

namespace {

struct Steer : HomeRun {
    void Down(Vec2 rPx) {
        Input()->Push({Engine::InputEventType::PointerDown, Engine::InputModule::kMouseFingerId, rPx, {}});
    }
    void MoveTo(Vec2 rPx) {
        Input()->Push({Engine::InputEventType::PointerMove, Engine::InputModule::kMouseFingerId, rPx, {}});
    }
    void Up(Vec2 rPx) {
        Input()->Push({Engine::InputEventType::PointerUp, Engine::InputModule::kMouseFingerId, rPx, {}});
    }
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

// Every decoration's spot can be walked to from where the figure starts: turned towards the spot
// every frame and walked, round whatever furniture and looks stand on the way.
TEST(HomeSteering, EverySpotCanBeWalkedToFromTheStart) {
    Steer run;
    run.EnterHome();
    GameData::SetPlayerMoney(0);  // nothing is paid on the way
    run.Figure()->GetComponent<GameCore::Game::Home::HomeController>()->SetEnabled(false);
    const Vec3 start = run.Figure()->GetTransform()->GetPosition();
    const auto& decorations = run.world.FindObject("Decorations")->GetTransform()->Children();
    ASSERT_FALSE(decorations.empty());
    for (Engine::Transform* t : decorations) {
        const std::string& name = t->GetObject()->GetName();
        run.Figure()->GetTransform()->SetPosition(start);
        run.world.RunFrames(2);
        const Vec3 target = run.AreaCentre(name);
        float left = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            const Vec3 to = (target - run.Figure()->GetTransform()->GetPosition()) * Vec3(1, 0, 1);
            left = glm::length(to);
            if (left < 0.3f) break;
            run.Actor()->Turn(to / left);
            run.Actor()->Move();
            run.world.RunFrames(1);
        }
        run.Actor()->StopMove();
        EXPECT_LT(left, 0.3f) << name << "'s spot is out of reach";
    }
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

// From each of eight facings, a drag towards each of eight directions turns the figure to face the
// drag within a short time and walks it that way, also for a drag straight behind him and a short
// one. The finger moves the way a hand drags: a few pixels a frame.
TEST(HomeSteering, EveryDragTurnsTheFigureWithinAShortTimeFromEveryFacing) {
    constexpr float kPi = 3.14159265f;
    Steer run;
    run.EnterHome();
    for (int facing = 0; facing < 8; ++facing) {
        for (int drag = 0; drag < 8; ++drag) {
            for (float length : {120.f, 24.f}) {
                SCOPED_TRACE("facing " + std::to_string(facing * 45) + ", drag " + std::to_string(drag * 45) + ", " +
                             std::to_string(int(length)) + " px");
                const float f = float(facing) * kPi / 4, a = float(drag) * kPi / 4;
                run.Figure()->GetTransform()->SetPosition({-0.5f, 0.f, -1.2f});  // room all round
                run.Figure()->GetTransform()->SetRotation(
                    Engine::Math::LookRotation({std::sin(f), 0, std::cos(f)}, {0, 1, 0}));
                run.world.RunFrames(2);
                // Screen right is world +x, screen up world +z.
                const Vec2 dir{std::sin(a), std::cos(a)};
                const Vec3 want{dir.x, 0, dir.y};
                const Vec2 from{270, 480};
                run.Down(from);
                run.world.RunFrames(1);
                for (int i = 1; i <= 8; ++i) {
                    run.MoveTo(from + dir * (length * float(i) / 8.f));
                    run.world.RunFrames(1);
                }
                run.world.RunSeconds(0.3f);
                EXPECT_GT(glm::dot(run.Forward(), want), 0.97f) << "faces the drag";
                const Vec3 p0 = run.Figure()->GetTransform()->GetPosition();
                run.world.RunSeconds(0.2f);
                const Vec3 step = (run.Figure()->GetTransform()->GetPosition() - p0) * Vec3(1, 0, 1);
                EXPECT_GT(glm::dot(step, want), 0.2f) << "walks that way";
                run.Up(from + dir * length);
                run.world.RunFrames(2);
            }
        }
    }
}

// A drag that turns back without lifting the finger turns him back: the steering follows where the
// finger goes now, not where it went down. Against the table, short drags away from it walk him off.
TEST(HomeSteering, DraggingBackWithoutLiftingTurnsHimAround) {
    struct Case {
        const char* name;
        float fps;
    };
    for (Case c : {Case{"at 60 frames a second", 60.f}, Case{"at 20 frames a second", 20.f}}) {
        SCOPED_TRACE(c.name);
        Steer run;
        run.EnterHome();
        run.Figure()->GetTransform()->SetPosition({-0.5f, 0.f, -1.2f});
        const float dt = 1.f / c.fps;
        const Vec2 from{200, 480};
        run.Down(from);
        run.world.Step(dt);
        for (int i = 1; i <= 10; ++i) {  // 150 px to the right, then held there a second
            run.MoveTo(from + Vec2(15.f * float(i), 0));
            run.world.Step(dt);
        }
        for (float t = 0; t < 1.f; t += dt) run.world.Step(dt);
        ASSERT_GT(run.Forward().x, 0.97f);
        for (int i = 1; i <= 6; ++i) {  // 60 px back to the left, still right of where it went down
            run.MoveTo(from + Vec2(150.f - 10.f * float(i), 0));
            run.world.Step(dt);
        }
        for (float t = 0; t < 0.4f; t += dt) run.world.Step(dt);
        EXPECT_LT(run.Forward().x, -0.97f) << "turned round to the way the finger goes";
        run.Up(from);
        run.world.Step(dt);
    }
}

TEST(HomeSteering, ShortDragsAwayFromTheTableWalkHimOff) {
    Steer run;
    run.EnterHome();
    // Against the table's left side, walking into it.
    run.Figure()->GetTransform()->SetPosition({0.6f, 0.f, -0.4f});
    run.Figure()->GetTransform()->SetRotation(Engine::Math::LookRotation({1, 0, 0}, {0, 1, 0}));
    run.Down({270, 480});
    run.world.RunFrames(1);
    run.MoveTo({300, 480});
    run.world.RunSeconds(0.6f);
    run.Up({300, 480});
    run.world.RunFrames(2);
    const Vec3 before = run.Figure()->GetTransform()->GetPosition();
    for (int i = 0; i < 3; ++i) {  // three short flicks to the left
        run.Down({270, 480});
        run.world.RunFrames(1);
        for (int k = 1; k <= 3; ++k) {
            run.MoveTo({270.f - 6.f * float(k), 480});
            run.world.RunFrames(1);
        }
        run.world.RunSeconds(0.15f);
        run.Up({252, 480});
        run.world.RunFrames(2);
    }
    EXPECT_LT(run.Forward().x, -0.9f) << "turned away from the table";
    EXPECT_LT(run.Figure()->GetTransform()->GetPosition().x, before.x - 0.2f) << "and walked off";
}
