/*
 * Drives the SocialPlatform module frame by frame to pin down when initialisation ends. Init only
 * starts a round; a later World::Step finishes it and runs the callback, whether or not the
 * platform was reached. Activations count only after a successful round.
 */
#include "engine/core/Engine.h"
#include "engine/services/SocialPlatform.h"

#include <gtest/gtest.h>

using Engine::SocialPlatform;
using Engine::World;

TEST(SocialPlatform, InitialisationCompletesOnALaterFrame) {
    struct Case {
        int initFrames;
        int framesUntilDone;
    };
    // A setting of zero frames still takes one step, because the callback must never run inside
    // Init.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}}) {
        World world;
        auto* social = world.AddModule<SocialPlatform>(SocialPlatform::Settings{c.initFrames, true});
        world.Step(1.f / 60.f);
        int calls = 0;
        social->Init([&] {
            ++calls;
            EXPECT_TRUE(social->IsInitialized()) << "initialised by the time the callback runs";
        });
        EXPECT_EQ(calls, 0) << "never inside Init";
        EXPECT_FALSE(social->IsInitialized());
        // Stops one frame short: with three frames it steps twice, finds no call yet, and the step
        // after the check completes the round.
        for (int f = 1; f < c.framesUntilDone; ++f) world.Step(1.f / 60.f);
        EXPECT_EQ(calls, 0) << c.initFrames;
        world.Step(1.f / 60.f);
        EXPECT_EQ(calls, 1) << c.initFrames;
        world.RunFrames(5);
        EXPECT_EQ(calls, 1) << "the callback runs once";
    }
}

TEST(SocialPlatform, RecordsActivationsOnceInitialised) {
    World world;
    SocialPlatform& social = SocialPlatform::Of(world);
    EXPECT_EQ(&SocialPlatform::Of(world), &social) << "one per world";
    Engine::LogCapture log;
    social.ActivateApp();
    EXPECT_TRUE(social.Activations().empty()) << "not before initialisation";
    EXPECT_EQ(log.CountErrors(), 1u);
    social.Init([] {});
    world.Step(1.f / 60.f);
    social.ActivateApp();
    social.ActivateApp();
    EXPECT_EQ(social.Activations().size(), 2u);
}

TEST(SocialPlatform, UnreachablePlatformEndsItsInitialisationUninitialised) {
    World world;
    auto* social = world.AddModule<SocialPlatform>(SocialPlatform::Settings{1, false});
    bool done = false;
    social->Init([&] { done = true; });
    world.Step(1.f / 60.f);
    // The callback reports the end of the attempt, not its success, so callers have to ask
    // IsInitialized.
    EXPECT_TRUE(done);
    EXPECT_FALSE(social->IsInitialized());
    EXPECT_FALSE(social->IsInitializing());
}

TEST(SocialPlatform, InitFromItsOwnCallbackStartsAFreshRound) {
    World world;
    SocialPlatform& social = SocialPlatform::Of(world);
    int first = 0, second = 0;
    social.Init([&] {
        ++first;
        // Runs while the first callback is still executing, so the finished round must be closed
        // before its callback is called. The new round then needs a step of its own.
        social.Init([&] { ++second; });
    });
    world.Step(1.f / 60.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    world.Step(1.f / 60.f);
    EXPECT_EQ(second, 1);
}
