#include "PhysicsFixture.h"

#include <algorithm>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

using Lines = std::vector<std::string>;

// A static trigger volume "Zone" at the origin and a kinematic mover "Visitor" with a solid
// sphere, both recording their trigger calls.
class TriggerTest : public PhysicsFixture {
public:
    void SetUp() override {
        PhysicsFixture::SetUp();
        zone = Spawn("Zone", {0, 0, 0});
        zone->SetLayer(Layers::kDecorateArea);
        Box(zone, {2, 2, 2}, true);
        Record(zone, "Z");
        visitor = Spawn("Visitor", {-5, 0, 0});
        visitor->SetLayer(Layers::kWorker);
        visitor->AddComponent<SphereCollider>()->SetRadius(0.25f);
        visitor->AddComponent<Rigidbody>()->SetKinematic(true);
        Record(visitor, "V");
    }
    void MoveVisitorTo(float rX) { visitor->GetTransform()->SetPosition({rX, 0, 0}); }

    SceneObject* zone = nullptr;
    SceneObject* visitor = nullptr;
};

TEST_F(TriggerTest, MovingThroughGivesEnterStaysExitOnBothSides) {
    for (int i = 0; i <= 50; ++i) {
        MoveVisitorTo(-5.f + 0.2f * float(i));
        Steps(1);
    }
    EXPECT_EQ(journal.Runs("Z:"), (Lines{"Z:enter:Visitor", "Z:stay:Visitor", "Z:exit:Visitor"}));
    EXPECT_EQ(journal.Runs("V:"), (Lines{"V:enter:Zone", "V:stay:Zone", "V:exit:Zone"}));
    // Inside for x in (-1.25, 1.25): 12 or 13 steps at 0.2 per step, the first being the enter.
    size_t stays = journal.Count("Z:stay:Visitor");
    EXPECT_GE(stays, 10u);
    EXPECT_LE(stays, 13u);
    EXPECT_EQ(journal.Count("V:stay:Zone"), stays);
    EXPECT_EQ(journal.Count("Z:enter:Visitor"), 1u);
    EXPECT_EQ(journal.Count("Z:exit:Visitor"), 1u);
}

struct StopCase {
    const char* name;
    void (*stop)(TriggerTest&);
    Lines after;  // every call in the three steps after the stop
};

class TriggerStopTest : public TriggerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TriggerStopTest, StoppingInsideEndsTheOverlap) {
    const StopCase& c = GetParam();
    MoveVisitorTo(0);
    Steps(3);
    ASSERT_EQ(journal.Count("Z:enter:Visitor"), 1u);
    journal.lines.clear();
    c.stop(*this);
    Steps(3);
    EXPECT_EQ(journal.lines, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerStopTest,
    ::testing::Values(
        StopCase{"VisitorColliderDisabled",
                 [](TriggerTest& t) { t.visitor->GetComponent<SphereCollider>()->SetEnabled(false); },
                 {"Z:exit:Visitor", "V:exit:Zone"}},
        StopCase{"VisitorDeactivated", [](TriggerTest& t) { t.visitor->SetActive(false); }, {"Z:exit:Visitor"}},
        // Destruction comes at the end of the frame: that frame's step still has its stay.
        StopCase{"VisitorDestroyed",
                 [](TriggerTest& t) { t.world.Destroy(t.visitor); },
                 {"Z:stay:Visitor", "V:stay:Zone", "Z:exit:Visitor"}},
        StopCase{"VisitorColliderDestroyed",
                 [](TriggerTest& t) { t.world.Destroy(t.visitor->GetComponent<SphereCollider>()); },
                 {"Z:stay:Visitor", "V:stay:Zone", "Z:exit:Visitor", "V:exit:Zone"}},
        StopCase{"VisitorBecomesSolidAgainstSolid",
                 [](TriggerTest& t) { t.zone->GetComponent<BoxCollider>()->SetTrigger(false); },
                 {"Z:exit:Visitor", "V:exit:Zone"}},
        StopCase{"ZoneColliderDisabled",
                 [](TriggerTest& t) { t.zone->GetComponent<BoxCollider>()->SetEnabled(false); },
                 {"Z:exit:Visitor", "V:exit:Zone"}},
        StopCase{"ZoneDestroyed",
                 [](TriggerTest& t) { t.world.Destroy(t.zone); },
                 {"Z:stay:Visitor", "V:stay:Zone", "V:exit:Zone"}},
        // A disabled behaviour hears nothing; the overlap itself goes on.
        StopCase{"ZoneRecorderDisabled",
                 [](TriggerTest& t) { t.zone->GetComponent<PhysicsTest::TriggerRecorder>()->SetEnabled(false); },
                 {"V:stay:Zone", "V:stay:Zone", "V:stay:Zone"}}),
    [](const ::testing::TestParamInfo<StopCase>& rInfo) { return std::string(rInfo.param.name); });

TEST_F(TriggerTest, DestroyedSideIsHandedToTheExitWhileItStillLives) {
    MoveVisitorTo(0);
    Steps(2);
    struct ExitProbe : Behaviour {
        std::string seen;
        int layer = -1;
        void OnTriggerExit(Collider& rOther) override {
            seen = rOther.GetObject()->GetName();
            layer = rOther.GetObject()->GetLayer();
        }
    };
    auto* probe = zone->AddComponent<ExitProbe>();
    world.Destroy(visitor);
    world.Step(0.001f);  // a frame with no fixed step: the exit comes with the destruction
    EXPECT_EQ(probe->seen, "Visitor");
    EXPECT_EQ(probe->layer, Layers::kWorker);
    journal.lines.clear();
    Steps(3);
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
}

TEST_F(TriggerTest, LeavingOneVolumeAndEnteringTheNextInOneStepEndsInTheNext) {
    SceneObject* next = Spawn("Next", {1.6f, 0, 0});
    Box(next, {1, 2, 2}, true);
    Record(next, "N");
    // Zone spans x -1..1, Next 1.1..2.1; the visitor jumps from inside Zone to inside Next.
    MoveVisitorTo(0);
    Steps(2);
    journal.lines.clear();
    MoveVisitorTo(1.7f);
    Steps(1);
    ASSERT_EQ(journal.lines.size(), 4u);
    Lines exits(journal.lines.begin(), journal.lines.begin() + 2),
        enters(journal.lines.begin() + 2, journal.lines.end());
    std::sort(exits.begin(), exits.end());
    std::sort(enters.begin(), enters.end());
    EXPECT_EQ(exits, (Lines{"V:exit:Zone", "Z:exit:Visitor"}));
    EXPECT_EQ(enters, (Lines{"N:enter:Visitor", "V:enter:Next"}));
}

TEST_F(TriggerTest, ReenabledColliderEntersAgain) {
    MoveVisitorTo(0);
    Steps(2);
    auto* sphere = visitor->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    Steps(1);
    journal.lines.clear();
    sphere->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(journal.lines, (Lines{"Z:enter:Visitor", "V:enter:Zone"}));
}

TEST_F(TriggerTest, HandlerThatDestroysWhatItTouchesIsSafe) {
    struct Eater : Behaviour {
        void OnTriggerEnter(Collider& rOther) override { GetWorld()->Destroy(rOther.GetObject()); }
    };
    zone->AddComponent<Eater>();
    MoveVisitorTo(0);
    Steps(3);
    EXPECT_EQ(journal.lines, (Lines{"Z:enter:Visitor", "V:enter:Zone", "Z:exit:Visitor"}));
    EXPECT_EQ(world.FindObject("Visitor"), nullptr);
}

TEST(PhysicsModule, ComponentsInAWorldWithoutPhysicsSayItOnce) {
    World w;
    LogCapture log;
    SceneObject* o = w.CreateObject("Lonely");
    o->AddComponent<BoxCollider>();
    o->AddComponent<Rigidbody>();
    w.RunFrames(3);
    EXPECT_EQ(log.CountErrors(), 2u);
    EXPECT_TRUE(log.Contains("'Lonely'"));
}

}  // namespace

namespace {

// The worker while alive: kinematic bones with trigger colliders under a root that game code
// moves, meeting a pickup's trigger volume.
TEST_F(PhysicsFixture, TriggerOnAKinematicBoneMeetsATriggerVolumeWhenItsParentMoves) {
    SceneObject* pickup = Spawn("Pickup", {0, 3, 0});
    Box(pickup, {1, 1, 1}, true);
    Record(pickup, "P");
    SceneObject* root = Spawn("Worker", {0, 0, 0});
    SceneObject* bone = Spawn("Spine", {0, 1, 0}, root->GetTransform());
    bone->SetLayer(Layers::kWorker);
    Box(bone, {0.3f, 0.6f, 0.3f}, true);
    bone->AddComponent<Rigidbody>()->SetKinematic(true);
    Steps(3);
    EXPECT_TRUE(journal.lines.empty());
    root->GetTransform()->SetPosition({0, 2, 0});  // the desk rose: the bone is now at y 3
    Steps(2);
    EXPECT_EQ(journal.Runs("P:"), (std::vector<std::string>{"P:enter:Spine", "P:stay:Spine"}));
    EXPECT_FLOAT_EQ(bone->GetTransform()->GetPosition().y, 3.f);
}

// Two static volumes never pair: nothing could move one into the other.
TEST_F(PhysicsFixture, StaticTriggersAmongThemselvesStaySilent) {
    SceneObject* a = Spawn("A", {0, 0, 0});
    Box(a, {2, 2, 2}, true);
    Record(a, "A");
    SceneObject* b = Spawn("B", {0.5f, 0, 0});
    Box(b, {2, 2, 2}, true);
    Steps(3);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(physics->TriggerPairCount(), 0);
}

TEST_F(PhysicsFixture, CollidersOfARemovedBodyStayInTheWorldAsStatic) {
    Floor();
    SceneObject* crate = Spawn("Crate", {0, 3, 0});
    Box(crate, {1, 1, 1});
    auto* rb = crate->AddComponent<Rigidbody>();
    Steps(10);
    world.Destroy(rb);
    Steps(1);  // the body goes at the end of this frame
    float y = crate->GetTransform()->GetPosition().y;
    EXPECT_LT(y, 3.f);
    Steps(30);
    EXPECT_FLOAT_EQ(crate->GetTransform()->GetPosition().y, y) << "no body, no fall";
    // A ball dropped on it still lands on it.
    SceneObject* ball = Spawn("Ball", {0, y + 2, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
    ball->AddComponent<Rigidbody>();
    Steps(100);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, y + 0.5f + 0.2f, 0.05f);
}

}  // namespace

namespace {

// A handler that switches the other side off in the middle of a step's calls: that side takes
// part in no more calls of the step, and its exit comes with the next one.
TEST_F(TriggerTest, ColliderSwitchedOffByAHandlerGetsNoMoreCallsThatStep) {
    struct Switcher : Behaviour {
        void OnTriggerEnter(Collider& rOther) override { rOther.SetEnabled(false); }
    };
    zone->AddComponent<Switcher>();
    MoveVisitorTo(0);
    Steps(1);
    // The zone's recorder came before the switcher; the visitor's side was not called any more.
    EXPECT_EQ(journal.lines, (Lines{"Z:enter:Visitor"}));
    Steps(1);
    EXPECT_EQ(journal.lines, (Lines{"Z:enter:Visitor", "Z:exit:Visitor", "V:exit:Zone"}));
}

}  // namespace
