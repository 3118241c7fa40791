// Timed sequences as C++20 coroutines, owned by a Behaviour:
//
//     Engine::Routine Blink() {
//         co_await Engine::WaitForSeconds{2.f};   // game time
//         co_await Engine::WaitOneFrame{};
//     }
//     StartRoutine(Blink());
//
// A routine runs to its first wait when started, then resumes in the sequence phase of the frame
// in which its wait is over. It ends when it returns, when stopped, or when its owner is destroyed
// (its frame is destroyed then, so locals are cleaned up and nothing runs after the owner died).
#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>

namespace Engine {

class Routine {
public:
    struct promise_type {
        double wakeTime = 0;    // resume once game time reaches this ...
        int64_t wakeFrame = 0;  // ... and the frame counter reaches this
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle rHandle) : mHandle(rHandle) {}
    Routine(Routine&& rOther) noexcept : mHandle(rOther.mHandle) { rOther.mHandle = {}; }
    Routine& operator=(Routine&& rOther) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (the world takes it).
    Handle Release() {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    Handle mHandle;
};

// Waits rSeconds of game time (frame time summed). 0 or less resumes in the next sequence phase.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle rHandle) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's sequence phase.
struct WaitOneFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle rHandle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Engine
