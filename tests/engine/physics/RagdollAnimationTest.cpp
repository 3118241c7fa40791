// The worker's body end to end: an animator swings kinematic bones whose trigger colliders touch
// a pickup; at death the animator is switched off and the bones are handed to physics.
#include "PhysicsFixture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

TEST_F(PhysicsFixture, AnimatedKinematicBonesTouchWhatTheySwingIntoAndFallWhenReleased) {
    AnimationSystem::Install(world);
    Floor();
    SceneObject* pickup = Spawn("Pickup", {0.55f, 1.0f, 0});
    Box(pickup, {0.3f, 0.3f, 0.3f}, true);
    Record(pickup, "P");

    SceneObject* figure = Spawn("Worker", {0, 0, 0});
    SceneObject* hip = Spawn("Hip", {0, 1.0f, 0}, figure->GetTransform());
    SceneObject* arm = Spawn("Arm", {0, 1.3f, 0}, hip->GetTransform());
    for (SceneObject* bone : {hip, arm}) {
        bone->SetLayer(Layers::kWorker);
        Box(bone, {0.2f, 0.6f, 0.2f}, true);
        bone->AddComponent<Rigidbody>()->SetKinematic(true);
    }
    auto* joint = arm->AddComponent<Joint>();
    joint->connectedBody = hip->GetComponent<Rigidbody>();
    joint->anchor = {0, -0.3f, 0};
    joint->kind = JointKind::Hinge;
    joint->axis = {0, 0, 1};
    joint->lowerLimit = -120;
    joint->upperLimit = 120;

    // The arm swings from straight up to pointing at the pickup (90 degrees about z, to +x).
    auto clip = std::make_shared<AnimationClip>();
    clip->PositionKey("Hip/Arm", 0, {0, 0.3f, 0}).PositionKey("Hip/Arm", 1, {0.3f, 0, 0});
    clip->RotationKey("Hip/Arm", 0, Quat(1, 0, 0, 0)).RotationKey("Hip/Arm", 1, Math::Euler(0, 0, -90)).Finish();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController::Layer layer;
    layer.states.push_back({"Swing", clip, 1.f});
    controller->layers.push_back(layer);
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(controller);

    Steps(25);
    EXPECT_TRUE(journal.lines.empty()) << "the arm has not swung there yet";
    Steps(40);
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.Runs("P:").front(), "P:enter:Arm");
    EXPECT_NEAR(arm->GetTransform()->GetPosition().x, 0.3f, 1e-4f) << "arm at the end of its swing";
    EXPECT_NEAR(arm->GetTransform()->GetPosition().y, 1.0f, 1e-4f);

    // Death: animation off, bodies dynamic, colliders solid.
    animator->SetEnabled(false);
    for (SceneObject* bone : {hip, arm}) {
        bone->GetComponent<Rigidbody>()->SetKinematic(false);
        bone->GetComponent<BoxCollider>()->SetTrigger(false);
    }
    Steps(150);
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.lines.back(), "P:exit:Arm") << "the falling arm left the pickup";
    for (SceneObject* bone : {hip, arm}) EXPECT_LT(bone->GetTransform()->GetPosition().y, 0.5f) << bone->GetName();
    Vec3 onArm = arm->GetTransform()->TransformPoint(joint->anchor);
    Vec3 onHip = hip->GetTransform()->TransformPoint({0, 0, 0});  // the arm hung from the hip's center
    EXPECT_LT(glm::distance(onArm, onHip), 0.05f);
}

}  // namespace
