/*
 * Implements the waits, the ownership and the error handling of timed sequences. A wait does not
 * block: await_suspend notes the wake time and frame in the promise, and control returns to
 * whoever resumed the coroutine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // A sequence that throws ends there; the rest of the frame goes on.
    try {
        // Rethrows the exception in flight so that the handlers below can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Log::ErrorFormat("timed sequence ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("timed sequence ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& rOther) noexcept {
    if (this != &rOther) {
        if (mHandle) mHandle.destroy();
        mHandle = rOther.mHandle;
        // Emptying the source leaves one owner, so the frame is destroyed once.
        rOther.mHandle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle rHandle) const noexcept {
    const TimeState& t = World::Current()->Time();
    rHandle.promise().wakeTime = t.time + double(seconds);
    // The extra frame makes a wait of 0 or fewer seconds still end no earlier than the next frame.
    rHandle.promise().wakeFrame = t.frameCount + 1;
}

void WaitOneFrame::await_suspend(Routine::Handle rHandle) const noexcept {
    const TimeState& t = World::Current()->Time();
    rHandle.promise().wakeTime = 0;
    rHandle.promise().wakeFrame = t.frameCount + 1;
}

}  // namespace Engine
