// Tween: the handle game code keeps to a running tween (a "tweener"). It is a generational id:
// once the tween has ended, been killed, or lost its target, the handle is inert: every call on
// it does nothing and IsActive reads false, even after its record was reused by a newer tween.
// A default-made handle is inert too, so "kill the running fade, if any" needs no check.
//
// Calls go to the tween module of the current world (World::Current()); a handle is meant for
// the world its tween was started in. Depends on engine/core.
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

enum class LoopType : uint8_t {
    Restart,  // every play runs start -> end
    Yoyo,     // plays alternate start -> end, end -> start
};

class Tween {
public:
    // SetLoops count for a tween that loops until it is killed or its target goes.
    static constexpr int kEndless = -1;

    Tween() = default;

    // True from the start until the tween ends, is killed, or its target is destroyed.
    bool IsActive() const;
    // Stops the tween. With rComplete false (the usual case) the value stays where it is and the
    // completion call does not run. With rComplete true the value jumps to where the tween would
    // have ended (for an endless loop: the end of the play it is in) and the completion call runs
    // at once, unless the target is already gone.
    void Kill(bool rComplete = false);
    // The call to make once, when the tween runs to its end (or is killed with rComplete). It is
    // not made when the tween is killed without completing or its target is destroyed. Replaces an
    // earlier one. On an inert handle it is dropped: attach it when starting the tween.
    Tween& OnComplete(std::function<void()> rCallback);
    Tween& SetEase(Ease rEase);
    // rCount plays in all (1 or 0: play once), or kEndless (any negative count). For Yoyo every
    // second play runs backwards, so an even count ends at the start value.
    Tween& SetLoops(int rCount, LoopType rType = LoopType::Restart);

    // The id parts, for the module and for tests.
    uint32_t Index() const { return mIndex; }
    uint64_t Serial() const { return mSerial; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenModule;
    Tween(uint32_t rIndex, uint64_t rSerial) : mIndex(rIndex), mSerial(rSerial) {}

    uint32_t mIndex = 0;
    uint64_t mSerial = 0;  // 0: none. Unique per tween for the whole process, so ids never alias.
};

}  // namespace Engine
