#include "engine/core/DeferredWork.h"

#include <utility>

namespace Engine {

void DeferredWork::Add(std::function<void()> rJob) {
    if (rJob) mJobs.push_back(std::move(rJob));
}

bool DeferredWork::RunOne() {
    if (mJobs.empty()) return false;
    // Taken off the queue first: the job may queue others.
    std::function<void()> job = std::move(mJobs.front());
    mJobs.pop_front();
    job();
    return true;
}

void DeferredWork::RunAll() {
    while (RunOne()) {
    }
}

}  // namespace Engine
