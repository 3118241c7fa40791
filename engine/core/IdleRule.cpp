/*
 * Remembers when the last frame ran, when the last event came and how many frames showed no
 * change, and derives from these how long a loop may wait.
 */
#include "engine/core/IdleRule.h"

#include <algorithm>

namespace Engine {

void IdleRule::AfterFrame(double rNow, bool rDrew) {
    mLastFrame = rNow;
    mEventPending = false;
    mSameFrames = rDrew ? 0 : std::min(mSameFrames + 1, kSettleFrames);
}

void IdleRule::Wake(double rNow) {
    mSameFrames = 0;
    mLastEvent = rNow;
    mEventPending = true;
}

double IdleRule::SecondsUntilNextFrame(double rNow, int rAmbientFrameRate) const {
    if (mEventPending) return 0;
    double interval = 0;
    if (IsStill())
        interval = kStillInterval;
    else if (rAmbientFrameRate > 0 && rNow - mLastEvent >= kDrowsyAfter)
        interval = 1.0 / rAmbientFrameRate;
    // Counts from the last frame: still, last frame at 5.00, now 5.04 gives 0.06 seconds.
    return std::max(0.0, mLastFrame + interval - rNow);
}

}  // namespace Engine
