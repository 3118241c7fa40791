/*
 * Steps small worlds by hand and checks when things happen: when one scene replaces another, in
 * which order lifecycle calls reach objects, which component a search finds, when a coroutine
 * resumes and what the clock shows. Lifecycle calls are collected as text in a journal that the
 * recorder reaches through a static pointer, while the coroutine tests keep a log of label and
 * frame number. Time moves on through Step, RunFrames and RunSeconds, so frame numbers can be
 * compared exactly.
 */
#include "RecordingBehaviour.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::Journal;
using TestSupport::Recorder;

namespace {

// Carries a number by which a search result can be told from the other candidates.
class Marker : public Behaviour {
public:
    int id = 0;
};

// Writes "render" into the journal when the world renders.
class RenderMark : public WorldModule {
public:
    void OnRender(World&) override {
        // Writes to the same journal as the lifecycle calls, so the draw gets its place in their
        // order. Without a journal nothing is written.
        if (Recorder::sJournal) Recorder::sJournal->Add("render");
    }
};

TEST(SceneLoad, HappensAfterTheFrameAndKeepsSurvivors) {
    Journal journal;
    // The pointer refers to a local. The inner block ends the world before the pointer is cleared,
    // so calls made while the world is torn down still find a live journal.
    Recorder::sJournal = &journal;
    {
        World world;
        world.RegisterScene("A", [](World& w) {
            // Set before AddComponent, because even the recorder's create line is expected to
            // carry the tag.
            Recorder::sNextTag = "inA";
            w.CreateObject("inA")->AddComponent<Recorder>();
            return true;
        });
        world.RegisterScene("B", [](World& w) {
            w.CreateObject("inB")->AddComponent<Marker>()->id = 2;
            Recorder::sNextTag = "inB";
            w.FindObject("inB")->AddComponent<Recorder>();
            return true;
        });
        world.AddModule<RenderMark>();
        ASSERT_TRUE(world.LoadSceneNow("A"));
        SceneObject* keeper = world.CreateObject("keeper");
        world.CreateObject("child", keeper->GetTransform());
        world.DontDestroyOnLoad(keeper->GetTransform()->GetChild(0)->GetObject());  // marks the root
        // Unlike a plain pointer, the Ref turns false once its object is destroyed, which is how
        // the test sees the old scene go.
        Ref<SceneObject> inA = world.FindObject("inA");
        world.Step(0.02f);

        world.LoadScene("B");
        EXPECT_TRUE(inA) << "nothing is unloaded before the frame ends";
        // Drops the lines of scene A's first frame, so the comparison below covers the frame of
        // the switch alone.
        journal.lines.clear();
        world.Step(0.02f);
        // The old scene took part in this frame, then went; the new one is set up by its first
        // activations before the frame is drawn, so no frame shows it half made.
        EXPECT_EQ(journal.lines,
                  (std::vector<std::string>{"inA:fixed", "inA:update", "inA:late", "inA:disable", "inA:destroy",
                                            "inB:create", "inB:enable", "inB:start", "render"}));
        EXPECT_FALSE(inA);
        EXPECT_EQ(world.ActiveSceneName(), "B");
        EXPECT_NE(world.FindObject("keeper/child"), nullptr);
        ASSERT_NE(world.FindFirstOfType<Marker>(), nullptr);
        EXPECT_EQ(world.FindFirstOfType<Marker>()->id, 2);
    }
    Recorder::sJournal = nullptr;
}

TEST(SceneLoad, UnknownSceneIsReportedAndNothingIsUnloaded) {
    World world;
    world.CreateObject("stays");
    LogCapture log;
    world.LoadScene("nope");
    world.Step(0.02f);
    EXPECT_TRUE(log.Contains("Scene 'nope' couldn't be loaded"));
    EXPECT_NE(world.FindObject("stays"), nullptr);
}

TEST(FindFirstOfType, SkipsInactiveObjectsAndDisabledBehaviours) {
    World world;
    // The third argument creates the object inactive. Ids 1 and 2 are made before 3, so a search
    // that ignored either kind of switch could stop at one of them.
    world.CreateObject("a", nullptr, false)->AddComponent<Marker>()->id = 1;
    Marker* disabled = world.CreateObject("b")->AddComponent<Marker>();
    disabled->id = 2;
    disabled->SetEnabled(false);
    world.CreateObject("c")->AddComponent<Marker>()->id = 3;
    ASSERT_NE(world.FindFirstOfType<Marker>(), nullptr);
    EXPECT_EQ(world.FindFirstOfType<Marker>()->id, 3);
}

TEST(GetComponentInChildren, IsDepthFirstInSiblingOrder) {
    World world;
    SceneObject* root = world.CreateObject("root");
    SceneObject* a = world.CreateObject("a", root->GetTransform());
    SceneObject* a1 = world.CreateObject("a1", a->GetTransform());
    SceneObject* b = world.CreateObject("b", root->GetTransform());
    // The deeper marker is added last. Getting 1 first shows that neither the order of adding nor
    // the depth decides: a breadth-first walk would meet b, with 2, before a1.
    b->AddComponent<Marker>()->id = 2;
    a1->AddComponent<Marker>()->id = 1;
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
    // With true, inactive objects count as well, so a1 under the inactive a is found again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
}

// ---- timed sequences ---------------------------------------------------------------------------

class Sequencer : public Behaviour {
public:
    // Owned by the test. It must be set before Run is started, as the coroutine writes through it
    // without a check.
    std::vector<std::pair<std::string, int64_t>>* log = nullptr;
    // Suspends twice, so the number of log entries tells how far a run got: one at the start,
    // three when finished. The wait is taken by value and so lives in the coroutine's own frame
    // across the suspensions.
    Routine Run(float rWait) {
        log->push_back({"begin", Time::FrameCount()});
        co_await WaitForSeconds{rWait};
        log->push_back({"after wait", Time::FrameCount()});
        co_await WaitOneFrame{};
        log->push_back({"next frame", Time::FrameCount()});
    }
};

TEST(Routines, WaitGameSecondsThenOneFrame) {
    World world;
    std::vector<std::pair<std::string, int64_t>> log;
    Sequencer* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->log = &log;
    world.Step(1.f / 60.f);  // frame 1
    s->StartRoutine(s->Run(0.5f));
    ASSERT_EQ(log.size(), 1u) << "runs to its first wait at once";
    // Reaches frame 41, well past the last entry expected at frame 32.
    world.RunFrames(40);
    // Started at t = 1/60; 0.5 s later is frame 31.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], (std::pair<std::string, int64_t>{"after wait", 31}));
    EXPECT_EQ(log[2], (std::pair<std::string, int64_t>{"next frame", 32}));
}

TEST(Routines, EndWithTheirOwner) {
    World world;
    std::vector<std::pair<std::string, int64_t>> log;
    Sequencer* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->log = &log;
    s->StartRoutine(s->Run(1.f));
    // Ten frames are far less than the 1 s wait, so the routine is still suspended when its owner
    // goes. The 2 s that follow would resume it if it were still alive.
    world.RunFrames(10);
    world.Destroy(s->GetObject());
    world.RunSeconds(2.f);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Routines, StopAllRoutinesCancelsPendingSteps) {
    World world;
    std::vector<std::pair<std::string, int64_t>> log;
    Sequencer* s = world.CreateObject("s")->AddComponent<Sequencer>();
    s->log = &log;
    s->StartRoutine(s->Run(0.1f));
    // The returned id cancels this one run, while the other run on the same behaviour goes on.
    uint64_t second = s->StartRoutine(s->Run(0.2f));
    s->StopRoutine(second);
    world.RunSeconds(0.5f);
    // Two begins, then only the first one's later steps.
    EXPECT_EQ(log.size(), 4u);
    s->StartRoutine(s->Run(0.1f));
    s->StartRoutine(s->Run(0.1f));
    // Both new runs have written their begin by now, which makes 4 + 2 = 6 entries. Any later step
    // would raise the count.
    s->StopAllRoutines();
    world.RunSeconds(0.5f);
    EXPECT_EQ(log.size(), 6u);
}

// ---- time ----------------------------------------------------------------------------------------

TEST(Time, DeltaTimeIsTheFixedStepInsideFixedSteps) {
    // Keeps the last delta time read in either callback, so the two can be compared after one
    // frame.
    struct Probe : Behaviour {
        float fixedSeen = 0, frameSeen = 0;
        void OnFixedUpdate() override { fixedSeen = Time::DeltaTime(); }
        void OnUpdate() override { frameSeen = Time::DeltaTime(); }
    };
    World world;
    Probe* p = world.CreateObject("p")->AddComponent<Probe>();
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(p->fixedSeen, 0.02f);
    EXPECT_FLOAT_EQ(p->frameSeen, 0.05f);
    world.RunSeconds(1.f, 0.1f);
    // One frame of 0.05 s plus 1 s in frames of 0.1 s.
    EXPECT_NEAR(world.Time().time, 1.05, 1e-6);
}

}  // namespace
