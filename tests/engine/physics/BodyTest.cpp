/*
 * Drops, pushes and joins rigid bodies in a stepped physics world and compares places and speeds
 * with values worked out by hand. Objects get a collider and a Rigidbody, the world advances in
 * fixed steps, and setters called between steps show their effect in the transforms afterwards.
 * Two tests run worlds of their own, so they must put the fixture's world back as the current one,
 * and in one case the shared trigger journal too, before they end.
 */
#include "PhysicsFixture.h"

#include <cmath>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

// Adds nothing to the fixture; gtest takes the suite's name from the class.
class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndFallsFromThereOnceDynamic) {
    SceneObject* o = Spawn("Crate", {0, 5, 0});
    Box(o, {1, 1, 1});
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    // Carried sideways fast while kinematic: the speed must not survive the switch.
    for (int i = 0; i < 25; ++i) {
        // At 0.02 s a step, 0.2 m is a speed of 10 m/s. If it survived the switch, the first
        // dynamic step would move the body another 0.2 m in x, far more than the 1e-4 allowed
        // below.
        o->GetTransform()->SetPosition({0.2f * float(i), 5, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(o->GetTransform()->GetPosition().y, 5.f) << "gravity moved a kinematic body";
    const Vec3 before = o->GetTransform()->GetPosition();

    rb->SetKinematic(false);
    Steps(1);
    Vec3 p = o->GetTransform()->GetPosition();
    // One step of free fall from rest is g * dt^2 = 4 mm; anything more is a jump.
    EXPECT_NEAR(p.x, before.x, 1e-4f);
    EXPECT_NEAR(p.y, before.y, 0.01f);
    EXPECT_LT(p.y, before.y);

    Steps(49);  // one second of fall in all
    p = o->GetTransform()->GetPosition();
    // The formula gives a fall of 4.905 m. Adding it up in 50 steps that each change the speed
    // first gives 9.81 * 0.0004 * 1275, about 5.0 m, which is why the tolerance is as wide as
    // 0.15.
    EXPECT_NEAR(p.y, 5.f - 0.5f * 9.81f * 1.f, 0.15f);
    EXPECT_NEAR(p.x, before.x, 1e-3f);
    EXPECT_NEAR(rb->GetVelocity().y, -9.81f, 0.3f);
}

// A body made dynamic with a velocity given in the same frame starts with it (a ragdoll pushed as
// it goes limp), not at rest.
TEST_F(BodyTest, AVelocityGivenWithTheSwitchToDynamicIsItsStart) {
    SceneObject* o = Spawn("Crate", {0, 5, 0});
    Box(o, {1, 1, 1});
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    Steps(2);
    // No step runs between the switch and the new velocity, so both reach the simulation together.
    rb->SetKinematic(false);
    rb->SetVelocity({3, 0, 0});
    Steps(10);  // 0.2 s
    // 3 m/s for 0.2 s. A body that started from rest would still be near x = 0.
    EXPECT_NEAR(o->GetTransform()->GetPosition().x, 0.6f, 0.02f);
    EXPECT_NEAR(rb->GetVelocity().x, 3.f, 0.01f);
}

TEST_F(BodyTest, SolidColliderStopsABallAndATriggerLetsItThrough) {
    struct Case {
        bool trigger;
        bool enabled;
        bool expectStopped;
    };
    // In turn: a solid collider, an enabled trigger, and a solid collider that is switched off.
    // The last two must both let the ball pass.
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        World w;
        // Each case gets its own world, so no shelf or ball of an earlier case is in the way. It
        // is made current before physics is installed and objects are created.
        World::SetCurrent(&w);
        PhysicsWorld::Install(w);
        SceneObject* shelf = w.CreateObject("Shelf");
        auto* box = shelf->AddComponent<BoxCollider>();
        // The shelf is 0.2 thick around y = 0, so its top is at 0.1 and a ball of radius 0.25
        // comes to rest with its center at 0.35.
        box->SetSize({4, 0.2f, 4});
        box->SetTrigger(c.trigger);
        box->SetEnabled(c.enabled);
        SceneObject* ball = w.CreateObject("Ball");
        ball->GetTransform()->SetPosition({0, 2, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<Rigidbody>();
        for (int i = 0; i < 100; ++i) w.Step(kStep);
        float y = ball->GetTransform()->GetPosition().y;
        if (c.expectStopped)
            EXPECT_NEAR(y, 0.1f + 0.25f, 0.05f) << "trigger " << c.trigger << " enabled " << c.enabled;
        else
            EXPECT_LT(y, -1.f) << "trigger " << c.trigger << " enabled " << c.enabled;
    }
    // The last world of the loop is destroyed by now, so the current world must point back to the
    // fixture's before anything uses it.
    World::SetCurrent(&world);
}

TEST_F(BodyTest, VelocitySetByGameCodeMovesABodyWithFrozenRotation) {
    Floor();
    // Half of the capsule's height of 2 is 1, so with its center at y = 1 it starts out standing
    // on the floor.
    SceneObject* walker = Spawn("Walker", {0, 1.0f, 0});
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(2.f);
    auto* rb = walker->AddComponent<Rigidbody>();
    // An upright capsule driven along a floor would tip over. The angle check at the end relies on
    // this lock.
    rb->SetFreezeRotation(true);
    Steps(10);
    for (int i = 0; i < 50; ++i) {
        Vec3 v = rb->GetVelocity();
        // Replaces the sideways speed and hands y back as it was read, so gravity and the floor's
        // support keep their effect. Fifty steps of 0.02 s at 1.5 m/s give the 1.5 m expected
        // below.
        rb->SetVelocity({1.5f, v.y, 0});
        Steps(1);
    }
    Vec3 p = walker->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 1.5f, 0.1f);
    EXPECT_NEAR(p.y, 1.f, 0.05f) << "the capsule should stand on the floor";
    EXPECT_LT(Math::Angle(walker->GetTransform()->GetRotation(), Quat(1, 0, 0, 0)), 0.5f);
}

// Five parts in a hierarchy as a figure's skeleton is built: hip at the top, torso and head
// above it, two legs below; kinematic with trigger colliders until it is handed to physics.
struct Ragdoll {
    SceneObject* root;
    // In the order of building: hip, torso, head, left leg, right leg. The test picks the hip and
    // the torso by index.
    std::vector<SceneObject*> parts;
    // Runs parallel to anchorsOnParent: entry i of both belongs to the same joint.
    std::vector<Joint*> joints;
    std::vector<Vec3> anchorsOnParent;  // each joint's anchor in its connected body's frame
};

// Creates the parts first and the joints second, as a joint needs the Rigidbody of its connected
// part. The pointers returned are to objects of the given world and can be used as long as those
// exist.
Ragdoll BuildRagdoll(World& rWorld, Vec3 rAt) {
    Ragdoll r;
    r.root = rWorld.CreateObject("Figure");
    r.root->GetTransform()->SetPosition(rAt);
    // Also appends to r.parts, so the order of the calls below fixes the indexes the test uses.
    auto part = [&](const char* rName, Transform* rParent, Vec3 rLocal, Vec3 rSize) {
        SceneObject* o = rWorld.CreateObject(rName, rParent);
        o->GetTransform()->SetLocalPosition(rLocal);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(rSize);
        box->SetTrigger(true);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        r.parts.push_back(o);
        return o;
    };
    SceneObject* hip = part("Hip", r.root->GetTransform(), {0, 1.0f, 0}, {0.4f, 0.2f, 0.2f});
    SceneObject* torso = part("Torso", hip->GetTransform(), {0, 0.35f, 0}, {0.4f, 0.45f, 0.2f});
    SceneObject* head = part("Head", torso->GetTransform(), {0, 0.4f, 0}, {0.2f, 0.25f, 0.2f});
    SceneObject* legL = part("LegL", hip->GetTransform(), {-0.12f, -0.5f, 0}, {0.14f, 0.75f, 0.14f});
    SceneObject* legR = part("LegR", hip->GetTransform(), {0.12f, -0.5f, 0}, {0.14f, 0.75f, 0.14f});
    auto join = [&](SceneObject* rChild, SceneObject* rParent, JointKind rKind, Vec3 rAnchor) {
        auto* j = rChild->AddComponent<Joint>();
        j->kind = rKind;
        j->connectedBody = rParent->GetComponent<Rigidbody>();
        j->anchor = rAnchor;
        j->axis = {1, 0, 0};
        r.joints.push_back(j);
        // Holds because every child here sits directly under its connected body, unturned and
        // unscaled. For the torso, 0.35 - 0.25 = 0.1 is the top of the hip's box. It must be taken
        // now, before physics moves the parts apart.
        r.anchorsOnParent.push_back(rChild->GetTransform()->GetLocalPosition() + rAnchor);
    };
    join(torso, hip, JointKind::ConeTwist, {0, -0.25f, 0});
    join(head, torso, JointKind::ConeTwist, {0, -0.15f, 0});
    // Seen from the hip this is -0.5 + 0.4 = -0.1, the underside of its box.
    join(legL, hip, JointKind::Hinge, {0, 0.4f, 0});
    join(legR, hip, JointKind::Hinge, {0, 0.4f, 0});
    return r;
}

TEST_F(BodyTest, RagdollOfFivePartsFallsAsOneLimpBodyAndStaysJoined) {
    Floor();
    // The hip is 1.0 above the figure's root, so it starts at 0.45 + 1.0 = 1.45. The legs end at
    // 1.45 - 0.5 - 0.375 = 0.575, clear of the floor.
    Ragdoll r = BuildRagdoll(world, {0, 0.45f, 0});
    Steps(25);
    // The joints must already be linked while the parts are kinematic, so that they hold from the
    // first dynamic step.
    for (Joint* j : r.joints) EXPECT_TRUE(j->IsLinked());
    const float hipStart = r.parts[0]->GetTransform()->GetPosition().y;
    EXPECT_FLOAT_EQ(hipStart, 1.45f) << "kinematic parts must stay where the figure holds them";

    // Handing the body to physics, in the order the worker does it.
    for (SceneObject* p : r.parts) p->GetComponent<Rigidbody>()->SetKinematic(false);
    // Left as triggers, the parts would fall through the floor, just as the ball passes the
    // trigger shelf above.
    for (SceneObject* p : r.parts) p->GetComponent<BoxCollider>()->SetTrigger(false);
    r.parts[1]->GetComponent<Rigidbody>()->AddImpulse({0, 0, 0.6f});  // a nudge so it topples
    // Four seconds, enough for the figure to fall and come to rest, which the speed check at the
    // end needs.
    Steps(200);

    for (SceneObject* p : r.parts) {
        float y = p->GetTransform()->GetPosition().y;
        EXPECT_GT(y, -0.05f) << p->GetName() << " went through the floor";
        EXPECT_LT(y, 0.6f) << p->GetName() << " did not come down";
    }
    // Every joint still holds: the anchor seen from both bodies is the same point.
    for (size_t i = 0; i < r.joints.size(); ++i) {
        Joint* j = r.joints[i];
        EXPECT_TRUE(j->IsLinked());
        // The joint's own anchor is in the child's frame and the stored one in the parent's. Both
        // are turned into world points, so a joint that gave way shows up as a distance between
        // them.
        Vec3 onChild = j->GetTransform()->TransformPoint(j->anchor);
        Vec3 onParent = j->connectedBody->GetTransform()->TransformPoint(r.anchorsOnParent[i]);
        EXPECT_LT(glm::distance(onChild, onParent), 0.05f) << j->GetObject()->GetName() << " came apart";
    }
    // Limp and at rest, not flying about.
    for (SceneObject* p : r.parts)
        EXPECT_LT(glm::length(p->GetComponent<Rigidbody>()->GetVelocity()), 0.2f) << p->GetName();
}

TEST_F(BodyTest, SameSceneSameStepsSamePlacesAndTriggerCalls) {
    // Builds the same world from nothing on every call and hands back the final places and the
    // trigger calls, so two calls can be compared.
    auto run = [](std::vector<Vec3>& rPlaces, std::vector<std::string>& rCalls) {
        World w;
        PhysicsWorld::Install(w);
        PhysicsTest::TriggerJournal journal;
        // The recorders write through this static, which now refers to the local journal and no
        // longer to the fixture's journal of the same name.
        PhysicsTest::TriggerRecorder::sJournal = &journal;
        SceneObject* floor = w.CreateObject("Floor");
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        for (int i = 0; i < 6; ++i) {
            SceneObject* zone = w.CreateObject("Zone" + std::to_string(i));
            // Six zones at x from -2.5 to 2.5, each reaching from y = 0.6 to 1.4, in the way of
            // the falling balls.
            zone->GetTransform()->SetPosition({float(i) - 2.5f, 1, 0});
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetSize({0.8f, 0.8f, 0.8f});
            box->SetTrigger(true);
            zone->AddComponent<PhysicsTest::TriggerRecorder>()->tag = zone->GetName();
        }
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 12; ++i) {
            SceneObject* b = w.CreateObject("Ball" + std::to_string(i));
            // Balls i and i + 6 share x and z, with the second 3.6 m higher: ball 6 starts at y =
            // 6.6 straight above ball 0 at 3. They can land on each other, so the comparison takes
            // in contacts between balls too.
            b->GetTransform()->SetPosition({float(i % 6) - 2.4f, 3.f + 0.6f * float(i), 0.1f * float(i % 3)});
            b->AddComponent<SphereCollider>()->SetRadius(0.2f);
            b->AddComponent<Rigidbody>();
            balls.push_back(b);
        }
        for (int i = 0; i < 150; ++i) w.Step(kStep);
        for (SceneObject* b : balls) rPlaces.push_back(b->GetTransform()->GetPosition());
        rCalls = journal.lines;
        // The journal was declared after the world and so is destroyed before it. With the pointer
        // cleared, recorders going down with the world have no dead journal to write to.
        PhysicsTest::TriggerRecorder::sJournal = nullptr;
    };
    std::vector<Vec3> p1, p2;
    std::vector<std::string> c1, c2;
    run(p1, c1);
    run(p2, c2);
    ASSERT_EQ(p1.size(), p2.size());
    // Compared exactly, with no tolerance: the same setup and steps must give the same bits, and
    // the smallest drift counts as a failure.
    for (size_t i = 0; i < p1.size(); ++i) EXPECT_EQ(p1[i], p2[i]) << "ball " << i;
    EXPECT_EQ(c1, c2);
    EXPECT_FALSE(c1.empty()) << "the balls should have fallen through the zones";
    // Both runs left the journal pointer null and their worlds are gone, so the fixture gets back
    // its own world and journal before it is torn down.
    World::SetCurrent(&world);
    PhysicsTest::TriggerRecorder::sJournal = &journal;
}

}  // namespace
