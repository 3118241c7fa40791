/*
 * Pins down when the world makes each lifecycle call on a behaviour, and in what order. Recorders
 * write "tag:call" lines into the fixture's journal through a static pointer; a test steps the
 * world by hand and compares the lines, clearing them in between when it wants one frame on its
 * own. Later tests cover what outlives or finds a component: weak references, and lookups by
 * class, base or interface. The last group counts updates instead, to check changes made while a
 * frame step is under way.
 */
#include "RecordingBehaviour.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::Journal;
using TestSupport::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::sJournal = &journal; }
    // Runs before the fixture's members are destroyed, so calls made while the world is torn down
    // find no journal and write nothing.
    void TearDown() override { Recorder::sJournal = nullptr; }

    Recorder* Spawn(const std::string& rTag, bool rActive = true, Transform* rParent = nullptr) {
        SceneObject* o = world.CreateObject(rTag, rParent, rActive);
        // Must come before AddComponent: a Recorder copies the static tag as it is constructed, so
        // setting it later would name the next one instead.
        Recorder::sNextTag = rTag;
        return o->AddComponent<Recorder>();
    }

    // Declared before the world so that it outlives it; members are destroyed in reverse order.
    Journal journal;
    World world;
};

TEST_F(LifecycleTest, FirstFrameRunsCreateEnableStartBeforeFixedAndFrameSteps) {
    Spawn("A");
    // The object was active when the component was added, so creation ran at once.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:create", "A:enable"}));
    journal.lines.clear();
    world.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:start", "A:fixed", "A:update", "A:late"}));
}

TEST_F(LifecycleTest, FixedStepsPerFrameFollowTheAccumulator) {
    Spawn("A");
    struct Case {
        float dt;
        int fixedSteps;
    };
    // The accumulator carries what is left of each frame into the next one.
    std::vector<Case> cases = {{0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {0.01f, 1}, {1.0f, 12}};
    // With fixed steps of 0.02 s, the five frames leave 0.01, 0, 0.01, 0 and 0.01 s over. That is
    // why a 0.01 s frame gives no step the first time and one step the other two times.
    for (auto& c : cases) {
        journal.lines.clear();
        world.Step(c.dt);
        EXPECT_EQ(int(journal.Count("A:fixed")), c.fixedSteps) << "frame dt " << c.dt;
        // The frame step runs once per frame, however many fixed steps the frame holds, even none.
        EXPECT_EQ(journal.Count("A:update"), 1u);
    }
    // A 1 s frame is clamped to 0.25 s: 12 steps plus the carried 0.01.
}

TEST_F(LifecycleTest, SpawnedInactiveGetsCreationOnlyWhenActivated) {
    Recorder* r = Spawn("A", false);
    world.RunFrames(3);
    EXPECT_TRUE(journal.lines.empty());
    r->GetObject()->SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:create", "A:enable"}));
    // Start doesn't come with the activation itself but with the next frame.
    world.Step(1.f / 60.f);
    EXPECT_EQ(journal.With("A:start").size(), 1u);
}

TEST_F(LifecycleTest, ChildOfInactiveParentWaitsForTheParent) {
    Recorder* parent = Spawn("P", false);
    Spawn("C", true, parent->GetTransform());
    // The child's own flag is on, but an inactive parent overrules it.
    EXPECT_FALSE(parent->GetTransform()->GetChild(0)->GetObject()->IsActiveInHierarchy());
    EXPECT_TRUE(journal.lines.empty());
    parent->GetObject()->SetActive(true);
    // The parent gets both of its calls before the child gets its first, so a child can count on a
    // parent that is already set up.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"P:create", "P:enable", "C:create", "C:enable"}));
}

TEST_F(LifecycleTest, DeactivateAndReactivateToggleEnableButCreateAndStartOnce) {
    Recorder* r = Spawn("A");
    world.Step(1.f / 60.f);
    r->GetObject()->SetActive(false);
    world.RunFrames(2);
    r->GetObject()->SetActive(true);
    world.Step(1.f / 60.f);
    EXPECT_EQ(journal.Count("A:create"), 1u);
    EXPECT_EQ(journal.Count("A:start"), 1u);
    EXPECT_EQ(journal.Count("A:enable"), 2u);
    EXPECT_EQ(journal.Count("A:disable"), 1u);
    // No frame calls while inactive: 1 frame before, 1 after.
    EXPECT_EQ(journal.Count("A:update"), 2u);
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotStartedUntilEnabled) {
    // Made inactive so that the behaviour can be disabled before creation; on an active object,
    // create and enable would have run inside AddComponent.
    SceneObject* o = world.CreateObject("A", nullptr, false);
    Recorder::sNextTag = "A";
    Recorder* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    o->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:create"}));
    r->SetEnabled(true);
    world.Step(1.f / 60.f);
    EXPECT_EQ(journal.Count("A:start"), 1u);
    EXPECT_EQ(journal.Count("A:update"), 1u);
}

// A behaviour that spawns another one in its frame step.
class Spawner : public Behaviour {
public:
    bool done = false;
    void OnUpdate() override {
        // Without this guard the second frame would spawn another Recorder and put its lines in
        // the journal too.
        if (done) return;
        done = true;
        Recorder::sNextTag = "N";
        GetWorld()->CreateObject("late")->AddComponent<Recorder>();
    }
};

TEST_F(LifecycleTest, ObjectSpawnedDuringFrameStepStartsBeforeItsFirstStepsNextFrame) {
    world.CreateObject("s")->AddComponent<Spawner>();
    world.Step(0.02f);
    // Created and enabled at once, but its first steps come in the next frame, after its start.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"N:create", "N:enable"}));
    journal.lines.clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"N:start", "N:fixed", "N:update", "N:late"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    Recorder* r = Spawn("A");
    // Reads as none once the component is gone, whereas the raw pointer r would dangle.
    Ref<Recorder> ref = r;
    world.Step(0.02f);
    journal.lines.clear();
    // Called between frames, this only marks the object; it goes at the end of the next Step.
    world.Destroy(r->GetObject());
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    EXPECT_TRUE(r->GetObject()->IsDestroyRequested());
    world.Step(0.02f);
    // It still took part in the frame it was destroyed in.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:fixed", "A:update", "A:late", "A:disable", "A:destroy"}));
    // From here on r dangles, so only the reference may be asked.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
    Recorder* r = Spawn("A");
    Ref<SceneObject> obj = r->GetObject();
    // The two runs below stop at about 0.45 s and 0.55 s, on either side of this delay. Until it
    // is over, the object isn't even marked.
    world.Destroy(r->GetObject(), 0.5f);
    world.RunSeconds(0.45f);
    EXPECT_TRUE(obj);
    EXPECT_FALSE(obj->IsDestroyRequested());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(obj);
    EXPECT_EQ(journal.Count("A:destroy"), 1u);
}

TEST_F(LifecycleTest, DestroyingAParentTakesChildrenAndAskingTwiceIsHarmless) {
    Recorder* p = Spawn("P");
    Recorder* c = Spawn("C", true, p->GetTransform());
    Ref<Recorder> childRef = c;
    world.Destroy(p->GetObject());
    world.Destroy(p->GetObject());
    // The child already goes with its parent; asking for it separately must not bring a second
    // destroy call.
    world.Destroy(c->GetObject());
    world.Step(0.02f);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.Count("P:destroy"), 1u);
    EXPECT_EQ(journal.Count("C:destroy"), 1u);
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder* r = Spawn("A");
    SceneObject* o = r->GetObject();
    // Given a component, Destroy removes that one alone, so o stays valid and can be questioned
    // after the step.
    world.Destroy(r);
    world.Step(0.02f);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->Components().size(), 1u);  // the Transform
    EXPECT_EQ(journal.Count("A:destroy"), 1u);
}

TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutCalls) {
    Recorder* r = Spawn("A", false);
    world.Destroy(r->GetObject());
    world.Step(0.02f);
    // Creation never ran, so there is nothing to undo: disable and destroy are left out as well.
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(LifecycleTest, WeakReferencesReadAsNoneAfterDestructionEvenWhenSlotsAreReused) {
    SceneObject* a = world.CreateObject("a");
    Ref<SceneObject> ra = a;
    // The Transform is tracked separately from its object, and this reference must go dead along
    // with the other.
    Ref<Transform> rt = a->GetTransform();
    world.Destroy(a);
    world.Step(0.02f);
    // New objects may take the freed slots; the old references must not see them.
    for (int i = 0; i < 8; ++i) world.CreateObject("b");
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rt);
}

// Has no tie to Component, so a Component pointer can't be converted to it statically; the
// object's real type has to be consulted.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};
class Greeter : public Behaviour, public IGreeter {
public:
    int Greet() override { return 7; }
};

TEST_F(LifecycleTest, InterfaceReferencesFollowTheComponent) {
    SceneObject* o = world.CreateObject("g");
    o->AddComponent<Greeter>();
    IGreeter* g = o->GetComponent<IGreeter>();
    ASSERT_NE(g, nullptr);
    // Made from the interface pointer alone, yet it has to notice when the component behind it is
    // destroyed.
    Ref<IGreeter> ref = g;
    EXPECT_EQ(ref->Greet(), 7);
    world.Destroy(o);
    world.Step(0.02f);
    EXPECT_FALSE(ref);
}

// The interface comes first here, so it lies before the Component part of the object.
class LeadingGreeter : public IGreeter, public Behaviour {
public:
    int Greet() override { return 9; }
};
// Reaches the interface through its base class, so it matches a lookup by its own class, by
// Greeter and by IGreeter.
class LoudGreeter : public Greeter {
public:
    int Greet() override { return 70; }
};
// Not added to any object here, so looking for it must give null.
class Silent : public Behaviour {};

// Lookups by type are remembered per dynamic type: every object, first or later, must get its own
// component at the right address, through a base class or an interface on either side of it.
TEST_F(LifecycleTest, ComponentsAreFoundByClassBaseAndInterfaceOnEveryObject) {
    // The first round meets these types on a new object; the later ones repeat the lookups on
    // other objects, where a pointer kept from an earlier object would show.
    for (int round = 0; round < 3; ++round) {
        SceneObject* o = world.CreateObject("g");
        auto* leading = o->AddComponent<LeadingGreeter>();
        auto* loud = o->AddComponent<LoudGreeter>();
        EXPECT_EQ(o->GetComponent<LeadingGreeter>(), leading);
        EXPECT_EQ(o->GetComponent<LoudGreeter>(), loud);
        EXPECT_EQ(o->GetComponent<Greeter>(), loud);
        // Both components match here and in the next check; the one added first is returned.
        EXPECT_EQ(o->GetComponent<Behaviour>(), static_cast<Behaviour*>(leading));
        EXPECT_EQ(o->GetComponent<IGreeter>(), static_cast<IGreeter*>(leading));
        EXPECT_EQ(o->GetComponent<IGreeter>()->Greet(), 9);
        std::vector<IGreeter*> all;
        o->GetComponents(all);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], static_cast<IGreeter*>(loud));
        EXPECT_EQ(all[1]->Greet(), 70);
        EXPECT_EQ(o->GetComponent<Silent>(), nullptr);
        EXPECT_EQ(o->GetTransform()->GetComponent<Transform>(), o->GetTransform());
    }
}

}  // namespace

namespace {

// Changes another behaviour from inside its own frame step, while that frame's other updates may
// still be due.
class Toggler : public Behaviour {
public:
    Behaviour* target = nullptr;
    int mode = 0;  // 0: disable target, 1: disable and enable again, 2: nothing
    void OnUpdate() override {
        if (mode == 0) target->SetEnabled(false);
        if (mode == 1) {
            target->SetEnabled(false);
            target->SetEnabled(true);
        }
        // Acts in the first frame only, so the second one shows what the change left behind.
        mode = 2;
    }
};

struct Counting : Behaviour {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

TEST(StepLists, ChangesDuringAFrameStepNeverCallTwiceOrCallAStoppedBehaviour) {
    struct Case {
        int mode;
        int updatesAfterTwoFrames;
    };
    // Disabled mid-frame: no call that frame or the next. Toggled off and on: at most one call a frame.
    for (Case c : std::vector<Case>{{0, 0}, {1, 2}}) {
        World w;
        // Created first so that it updates before its target. The 0 expected for mode 0 relies on
        // this: in the other order the target would be called once before being disabled.
        Toggler* t = w.CreateObject("t")->AddComponent<Toggler>();
        Counting* later = w.CreateObject("later")->AddComponent<Counting>();
        t->target = later;
        t->mode = c.mode;
        w.RunFrames(2);
        // Mode 1 must give exactly 2, one call per frame: switching off and on may neither lose a
        // call nor double it.
        EXPECT_EQ(later->updates, c.updatesAfterTwoFrames) << "mode " << c.mode;
    }
}

TEST(StepLists, ManyToggledBehavioursKeepTheirCallsAfterTheListsAreCompacted) {
    World w;
    std::vector<Counting*> all;
    for (int i = 0; i < 50; ++i) all.push_back(w.CreateObject("c")->AddComponent<Counting>());
    w.Step(0.02f);
    // The 25 even ones go inactive and 13 odd ones (1, 5, up to 49) are marked for destruction,
    // which leaves 12 untouched.
    for (int i = 0; i < 50; i += 2) all[size_t(i)]->GetObject()->SetActive(false);
    for (int i = 0; i < 50; i += 4) w.Destroy(all[size_t(i + 1)]->GetObject());
    w.Step(0.02f);
    for (int i = 0; i < 50; i += 2) all[size_t(i)]->GetObject()->SetActive(true);
    w.Step(0.02f);
    for (int i = 0; i < 50; ++i) {
        // These pointers dangle by now and must not be read.
        if (i % 4 == 1) continue;  // destroyed after frame 2
        // Even ones were active in frames 1 and 3, the remaining odd ones in all three.
        int expect = i % 2 == 0 ? 2 : 3;
        EXPECT_EQ(all[size_t(i)]->updates, expect) << i;
    }
}

}  // namespace
