/*
 * Plays timelines on the fixture's figure and checks when their events reach the Probe, how
 * playing ends, and how a clip track poses a child. A test sets a timeline, calls Play and then
 * steps time, through world frames where the time stamps matter and through Advance otherwise. A
 * step fires the events from its start up to, but not including, its end; an event at the
 * timeline's very end goes with the last step.
 */
#include "AnimFixture.h"

using namespace Engine;
using AnimTest::AnimFixture;
using Lines = std::vector<std::string>;

namespace {

class TimelineTest : public AnimFixture {
public:
    void SetUp() override {
        AnimFixture::SetUp();
        player = figure->AddComponent<TimelinePlayer>();
    }
    TimelinePlayer* player = nullptr;
};

std::shared_ptr<TimelineAsset> Promotion() {
    auto t = std::make_shared<TimelineAsset>();
    t->name = "Promotion";
    // No duration is set: Finish leaves it at 3, the time of the last event, as the test below
    // reads back.
    t->Event(0.5f, "Mark").Event(2.f, "MarkInt").Event(3.f, "MarkString");
    t->events[2].arg = AnimationEvent::Arg::String;
    t->events[2].stringValue = "end";
    t->Finish();
    return t;
}

TEST_F(TimelineTest, PlaysItsEventsAtTheirTimesAndEndsByItself) {
    player->SetTimeline(Promotion());
    EXPECT_FALSE(player->IsPlaying());
    world.RunFrames(10, 0.25f);
    EXPECT_TRUE(probe->calls.empty()) << "nothing before Play";
    player->Play();  // at 2.5 s of game time
    world.RunFrames(16, 0.25f);
    // Each in the frame whose step covers its time; the one at the very end with the last frame.
    EXPECT_EQ(probe->calls, (Lines{"Mark@3.25", "MarkInt 0@4.75", "MarkString end@5.50"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetTime(), 3.f);
}

TEST_F(TimelineTest, StopCancelsWhatIsStillToCome) {
    player->SetTimeline(Promotion());
    player->Play();
    world.RunFrames(4, 0.25f);
    player->Stop();
    world.RunFrames(16, 0.25f);
    EXPECT_EQ(probe->calls, (Lines{"Mark@0.75"}));
    // Played again, it starts from the beginning.
    player->Play();
    // Three frames reach 0.75, just enough for Mark at 0.5 to fire a second time.
    world.RunFrames(3, 0.25f);
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(TimelineTest, StopFromAHandlerCancelsTheRestOfTheFrame) {
    auto t = std::make_shared<TimelineAsset>();
    t->Event(0.1f, "Mark").Event(0.2f, "StopTimeline").Event(0.3f, "Mark").Event(1.f, "Mark").Finish();
    player->SetTimeline(t);
    player->Play();
    // This step covers the first three events; the stop at 0.2 drops the one at 0.3. The next step
    // would reach the event at 1, but the player no longer runs.
    player->Advance(0.5f);
    player->Advance(1.f);
    EXPECT_EQ(probe->calls.size(), 2u);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TimelineTest, PlayWhilePlayingDoesNotRestart) {
    player->SetTimeline(Promotion());
    player->Play();
    player->Advance(1.f);
    player->Play();
    // The time is what tells a restart apart: starting over would also end with two calls, Mark
    // twice, instead of Mark and MarkInt.
    EXPECT_FLOAT_EQ(player->GetTime(), 1.f);
    player->Advance(1.5f);
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(TimelineTest, ClipTrackAnimatesChildrenFromItsStart) {
    auto clip = std::make_shared<AnimationClip>();
    clip->PositionKey("Head", 0, {0, 2, 0}).PositionKey("Head", 1, {0, 3, 0}).Finish();
    auto t = std::make_shared<TimelineAsset>();
    t->Clip(clip, 1.f).Finish();
    // The clip runs 1 s and starts at 1, so the timeline ends at 2.
    EXPECT_FLOAT_EQ(t->duration, 2.f);
    player->SetTimeline(t);
    player->Play();
    player->Advance(0.5f);
    EXPECT_FLOAT_EQ(head->GetLocalPosition().y, 1.6f) << "the track has not started yet";
    player->Advance(1.f);
    // The timeline is at 1.5, hence 0.5 into the clip: halfway from 2 to 3.
    EXPECT_NEAR(head->GetLocalPosition().y, 2.5f, 1e-5f);
}

TEST_F(TimelineTest, PlayWithoutATimelineSaysSo) {
    LogCapture log;
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(log.CountErrors(), 1u);
}

}  // namespace

namespace {

TEST_F(TimelineTest, LoopingTimelineRepeatsItsEventsUntilStopped) {
    auto t = std::make_shared<TimelineAsset>();
    t->loop = true;
    t->duration = 1.f;
    t->Event(0.25f, "Mark").Finish();
    player->SetTimeline(t);
    player->Play();
    // The event fires at 0.25, 1.25, 2.25 and 3.25, one call in each of the four passes begun.
    for (int i = 0; i < 7; ++i) player->Advance(0.5f);  // 3.5 s: passes 0..3
    EXPECT_EQ(probe->calls.size(), 4u);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    player->Advance(5.f);
    EXPECT_EQ(probe->calls.size(), 4u);
}

}  // namespace
