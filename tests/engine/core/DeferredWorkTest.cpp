/*
 * Checks a queue of jobs that may queue more jobs while they run, taken one per call in order of
 * arrival or all in one go.
 */
#include "engine/core/DeferredWork.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(DeferredWork, RunsOneJobACallOldestFirstAndAJobsOwnJobsAfterThoseWaiting) {
    DeferredWork work;
    std::string ran;
    work.Add([&] {
        ran += 'a';
        work.Add([&] { ran += 'c'; });
    });
    work.Add([&] { ran += 'b'; });
    work.Add({});  // nothing to run: not queued
    EXPECT_EQ(work.Pending(), 2u);

    EXPECT_TRUE(work.RunOne());
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(work.Pending(), 2u) << "the job it queued waits behind the one already there";
    EXPECT_TRUE(work.RunOne());
    EXPECT_TRUE(work.RunOne());
    EXPECT_EQ(ran, "abc");
    EXPECT_FALSE(work.RunOne());
}

TEST(DeferredWork, RunAllAlsoRunsWhatTheJobsQueue) {
    DeferredWork work;
    int depth = 0;
    // A named std::function lets the job queue itself; depth goes 1, 2, 3, and the third run
    // queues nothing, which ends RunAll.
    std::function<void()> nest = [&] {
        if (++depth < 3) work.Add(nest);
    };
    work.Add(nest);
    work.RunAll();
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(work.Pending(), 0u);
}

}  // namespace
}  // namespace Engine
