/*
 * Runs the tween shortcuts on real transforms and on small components with matching accessors, in
 * a world stepped at 60 frames per second. Most tests start tweens, advance exactly the frames
 * their duration needs (0.5 s is 30) and compare the end values. Punches are traced in much finer
 * steps to see their swings. The last group changes the set of tweens from completion calls and
 * checks that records and captured state are given back.
 */
#include "TweenFixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Dial;

namespace {

class TweenShortcutsTest : public TestSupport::TweenFixture {
protected:
    Transform* MakeTransform(const char* rName, Transform* rParent = nullptr) {
        return world.CreateObject(rName, rParent)->GetTransform();
    }
};

void ExpectNear(Vec3 rActual, Vec3 rExpected, const char* rWhat) {
    EXPECT_NEAR(rActual.x, rExpected.x, 1e-4f) << rWhat;
    EXPECT_NEAR(rActual.y, rExpected.y, 1e-4f) << rWhat;
    EXPECT_NEAR(rActual.z, rExpected.z, 1e-4f) << rWhat;
}

// ---- transforms ----------------------------------------------------------------------------------

TEST_F(TweenShortcutsTest, MoveReachesTheWorldPositionUnderAMovedAndScaledParent) {
    Transform* parent = MakeTransform("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale(Vec3(2));
    Transform* child = MakeTransform("child", parent);
    Tweens::Move(child, {12, 4, 0}, 0.5f);
    Frames(30);
    ExpectNear(child->GetPosition(), {12, 4, 0}, "world position");
    // The parent sits at x = 10 with scale 2, so the child's local position is (12 - 10) / 2 = 1
    // and 4 / 2 = 2.
    ExpectNear(child->GetLocalPosition(), {1, 2, 0}, "local position follows from it");
}

TEST_F(TweenShortcutsTest, LocalMoveAndScaleReachTheirLocalValues) {
    Transform* parent = MakeTransform("parent");
    parent->SetPosition({10, 0, 0});
    Transform* t = MakeTransform("t", parent);
    Tweens::LocalMove(t, {0, 3, 0}, 0.5f);
    Tweens::Scale(t, 0.5f, 0.5f);
    Frames(30);
    // Exact, because a finished tween must leave its end value itself and not a rounded
    // interpolation.
    EXPECT_EQ(t->GetLocalPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(t->GetLocalScale(), Vec3(0.5f));
    ExpectNear(t->GetPosition(), {10, 3, 0}, "world");
}

TEST_F(TweenShortcutsTest, SingleAxisTweensLeaveTheOtherAxesToOthers) {
    // The desk rises while something else may move it sideways; the fold scales only vertically.
    Transform* desk = MakeTransform("desk");
    desk->SetPosition({1, 2, 3});
    Tweens::MoveY(desk, 2.088f, 0.2f).SetEase(Ease::Linear);
    Transform* fold = MakeTransform("fold");
    fold->SetLocalScale({2, 0, 3});
    Tweens::ScaleY(fold, 1.f, 0.2f);
    Frames(6);
    // Halfway through the 12 frames x changes from outside while y is kept. A tween that wrote
    // back the whole position it started from would undo this, so it has to read the other axes
    // afresh at each write.
    desk->SetPosition({5, desk->GetPosition().y, 3});
    fold->SetLocalScale({4, fold->GetLocalScale().y, 3});
    Frames(6);
    EXPECT_EQ(desk->GetPosition().x, 5.f);
    EXPECT_NEAR(desk->GetPosition().y, 2.088f, 1e-6f);
    EXPECT_EQ(fold->GetLocalScale(), Vec3(4, 1, 3));
}

TEST_F(TweenShortcutsTest, AReversedFoldStartsFromWhereTheKilledOneStopped) {
    Transform* fold = MakeTransform("fold");
    fold->SetLocalScale({1, 0, 1});
    Tween open = Tweens::ScaleY(fold, 1.f, 0.3f);
    Frames(9);
    const float reached = fold->GetLocalScale().y;
    ASSERT_GT(reached, 0.f);
    ASSERT_LT(reached, 1.f);
    open.Kill();
    Tweens::ScaleY(fold, 0.f, 0.3f);
    Frames(1);
    EXPECT_LT(fold->GetLocalScale().y, reached);
    // One frame of the 18 may take off only a little. Starting again from 1 would land above the
    // reached scale, and jumping to 0 would land below four fifths of it.
    EXPECT_GT(fold->GetLocalScale().y, reached * 0.8f) << "no jump back to the fold's ends";
    Frames(18);
    EXPECT_EQ(fold->GetLocalScale().y, 0.f);
}

// ---- punch -----------------------------------------------------------------------------------------

struct PunchTrace {
    // Starting values far outside any scale, so the first sample replaces both.
    float highest = -1e9f, lowest = 1e9f;
    int turns = 0;  // changes of direction
    float last = 0;
};

// Steps a punch on rT's x scale in 1/1200 s frames, recording its path.
PunchTrace TracePunch(World& rWorld, Transform* rT, float rDuration) {
    PunchTrace trace;
    trace.last = rT->GetLocalScale().x;
    float lastDelta = 0;
    // Rounded, because a product just under a whole number would otherwise lose its last frame;
    // 0.1 s gives 120.
    const int frames = int(std::lround(rDuration * 1200.f));
    for (int i = 0; i < frames; ++i) {
        rWorld.Step(1.f / 1200.f);
        float x = rT->GetLocalScale().x;
        float delta = x - trace.last;
        // A turn is a change of sign against the last step that moved. Steps without movement are
        // skipped, so a flat moment at a peak neither hides a turn nor adds one.
        if (delta != 0 && lastDelta != 0 && (delta > 0) != (lastDelta > 0)) ++trace.turns;
        if (delta != 0) lastDelta = delta;
        trace.last = x;
        trace.highest = std::max(trace.highest, x);
        trace.lowest = std::min(trace.lowest, x);
    }
    return trace;
}

TEST_F(TweenShortcutsTest, PunchScaleSwingsOutByThePunchAndComesBackExactly) {
    struct Case {
        int vibrato;
        float elasticity;
        float rest;
        float lowest;  // the deepest dip below the rest scale
        int turns;
    };
    // The lowest point is the second swing, which is already weaker: half of 0.2 with vibrato 1,
    // giving 0.9, and five sixths of it with vibrato 3. Vibrato 3 with elasticity makes six swings
    // and a return, so seven legs and six turns; without elasticity it goes out and back three
    // times, so six legs and five turns.
    const std::vector<Case> cases = {
        // The money label's punch: 0.2, 0.1 s, vibrato 1, elasticity 1: out, through and back.
        {1, 1.f, 1.f, 0.9f, 2},
        // Without elasticity the swings never pass the rest scale.
        {3, 0.f, 1.f, 1.f, 5},
        {3, 1.f, 2.f, 2.f - 0.2f * 5.f / 6.f, 6},
    };
    for (const Case& c : cases) {
        Transform* t = MakeTransform("money");
        t->SetLocalScale(Vec3(c.rest));
        int completions = 0;
        Tweens::PunchScale(t, Vec3(0.2f), 0.1f, c.vibrato, c.elasticity).OnComplete([&] { ++completions; });
        PunchTrace trace = TracePunch(world, t, 0.1f);
        const std::string what = "vibrato " + std::to_string(c.vibrato) + " elasticity " + std::to_string(c.elasticity);
        // The tolerance allows for the sampling, which can step over the exact peak.
        EXPECT_NEAR(trace.highest, c.rest + 0.2f, 1e-3f) << what;
        EXPECT_NEAR(trace.lowest, c.lowest, 1e-3f) << what;
        EXPECT_EQ(trace.turns, c.turns) << what;
        EXPECT_EQ(t->GetLocalScale(), Vec3(c.rest)) << what << ": ends exactly at rest";
        EXPECT_EQ(completions, 1) << what;
    }
}

TEST_F(TweenShortcutsTest, PunchesInARowFromScaleOneAlwaysEndAtOne) {
    // Every payment sets the label's scale back to one and punches again, mid-punch or not.
    Transform* money = MakeTransform("money");
    for (int i = 0; i < 10; ++i) {
        // A punch ends at the scale it began from, so starting one in mid-swing without this reset
        // would make the swollen scale the new rest. A punch lasts 6 frames and a new one comes
        // every 2, so they do interrupt each other.
        money->SetLocalScale(Vec3(1));
        Tweens::PunchScale(money, Vec3(0.2f), 0.1f, 1, 1.f);
        Frames(2);
    }
    Frames(10);
    EXPECT_EQ(money->GetLocalScale(), Vec3(1));
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

// ---- widgets -----------------------------------------------------------------------------------------

TEST_F(TweenShortcutsTest, WidgetShortcutsDriveAnyComponentWithTheirAccessors) {
    auto* rect = world.CreateObject("main")->AddComponent<TestSupport::TestRect>();
    rect->SetAnchoredPosition({0, -2000});
    auto* banner = world.CreateObject("banner")->AddComponent<TestSupport::TestRect>();
    banner->SetAnchoredPosition({7, 0});
    auto* image = world.CreateObject("image")->AddComponent<TestSupport::TestImage>();
    auto* slider = world.CreateObject("slider")->AddComponent<TestSupport::TestSlider>();
    int completions = 0;
    Tweens::AnchorPosY(rect, 955.f, 0.5f).OnComplete([&] { ++completions; });
    Tweens::AnchorPos(banner, {10, 460}, 0.5f).SetEase(Ease::OutBack);
    Tweens::Tint(image, Color(1, 0, 0, 0.5f), 0.5f);
    Tweens::SliderValue(slider, 0.75f, 0.5f);
    Frames(15);
    EXPECT_EQ(rect->GetAnchoredPosition().x, 0.f);
    EXPECT_GT(rect->GetAnchoredPosition().y, -2000.f);
    // At half time out-back is at about 1.088, so y is near 500. Out-quad would be at exactly 345,
    // which this strict comparison rejects.
    EXPECT_GT(banner->GetAnchoredPosition().y, 460.f * 0.75f) << "out-back is past three quarters by half time";
    Frames(15);
    EXPECT_EQ(rect->GetAnchoredPosition(), Vec2(0, 955));
    EXPECT_EQ(banner->GetAnchoredPosition(), Vec2(10, 460));
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(slider->GetValue(), 0.75f);
    EXPECT_EQ(completions, 1);
}

// ---- completion calls that change the tweens -----------------------------------------------------------

TEST_F(TweenShortcutsTest, ACompletionCanChainTheNextTweenWhichMovesFromTheNextFrame) {
    Dial* d = MakeDial(0.f);
    std::vector<std::string> steps;
    TweenDial(d, 1.f, 0.5f).OnComplete([&] {
        steps.push_back("first");
        TweenDial(d, 3.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { steps.push_back("second"); });
    });
    Frames(30);
    EXPECT_EQ(d->value, 1.f) << "the chained tween has not moved in the frame it was made";
    Frames(15);
    // Half of the second tween has run, from the 1 where the first ended towards 3. Had it started
    // from 0, the value would be 1.5.
    EXPECT_NEAR(d->value, 2.f, 1e-3f);
    Frames(15);
    EXPECT_EQ(d->value, 3.f);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenShortcutsTest, ACompletionMayKillTweensBeforeAndAfterItAndStartManyMore) {
    Dial* early = MakeDial(0.f, "early");
    Dial* trigger = MakeDial(0.f, "trigger");
    Dial* late = MakeDial(0.f, "late");
    Tween before = TweenDial(early, 1.f, 1.f);
    // Declared before the callback that refers to it and assigned after the trigger's tween is
    // made, so the callback kills one tween older than its own and one younger.
    Tween after;
    std::vector<Dial*> spawned;
    for (int i = 0; i < 600; ++i) spawned.push_back(MakeDial(0.f, "spawned"));
    TweenDial(trigger, 1.f, 0.1f).OnComplete([&] {
        before.Kill();
        // Killing with true completes the tween: its dial jumps to the end value and its own
        // completion runs, inside the completion that is already running.
        after.Kill(true);
        // More than fit the pool's pages so far: it grows while the step walks it.
        for (Dial* s : spawned) TweenDial(s, 1.f, 0.2f).SetEase(Ease::Linear);
    });
    int lateCompletions = 0;
    after = TweenDial(late, 1.f, 1.f).OnComplete([&] { ++lateCompletions; });
    Frames(6);
    const float earlyAt = early->value;
    EXPECT_FALSE(before.IsActive());
    EXPECT_EQ(late->value, 1.f);
    EXPECT_EQ(lateCompletions, 1);
    // Only the spawned tweens are left; the trigger has finished and both others were killed.
    EXPECT_EQ(tweens->ActiveCount(), 600u);
    Frames(12);
    EXPECT_EQ(early->value, earlyAt);
    for (Dial* s : spawned) ASSERT_EQ(s->value, 1.f);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenShortcutsTest, RecordsAreReusedOnceTweensEnd) {
    std::vector<Dial*> dials;
    for (int i = 0; i < 300; ++i) dials.push_back(MakeDial());
    for (Dial* d : dials) TweenDial(d, 1.f, 0.1f);
    // Read while 300 tweens are alive. Each round starts 300 more after the previous ones have
    // ended, so all 1500 must fit into the records that already exist.
    const size_t capacity = tweens->Capacity();
    for (int round = 0; round < 5; ++round) {
        Frames(6);
        ASSERT_EQ(tweens->ActiveCount(), 0u);
        for (Dial* d : dials) TweenDial(d, float(round), 0.1f);
    }
    EXPECT_EQ(tweens->Capacity(), capacity);
}

TEST_F(TweenShortcutsTest, BigGettersAndSettersWorkAndAreFreedWhateverEndsTheTween) {
    // Captures too big to sit in the record are boxed; the leak checker sees any box left behind.
    Dial* d = MakeDial(0.f);
    std::string label = "a label long enough to live on the heap, not in the string itself";
    std::array<float, 16> scale{};
    scale.fill(2.f);
    // Naming label in the capture list copies it although the bodies never read it. Each copy owns
    // heap memory, so a capture that is not destroyed shows up as a leak. The array adds 64 bytes
    // to make the lambda big.
    auto get = [d, label, scale] { return d->value / scale[0]; };
    auto set = [d, label, scale](float v) { d->value = v * scale[15]; };
    Tween ends = Tweens::To(d, get, set, 1.f, 0.1f);
    Tween killed = Tweens::To(d, get, set, 1.f, 1.f);
    Frames(6);
    EXPECT_FALSE(ends.IsActive());
    killed.Kill();
    // The third way to end: this tween goes with the fixture's world after the test body,
    // following one that completed and one that was killed.
    Tweens::To(d, get, set, 1.f, 10.f);  // still running when the world goes
    Frames(1);
    EXPECT_EQ(tweens->ActiveCount(), 1u);
}

}  // namespace
