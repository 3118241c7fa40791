// DeferredWork: jobs that no frame shown so far needs (reading the screens that are not open yet,
// rasterising their texts), kept off the start-up path. The main loop runs one job after each
// frame it has presented, oldest first, so the first frame never waits for them and no later
// frame pays for more than one. A world that no loop drives (a test) runs them when asked.
// Depends on: nothing.
#pragma once

#include <deque>
#include <functional>

namespace Engine {

class DeferredWork {
public:
    // Queues rJob behind the others. A job may queue more.
    void Add(std::function<void()> rJob);
    // Runs the oldest job; false when none was waiting.
    bool RunOne();
    // Runs every job, those the jobs queue included.
    void RunAll();
    size_t Pending() const { return mJobs.size(); }

private:
    std::deque<std::function<void()>> mJobs;
};

}  // namespace Engine
