// IdleRule: when a main loop runs its next frame, so that an idle game sleeps. A frame is drawn
// because something moved or may move; the loop that owns the frames (the desktop's, or a
// browser's animation frames) asks this rule and does the waiting itself. It knows nothing of
// windows or GL: the loop tells it what each frame did and when an event came.
//
//   Moving   the picture changes, or an event came less than kSettleFrames frames ago: frames
//            run at the loop's target rate.
//   Ambient  the picture changes, but no event came for kDrowsyAfter seconds and the world says
//            that what moves then goes on by itself (an idle animation on a screen that waits for
//            the player, TimeState::ambientFrameRate): frames run at that lower rate.
//   Still    kSettleFrames frames in a row have shown the same picture (a paused game, a screen
//            where nothing moves): the world is stepped only every kStillInterval seconds, to see
//            whether something starts to move on its own.
// An event always makes the next frame due at once.
// Depends on: nothing.
#pragma once

namespace Engine {

class IdleRule {
public:
    // Frames of the same picture before the screen counts as still: half a second at 60 frames a
    // second, so a short hold in an animation does not slow the frames that follow it.
    static constexpr int kSettleFrames = 30;
    // Seconds between the frames of a still screen: whatever starts to move on its own shows at
    // most this late.
    static constexpr double kStillInterval = 0.1;
    // Seconds without an event before moving frames may drop to the ambient rate.
    static constexpr double kDrowsyAfter = 3.0;

    // A frame ran at rNow (seconds, any steady clock); rDrew: it showed something new.
    void AfterFrame(double rNow, bool rDrew);
    // An input or window event came at rNow: the next frame is due at once, and the screen
    // counts as moving again.
    void Wake(double rNow);
    // The screen has shown the same picture for kSettleFrames frames.
    bool IsStill() const { return mSameFrames >= kSettleFrames; }
    // Seconds from rNow until the next frame is due; 0 when it is due now or at the loop's own
    // pace (moving frames). rAmbientFrameRate: frames a second for motion that goes on by itself
    // (0: no such limit).
    double SecondsUntilNextFrame(double rNow, int rAmbientFrameRate = 0) const;

private:
    int mSameFrames = 0;
    double mLastFrame = 0;
    double mLastEvent = 0;
    bool mEventPending = false;
};

}  // namespace Engine
