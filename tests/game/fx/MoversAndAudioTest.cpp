/*
 * Spins and slides objects for a set number of frames and compares where they point or stand with
 * values worked out by hand. The spinner needs an axis and a speed; the slider needs two end
 * transforms, which Slide sets before it activates the root. The audio test runs no frames, since
 * a source that was started shows as playing at once.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/fx/AudioManager.h"
#include "game/fx/AutoMove.h"
#include "game/fx/AutoRotate.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(AutoRotate, NinetyDegreesASecondIsAQuarterTurnInTheNegativeSense) {
    struct Case {
        ERotateAxis axis;
        Vec3 probe;     // a local direction that the spin moves
        Vec3 expected;  // where it points after one second
    };
    // A negative turn about +y takes +z (forward) to -x; about +x takes +z to +y; about +z takes
    // +x to -y.
    const Case cases[] = {
        {ERotateAxis::Up, {0, 0, 1}, {-1, 0, 0}},
        {ERotateAxis::Right, {0, 0, 1}, {0, 1, 0}},
        {ERotateAxis::Forward, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        World world;
        auto* r = world.CreateObject("spinner")->AddComponent<AutoRotate>();
        r->rotateSpeed = 90.f;
        r->axis = c.axis;
        world.RunFrames(60, 1.f / 60);
        // Each probe is at right angles to its axis; a direction along the axis would not move and
        // would prove nothing.
        Vec3 got = r->GetTransform()->TransformDirection(c.probe);
        EXPECT_NEAR(glm::distance(got, c.expected), 0.f, 1e-3f) << EnumName(c.axis);
    }
}

TEST(AutoRotate, AnUnknownAxisLeavesTheObjectAlone) {
    World world;
    auto* r = world.CreateObject("spinner")->AddComponent<AutoRotate>();
    r->rotateSpeed = 90.f;
    r->axis = ERotateAxis(9);
    world.RunFrames(30);
    EXPECT_EQ(r->GetTransform()->GetRotation(), Quat(1, 0, 0, 0));
}

struct Slide {
    World world;
    AutoMove* mover;
    Transform* child;
    explicit Slide(float rSpeed) {
        // The root stays inactive until both ends and the speed are set, because running it
        // without the ends is the missing-end case tested below.
        SceneObject* root = world.CreateObject("slider", nullptr, false);
        child = world.CreateObject("platform", root->GetTransform())->GetTransform();
        Transform* a = world.CreateObject("a")->GetTransform();
        Transform* b = world.CreateObject("b")->GetTransform();
        b->SetPosition({2, 0, 0});
        mover = root->AddComponent<AutoMove>();
        mover->oriPos = a;
        mover->desPos = b;
        mover->moveSpeed = rSpeed;
        root->SetActive(true);
    }
};

TEST(AutoMove, SlidesToOneEndTurnsWithinATenthAndComesBack) {
    Slide s(1.f);
    s.world.RunFrames(60, 0.05f);  // 3 s at 1 unit/s along a 2-unit line
    // It turned near x = 1.9 (within 0.1 of the end) and has come back 1.1 from there.
    EXPECT_FALSE(s.mover->IsMovingToDes());
    // Steps are 0.05, so rounding decides whether it turns at 1.9 or 1.95, giving 0.8 or 0.9 after
    // 3 units of travel; the tolerance admits both.
    EXPECT_NEAR(s.child->GetPosition().x, 0.85f, 0.06f);
    // One more unit of travel covers the 0.7 to 0.85 left before the turn near the start.
    s.world.RunFrames(20, 0.05f);
    EXPECT_TRUE(s.mover->IsMovingToDes()) << "turned again near the start";
}

TEST(AutoMove, AStepOfAFifthOrMoreCanPassAnEndAndKeepSliding) {
    Slide s(9.f);  // 0.45 a frame at 0.05 s: ... 1.8, 2.25 is never within 0.1 of 2
    // Twenty steps of 0.45 add up to 9, well past the end at 2, where the turning zone is 0.2
    // wide.
    s.world.RunFrames(20, 0.05f);
    EXPECT_TRUE(s.mover->IsMovingToDes());
    EXPECT_GT(s.child->GetPosition().x, 5.f);
}

TEST(AutoMove, AMissingEndIsOneErrorLineAndNoMotion) {
    World world;
    SceneObject* root = world.CreateObject("slider", nullptr, false);
    Transform* child = world.CreateObject("platform", root->GetTransform())->GetTransform();
    root->AddComponent<AutoMove>();
    root->SetActive(true);
    // Capture begins after activation, so the one error comes from the ten frames and is not
    // repeated in each.
    LogCapture log;
    world.RunFrames(10);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(child->GetPosition(), Vec3(0, 0, 0));
}

TEST(AudioManager, PlayHeadAudioPlaysTheHeadSourceAndNothingWhenUnset) {
    World world;
    world.AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
    auto* head = world.CreateObject("head")->AddComponent<AudioSource>();
    head->clip = "HeadBump";
    auto* heart = world.CreateObject("heart")->AddComponent<AudioSource>();
    heart->clip = "Heartbeat";
    auto* manager = world.CreateObject("AudioManager")->AddComponent<GameCore::Manager::AudioManager>();
    manager->PlayHeadAudio();  // not set yet: nothing
    manager->HeadAS = head;
    // The heart source is set as well, so its silence shows that the head source was chosen.
    manager->heartAS = heart;
    manager->PlayHeadAudio();
    EXPECT_TRUE(head->IsPlaying());
    EXPECT_FALSE(heart->IsPlaying());
}

}  // namespace
