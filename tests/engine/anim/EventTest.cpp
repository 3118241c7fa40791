/*
 * Checks when animation events call methods on the components of the animated figure, and with
 * which arguments. Clips are built in code, given their events, closed with Finish and played as
 * the only state of a controller before time is stepped. The fixture's probe writes each call down
 * as text, with the time after an '@', and the tests compare that list with the expected one.
 */
#include "AnimFixture.h"

using namespace Engine;
using AnimTest::AnimFixture;
using Lines = std::vector<std::string>;

namespace {

class EventTest : public AnimFixture {
protected:
    // A one-state controller playing rClip.
    void Play(std::shared_ptr<AnimationClip> rClip) {
        auto c = std::make_shared<AnimatorController>();
        c->name = "events";
        AnimatorController::Layer layer;
        layer.states.push_back({"Only", std::move(rClip), 1.f});
        c->layers.push_back(std::move(layer));
        animator->SetController(c);
    }
    static std::vector<std::string> Names(const std::vector<std::string>& rCalls) {
        std::vector<std::string> out;
        for (auto& c : rCalls) out.push_back(c.substr(0, c.find('@')));
        return out;
    }
};

TEST_F(EventTest, EachEventFiresOnceInOrderWhateverTheFrameSteps) {
    struct Case {
        float frame;
    };
    // The steps run from much finer than the gaps between events to coarser than them. A step of
    // 0.7 s crosses the events at 0, 0.25 and both at 0.5 at once, and must still fire them in
    // order. A step of 0.25 s lands exactly on the event times.
    for (Case c : {Case{1.f / 60.f}, Case{0.3f}, Case{0.7f}, Case{0.25f}}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Once";
        clip->Event(0.f, "MarkString")
            .Event(0.25f, "Mark")
            .Event(0.5f, "MarkInt")
            .Event(0.5f, "MarkFloat")
            .Event(1.f, "Mark");
        clip->events[0].arg = AnimationEvent::Arg::String;
        clip->events[0].stringValue = "start";
        clip->events[2].arg = AnimationEvent::Arg::Int;
        clip->events[2].intValue = 7;
        clip->events[3].arg = AnimationEvent::Arg::Float;
        clip->events[3].floatValue = 1.5f;
        clip->Finish();
        probe->calls.clear();
        Play(clip);
        // Time runs to about 3 s, well past the last event at 1 s, so an event that fired again
        // after the end would show up in the list.
        for (float t = 0; t < 3.f; t += c.frame) animator->Advance(c.frame);
        EXPECT_EQ(Names(probe->calls), (Lines{"MarkString start", "Mark", "MarkInt 7", "MarkFloat 150", "Mark"}))
            << "frame " << c.frame;
        animator->SetController(nullptr);
    }
}

TEST_F(EventTest, EventsComeAtTheirTimesInTheWorldsFrames) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Event(0.3f, "Mark").Event(0.6f, "Mark").Finish();
    Play(clip);
    // The steps end at 0.25, 0.5, 0.75 and so on. The event at 0.3 falls in the step that ends at
    // 0.5 and the one at 0.6 in the step that ends at 0.75, which gives the two times below.
    world.RunFrames(8, 0.25f);
    // Each event lands in the frame whose step covers its time.
    EXPECT_EQ(probe->calls, (Lines{"Mark@0.50", "Mark@0.75"}));
}

TEST_F(EventTest, LoopingClipRepeatsItsEventsEveryPass) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    clip->length = 1.f;
    clip->Event(0.5f, "Mark").Event(1.f, "MarkInt").Finish();  // at the end = start of each pass
    Play(clip);
    for (int i = 0; i < 13; ++i) animator->Advance(0.25f);  // 3.25 s: passes 0, 1, 2 and the start of 3
    // MarkInt comes at 0, 1, 2 and 3 s and Mark at 0.5, 1.5 and 2.5 s, so there are four of the
    // one and three of the other.
    EXPECT_EQ(Names(probe->calls), (Lines{"MarkInt 0", "Mark", "MarkInt 0", "Mark", "MarkInt 0", "Mark", "MarkInt 0"}));
}

TEST_F(EventTest, UnknownOrUnsuitableMethodLogsOneLineAndTheOthersStillFire) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Broken";
    clip->Event(0.1f, "NoSuchMethod").Event(0.2f, "TwoParams").Event(0.3f, "Mark").Finish();
    Play(clip);
    LogCapture log;
    // A single step covers all three events, so the two that cannot be called must not keep the
    // third from firing.
    animator->Advance(1.f);
    EXPECT_EQ(Names(probe->calls), (Lines{"Mark"}));
    ASSERT_EQ(log.CountErrors(), 2u);
    EXPECT_TRUE(log.Contains("'NoSuchMethod' of clip 'Broken' at 0.10 s"));
    EXPECT_TRUE(log.Contains("'Figure'"));
}

TEST_F(EventTest, HandlerThatStopsTheAnimatorEndsTheBatch) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Event(0.1f, "StopAnimator").Event(0.2f, "Mark").Finish();
    Play(clip);
    // Both events fall within this one step, so Mark is already due when the first handler stops
    // the animator.
    animator->Advance(1.f);
    EXPECT_EQ(Names(probe->calls), (Lines{"StopAnimator"}));
}

TEST_F(EventTest, EventCallsEveryRunningComponentThatHasTheMethod) {
    auto* second = figure->AddComponent<AnimTest::Probe>();
    auto* sleeping = figure->AddComponent<AnimTest::Probe>();
    // This probe sits on the same object as the other two, so only being disabled can keep it from
    // the call.
    sleeping->SetEnabled(false);
    auto clip = std::make_shared<AnimationClip>();
    clip->Event(0.1f, "Mark").Finish();
    Play(clip);
    animator->Advance(0.5f);
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
    EXPECT_TRUE(sleeping->calls.empty());
}

}  // namespace
