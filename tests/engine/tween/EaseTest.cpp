/*
 * Pins the easing curves at their ends, at known points between them and, for out-back, at its
 * overshoot.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// Kept by hand: a curve missing here escapes the check of the ends.
const std::vector<Ease> kAllEases = {Ease::Linear,   Ease::InQuad, Ease::OutQuad, Ease::InCubic,
                                     Ease::OutCubic, Ease::InBack, Ease::OutBack};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsOutside) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(int(e));
        // Compared exactly, since a tween's last value must be its end and not something near it.
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.f);
    }
}

TEST(Ease, CurvesHaveTheirKnownShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked from the formulas: out-quad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        // Back curves with the usual 1.70158: out-back is past the end by the middle ...
        {Ease::OutBack, 0.5f, 1.0876975f},
        // ... and in-back starts by going below the start.
        {Ease::InBack, 0.3f, -0.0801995f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
}

// Samples 1001 points for the highest value, which must lie past the middle but well before the
// end, leaving time to settle back.
TEST(Ease, OutBackOvershootsByAboutTenPercentThenSettles) {
    float peak = 0, peakAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        float t = float(i) / 1000.f;
        if (Evaluate(Ease::OutBack, t) > peak) peak = Evaluate(Ease::OutBack, t), peakAt = t;
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_GT(peakAt, 0.5f);
    EXPECT_LT(peakAt, 0.9f);
}

}  // namespace
