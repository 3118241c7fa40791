/*
 * Exercises tweens through a real world stepped at 60 frames per second, so a duration of half a
 * second is 30 frames. Each test makes a target, starts a tween that reads and writes it through a
 * getter and a setter, runs frames and checks the value, the completion count and whether the
 * handle is still active. The groups cover timing and easing, loops, killing, targets that are
 * destroyed under a running tween, and refused or odd input. End values are compared exactly,
 * values on the way with a tolerance.
 */
#include "TweenFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Dial;

namespace {

// Gives the suite its name. GoogleTest builds the fixture anew for each test, so no tween or
// object carries over from one to the next.
class TweenTest : public TestSupport::TweenFixture {};

TEST_F(TweenTest, ReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    Dial* d = MakeDial(0.1f);
    int completions = 0;
    Tween t = TweenDial(d, 0.7f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // 29 frames are 0.483 s, one frame short of the end.
    Frames(29);
    EXPECT_TRUE(t.IsActive());
    EXPECT_LT(d->value, 0.7f);
    EXPECT_EQ(completions, 0);
    Frames(1);  // 30 frames of 1/60 s: half a second of game time
    // Exact on purpose: adding up steps from 0.1 to 0.7 would leave a rounding error, so the last
    // write has to be the end value itself.
    EXPECT_EQ(d->value, 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    const int writes = d->writes;
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(d->writes, writes) << "an ended tween writes nothing more";
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, EasingShapesTheWayAndDefaultsToOutQuad) {
    struct Case {
        bool setEase;
        Ease ease;
        float atHalfTime;  // share of the way after half the duration
    };
    const std::vector<Case> cases = {
        {false, Ease::Linear, 0.75f},  // no SetEase: the engine's default, out-quad
        {true, Ease::Linear, 0.5f},        {true, Ease::OutQuad, 0.75f},
        {true, Ease::OutBack, 1.0876975f}, {true, Ease::InQuad, 0.25f},
    };
    for (const Case& c : cases) {
        Dial* d = MakeDial(0.f);
        Tween t = TweenDial(d, 100.f, 1.f);
        if (c.setEase) t.SetEase(c.ease);
        // Half of the one-second duration, where the curves differ clearly: out-quad has covered
        // 75 of the 100, in-quad only 25.
        Frames(30);
        EXPECT_NEAR(d->value, 100.f * c.atHalfTime, 1e-3f) << "case ease " << int(c.ease) << " set " << c.setEase;
        Frames(30);
        EXPECT_EQ(d->value, 100.f);
    }
}

TEST_F(TweenTest, TweensEveryComponentOfVectorsAndColours) {
    Dial* d = MakeDial();
    d->flat = {0, 10};
    d->point = {1, 2, 3};
    d->color = {0, 0, 0, 0};
    Tweens::To(
        d, [d] { return d->flat; }, [d](Vec2 v) { d->flat = v; }, Vec2(10, 0), 1.f)
        .SetEase(Ease::Linear);
    Tweens::To(
        d, [d] { return d->point; }, [d](Vec3 v) { d->point = v; }, Vec3(3, 6, -3), 1.f)
        .SetEase(Ease::Linear);
    Tweens::To(
        d, [d] { return d->color; }, [d](Color c) { d->color = c; }, Color(1, 0.5f, 0.25f, 0.8f), 1.f)
        .SetEase(Ease::Linear);
    // Halfway, each component is the mean of its own start and end: point.z goes from 3 to -3 and
    // passes 0, alpha goes from 0 to 0.8 and passes 0.4.
    Frames(30);
    EXPECT_NEAR(d->flat.x, 5.f, 1e-4f);
    EXPECT_NEAR(d->flat.y, 5.f, 1e-4f);
    EXPECT_NEAR(d->point.x, 2.f, 1e-4f);
    EXPECT_NEAR(d->point.y, 4.f, 1e-4f);
    EXPECT_NEAR(d->point.z, 0.f, 1e-4f);
    EXPECT_NEAR(d->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(d->color.g, 0.25f, 1e-4f);
    EXPECT_NEAR(d->color.b, 0.125f, 1e-4f);
    EXPECT_NEAR(d->color.a, 0.4f, 1e-4f);
    Frames(30);
    EXPECT_EQ(d->flat, Vec2(10, 0));
    EXPECT_EQ(d->point, Vec3(3, 6, -3));
    EXPECT_EQ(d->color, Color(1, 0.5f, 0.25f, 0.8f));
}

TEST_F(TweenTest, StartsFromTheValueAtItsStart) {
    Dial* d = MakeDial(50.f);
    TweenDial(d, 10.f, 1.f).SetEase(Ease::Linear);
    d->value = 0.f;  // too late: the start was read when the tween was made
    Frames(30);
    // Halfway from 50 to 10. Had the start been read at the first step, after the value was set to
    // 0, this would be 5.
    EXPECT_NEAR(d->value, 30.f, 1e-3f);
}

TEST_F(TweenTest, AdvancesByGameTimeAfterSequencesAndBeforeAfterFrameSteps) {
    // Notes the dial's value twice a frame, before and after the tweens have advanced, which makes
    // their place in the frame visible.
    struct Watcher : Behaviour {
        Dial* dial = nullptr;
        std::vector<float> inUpdate, inLate;
        void OnUpdate() override { inUpdate.push_back(dial->value); }
        void OnLateUpdate() override { inLate.push_back(dial->value); }
    };
    Dial* d = MakeDial(0.f);
    Watcher* w = world.CreateObject("watcher")->AddComponent<Watcher>();
    w->dial = d;
    TweenDial(d, 1.f, 1.f).SetEase(Ease::Linear);
    world.Step(0.1f);
    world.Step(1.f);  // a slow frame counts as the world's maximum step, 0.25 s
    ASSERT_EQ(w->inUpdate.size(), 2u);
    // In the first frame OnUpdate still sees 0 and OnLateUpdate sees 0.1. In the second they see
    // 0.1 and 0.1 + 0.25 = 0.35, because the slow frame is capped.
    EXPECT_EQ(w->inUpdate[0], 0.f);
    EXPECT_NEAR(w->inLate[0], 0.1f, 1e-6f);
    EXPECT_NEAR(w->inUpdate[1], 0.1f, 1e-6f);
    EXPECT_NEAR(w->inLate[1], 0.35f, 1e-6f);
}

// ---- loops -------------------------------------------------------------------------------------

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndCompleteAfterTheLastPlay) {
    Dial* d = MakeDial(0.f);
    int completions = 0;
    Tween t = TweenDial(d, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
    Frames(45);  // the middle of the second play
    EXPECT_NEAR(d->value, 5.f, 1e-3f);
    // Frame 89 of 90: the end of an earlier play must not have ended the tween.
    Frames(44);
    EXPECT_TRUE(t.IsActive());
    Frames(1);  // 1.5 s
    EXPECT_EQ(d->value, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopCountsBelowOneMeanOnceOrEndless) {
    struct Case {
        int count;
        bool endsAfterOnePlay;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {1, true}, {-1, false}, {-7, false}}) {
        Dial* d = MakeDial(0.f);
        int completions = 0;
        Tween t = TweenDial(d, 1.f, 0.5f).SetLoops(c.count).OnComplete([&] { ++completions; });
        // Exactly one play of 0.5 s. An endless tween must not call back at the end of a play.
        Frames(30);
        EXPECT_EQ(completions, c.endsAfterOnePlay ? 1 : 0) << c.count;
        // Five more seconds, ten further plays, to tell an endless tween from one with a few loops
        // left.
        Frames(300);
        EXPECT_EQ(t.IsActive(), !c.endsAfterOnePlay) << c.count;
        // Stops the endless cases before the next one starts. For a tween that has already ended
        // this does nothing.
        t.Kill();
    }
}

TEST_F(TweenTest, YoyoLoopsAlternateAndAnEvenCountEndsAtTheStart) {
    // An even number of plays finishes on a backward one and so at alpha 0, an odd number at 0.8.
    struct Case {
        int plays;
        float endValue;
    };
    for (const Case& c : std::vector<Case>{{10, 0.f}, {3, 0.8f}, {1, 0.8f}}) {
        // The fatigue warning: a tint to alpha 0.8 over 0.6 s, played back and forth.
        TestSupport::TestImage* warning = world.CreateObject("warning")->AddComponent<TestSupport::TestImage>();
        warning->SetColor({1, 1, 1, 0});
        int completions = 0;
        Tweens::Tint(warning, Color(1, 1, 1, 0.8f), 0.6f)
            .SetEase(Ease::Linear)
            .SetLoops(c.plays, LoopType::Yoyo)
            .OnComplete([&] { ++completions; });
        if (c.plays >= 3) {
            // 36 frames are 0.6 s, one play. The next 18 bring the tint halfway back, and 18 more
            // bring it to its start.
            Frames(36);
            EXPECT_NEAR(warning->GetColor().a, 0.8f, 1e-4f) << c.plays;
            Frames(18);
            EXPECT_NEAR(warning->GetColor().a, 0.4f, 1e-4f) << c.plays << ": halfway back";
            Frames(18);
            EXPECT_NEAR(warning->GetColor().a, 0.f, 1e-4f) << c.plays;
            // Two plays are over, so this stops one frame before the last one ends. For 10 plays
            // that is 36 * 8 - 1 = 287 frames, 359 of 360 in all.
            Frames(36 * (c.plays - 2) - 1);
            EXPECT_EQ(completions, 0) << c.plays;
            Frames(1);
        } else {
            Frames(36);
        }
        EXPECT_EQ(completions, 1) << c.plays;
        EXPECT_EQ(warning->GetColor(), Color(1, 1, 1, c.endValue)) << c.plays;
    }
}

TEST_F(TweenTest, EndlessYoyoRunsUntilKilledAndThenStaysWhereItIs) {
    // The multiplier bar: back and forth between its value and 1 until the player taps.
    TestSupport::TestSlider* bar = world.CreateObject("bar")->AddComponent<TestSupport::TestSlider>();
    bool completed = false;
    Tween t = Tweens::SliderValue(bar, 1.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::kEndless, LoopType::Yoyo)
                  .OnComplete([&] { completed = true; });
    Frames(60 * 100 + 30);  // 100.5 s: fifty full swings and half a way out
    EXPECT_TRUE(t.IsActive());
    // The tolerance is wider than elsewhere, since rounding adds up over 6030 steps.
    EXPECT_NEAR(bar->GetValue(), 0.5f, 0.01f);
    Frames(60);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 0.01f) << "on the way back";
    // Moves the bar off the halfway mark to about 0.38, so that staying put cannot be mistaken for
    // a jump to either end.
    Frames(7);
    const float stopped = bar->GetValue();
    t.Kill();
    Frames(120);
    EXPECT_EQ(bar->GetValue(), stopped);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

// ---- kill ----------------------------------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndMakesTheHandleInert) {
    Dial* d = MakeDial(0.f);
    int completions = 0;
    Tween t = TweenDial(d, 10.f, 1.f).OnComplete([&] { ++completions; });
    Frames(20);
    const float at = d->value;
    t.Kill();
    // Every later call on the handle does nothing, completing it included.
    t.Kill(true);
    // The callback adds 10 and not 1, so a wrong count would show whether the old or the new
    // callback ran.
    t.SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { completions += 10; });
    Frames(120);
    EXPECT_EQ(d->value, at);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, KillCompletingJumpsToWhereTheTweenWouldEndAndCallsBackAtOnce) {
    struct Case {
        int plays;
        LoopType type;
        int framesBefore;
        float expected;  // from 2 towards 10
    };
    // A counted yoyo jumps to where its last play would end, not the current one: two plays killed
    // after 10 frames give 2. An endless tween has no last play, so the current one decides, and
    // after 70 frames of 60 per play that is the second.
    const std::vector<Case> cases = {
        {1, LoopType::Restart, 10, 10.f},
        {2, LoopType::Yoyo, 10, 2.f},
        {3, LoopType::Yoyo, 70, 10.f},
        {Tween::kEndless, LoopType::Restart, 70, 10.f},
        {Tween::kEndless, LoopType::Yoyo, 70, 2.f},  // killed in a backward play: ends at the start
        {2, LoopType::Yoyo, 0, 2.f},                 // never moved: back where it started
    };
    for (const Case& c : cases) {
        Dial* d = MakeDial(2.f);
        int completions = 0;
        Tween t = TweenDial(d, 10.f, 1.f).SetLoops(c.plays, c.type).OnComplete([&] { ++completions; });
        Frames(c.framesBefore);
        t.Kill(true);
        EXPECT_EQ(d->value, c.expected) << c.plays << " plays, " << c.framesBefore << " frames";
        EXPECT_EQ(completions, 1);
        // Running on shows that neither the callback nor the write is repeated by a later step.
        Frames(5);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(d->value, c.expected);
    }
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsRecord) {
    Dial* d = MakeDial(0.f);
    Tween old = TweenDial(d, 1.f, 0.1f);
    // The first tween lasts 0.1 s, 6 frames, so after 10 it is over and its record can be taken
    // again.
    Frames(10);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = TweenDial(d, 5.f, 1.f).SetEase(Ease::Linear);
    // Without this reuse the test would prove nothing. As both handles carry the same index, a
    // handle needs more than the index to know its own tween.
    ASSERT_EQ(fresh.Index(), old.Index()) << "the record is reused";
    old.Kill();
    // Had this reached the new tween, it would run for ever and the last check would fail.
    old.SetLoops(Tween::kEndless);
    EXPECT_TRUE(fresh.IsActive());
    Frames(60);
    EXPECT_EQ(d->value, 5.f);
    EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenTest, ADefaultHandleIsInert) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    none.Kill(true);
    // The callback fails the test if it is ever run, whether at once or during the frames that
    // follow.
    none.SetEase(Ease::Linear).SetLoops(2).OnComplete([] { FAIL() << "nothing to complete"; });
    Frames(2);
}

// ---- target lifetime -------------------------------------------------------------------------------

// A component that tells an outside probe when it is destroyed, so a setter can notice being
// called after that without reading the component's memory (which the engine may have reused).
struct Probe {
    // The Probe must outlive both the component and the tween, since the setter consults it after
    // the component is gone.
    bool destroyed = false;
    int writesAfterDestruction = 0;
};
class Mortal : public Component {
public:
    float value = 0;
    Probe* probe = nullptr;
    // The flag is set through a pointer to outside memory, so it can still be read once the
    // component is destroyed.
    void OnDestroyed() override { probe->destroyed = true; }
};

// The target is passed apart from the component, so the tween can be tied to the component or to
// its object while writing to the same value. The getter has no such guard as the setter and must
// run only while the component lives.
Tween TweenMortal(TweenTarget rTarget, Mortal* rMortal, Probe* rProbe) {
    return Tweens::To(
        rTarget, [rMortal] { return rMortal->value; },
        [rMortal, rProbe](float v) {
            if (rProbe->destroyed)
                ++rProbe->writesAfterDestruction;
            else
                rMortal->value = v;
        },
        1.f, 1.f);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenWithoutTouchingItOrCompleting) {
    struct Case {
        const char* what;
        bool destroyParent;
        bool targetIsObject;
    };
    // The three ways a target can go: with its own object, with the parent of that object, and as
    // an object that is itself the target.
    const std::vector<Case> cases = {
        {"the component", false, false}, {"its parent", true, false}, {"an object target", false, true}};
    for (const Case& c : cases) {
        SceneObject* parent = world.CreateObject("parent");
        SceneObject* holder = world.CreateObject("holder", parent->GetTransform());
        Probe probe;
        Mortal* m = holder->AddComponent<Mortal>();
        m->probe = &probe;
        bool completed = false;
        Tween t = TweenMortal(c.targetIsObject ? TweenTarget(holder) : TweenTarget(m), m, &probe).OnComplete([&] {
            completed = true;
        });
        Frames(10);
        world.Destroy(c.destroyParent ? parent : holder);
        Frames(1);  // destruction is carried out at the end of this frame
        ASSERT_TRUE(probe.destroyed) << c.what;
        EXPECT_FALSE(t.IsActive()) << c.what;
        Frames(120);
        // Completing would normally write the end value and call back. With the target gone it
        // must do neither.
        t.Kill(true);
        EXPECT_EQ(probe.writesAfterDestruction, 0) << c.what;
        EXPECT_FALSE(completed) << c.what;
    }
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, KillCompletingAfterTheTargetWentDoesNotTouchIt) {
    Probe probe;
    Mortal* m = world.CreateObject("mortal")->AddComponent<Mortal>();
    m->probe = &probe;
    bool completed = false;
    Tween t = TweenMortal(m, m, &probe).OnComplete([&] { completed = true; });
    Frames(5);
    world.Destroy(m->GetObject());
    Frames(1);
    t.Kill(true);  // between frames, before the tween's next step saw the loss
    EXPECT_EQ(probe.writesAfterDestruction, 0);
    EXPECT_FALSE(completed);
}

// ---- bad input -------------------------------------------------------------------------------------

TEST_F(TweenTest, ATweenWithoutATargetIsRefusedWithOneErrorLine) {
    // The pointer is good only until the frame below carries out the destruction. Afterwards only
    // goneRef is used.
    Dial* gone = MakeDial();
    Ref<Dial> goneRef = gone;
    world.Destroy(gone->GetObject());
    Frames(1);
    // The accessors work on this local and not on a target, so a tween started by mistake would
    // change it and show up in the last checks.
    float value = 3.f;
    auto get = [&value] { return value; };
    auto set = [&value](float v) { value = v; };
    struct Case {
        const char* what;
        TweenTarget target;
    };
    const std::vector<Case> cases = {
        {"null pointer", TweenTarget(static_cast<Dial*>(nullptr))},
        {"destroyed ref", TweenTarget(goneRef)},
        {"nothing", TweenTarget()},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Tween t = Tweens::To(c.target, get, set, 9.f, 0.5f);
        EXPECT_FALSE(t.IsActive()) << c.what;
        EXPECT_EQ(log.CountErrors(), 1u) << c.what;
        EXPECT_TRUE(log.Contains("Tween not started: its target is none")) << c.what;
    }
    // A fresh capture for the shortcuts: each of the three calls must report its missing target
    // once.
    LogCapture log;
    Tweens::Move(nullptr, Vec3(1), 1.f);
    Tweens::PunchScale(nullptr, Vec3(1), 1.f);
    Tweens::AnchorPos(static_cast<TestSupport::TestRect*>(nullptr), Vec2(1), 1.f);
    EXPECT_EQ(log.CountErrors(), 3u);
    // A full second, twice the 0.5 s asked for above, so any tween that had slipped through would
    // have finished.
    Frames(60);
    EXPECT_EQ(value, 3.f);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, ABadDurationIsReportedAndEndsAtTheFirstStep) {
    // NaN needs its own case because each ordered comparison with it is false, so a test for
    // negative values alone would let it pass.
    for (float bad : {-1.f, std::nanf(""), INFINITY}) {
        Dial* d = MakeDial(0.f);
        int completions = 0;
        LogCapture log;
        TweenDial(d, 4.f, bad).OnComplete([&] { ++completions; });
        EXPECT_EQ(log.CountErrors(), 1u) << bad;
        EXPECT_TRUE(log.Contains("is not a time in seconds")) << bad;
        // A single frame has to both write the end value and complete, whichever bad duration was
        // given.
        Frames(1);
        EXPECT_EQ(d->value, 4.f) << bad;
        EXPECT_EQ(completions, 1) << bad;
    }
    // Zero is a valid duration: the value is set at the next step, and no line is written.
    Dial* d = MakeDial(0.f);
    LogCapture log;
    // Endless loops of no length could never use up a frame's time, so the tween must end at its
    // first step despite the loop count.
    TweenDial(d, 4.f, 0.f).SetLoops(Tween::kEndless);
    Frames(1);
    EXPECT_EQ(d->value, 4.f);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

// A plain TEST, because the fixture's constructor would add the very module whose absence is
// tested.
TEST(TweenWithoutModule, IsRefusedWithOneErrorLine) {
    World world;
    Dial* d = world.CreateObject("dial")->AddComponent<Dial>();
    LogCapture log;
    Tween t = Tweens::To(
        d, [d] { return d->value; }, [d](float v) { d->value = v; }, 1.f, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains("the current world has no tween module"));
    // Long enough for the whole one-second tween, so an unchanged value means that it never ran.
    world.RunFrames(60);
    EXPECT_EQ(d->value, 0.f);
}

}  // namespace
