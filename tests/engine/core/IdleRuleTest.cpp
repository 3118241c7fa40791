// The frame loop's decision to run a frame or to sleep: frames run at once while the picture
// moves, motion that goes on by itself drops to the ambient rate once nobody touches the game, a
// still picture is looked at again only every still interval, and an event is never kept waiting.
#include "engine/core/IdleRule.h"

#include <gtest/gtest.h>

using Engine::IdleRule;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An event at t = 0, then rFrames frames a frame time apart, rDrawing (or not) a new picture
// after the first; the time of the last.
double RunFrames(IdleRule& rRule, int rFrames, bool rDrawing) {
    double t = 0;
    rRule.Wake(t);
    rRule.AfterFrame(t, true);
    for (int i = 1; i < rFrames; ++i) rRule.AfterFrame(t += kFrame, rDrawing);
    return t;
}

}  // namespace

TEST(IdleRule, TheWaitBeforeTheNextFrameFollowsWhatTheFramesShowed) {
    const int drowsy = int(IdleRule::kDrowsyAfter / kFrame) + 2;
    struct Case {
        const char* what;
        int frames;
        bool drawing;
        int ambientRate;
        double wait;
    };
    const Case cases[] = {
        {"moving", 10, true, 0, 0},
        {"moving, ambient rate set, touched lately", 10, true, 15, 0},
        {"moving, untouched, no ambient rate", drowsy, true, 0, 0},
        {"moving, untouched, ambient rate", drowsy, true, 15, 1.0 / 15},
        {"the same picture, not yet settled", IdleRule::kSettleFrames, false, 0, 0},
        {"the same picture, settled", IdleRule::kSettleFrames + 1, false, 0, IdleRule::kStillInterval},
        {"the same picture for long", 1000, false, 15, IdleRule::kStillInterval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdleRule rule;
        const double last = RunFrames(rule, c.frames, c.drawing);
        EXPECT_EQ(rule.IsStill(), c.wait == IdleRule::kStillInterval);
        EXPECT_NEAR(rule.SecondsUntilNextFrame(last, c.ambientRate), c.wait, 1e-9);
        EXPECT_EQ(rule.SecondsUntilNextFrame(last + c.wait, c.ambientRate), 0.0) << "due once the wait is over";
    }
}

TEST(IdleRule, ANewPictureOrAnEventMakesItMovingAgain) {
    IdleRule drawn, woken;
    const double t = RunFrames(drawn, 1000, false);
    RunFrames(woken, 1000, false);
    ASSERT_TRUE(drawn.IsStill());
    drawn.AfterFrame(t + IdleRule::kStillInterval, true);
    EXPECT_FALSE(drawn.IsStill());
    EXPECT_EQ(drawn.SecondsUntilNextFrame(t + IdleRule::kStillInterval), 0.0);
    woken.Wake(t);
    EXPECT_FALSE(woken.IsStill());
    EXPECT_EQ(woken.SecondsUntilNextFrame(t, 15), 0.0) << "an event is never kept waiting";
    // And it settles again only after a whole run of unchanged frames.
    for (int i = 1; i <= IdleRule::kSettleFrames; ++i) {
        EXPECT_FALSE(woken.IsStill()) << i;
        woken.AfterFrame(t + i * kFrame, false);
    }
    EXPECT_TRUE(woken.IsStill());
}
