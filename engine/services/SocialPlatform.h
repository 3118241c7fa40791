// SocialPlatform: our layer for the social platform the game reports to. Its initialisation
// completes asynchronously, at the start of a later frame, and then calls the completion
// callback; once initialised it records app activations. A platform that cannot be reached
// completes its initialisation without becoming initialised. Depends on: engine/core (World).
//
// It is a world module, so it takes its place in the frame; game code reaches it with Of(world).
#pragma once

#include "engine/core/WorldModule.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Engine {

class World;

class SocialPlatform : public WorldModule {
public:
    struct Settings {
        int initFrames = 1;     // frames after Init() at whose start the initialisation completes
        bool reachable = true;  // false: initialisation ends without the platform being initialised
    };

    SocialPlatform() = default;
    explicit SocialPlatform(Settings rSettings) : mSettings(rSettings) {}

    // The world's platform layer, added with default settings when the world has none.
    static SocialPlatform& Of(World& rWorld);

    bool IsInitialized() const { return mInitialized; }
    bool IsInitializing() const { return mFramesLeft > 0; }
    // Starts the initialisation. rOnComplete runs once it has ended, successful or not (check
    // IsInitialized()); rOnHide is called with false when the platform covers the game and true
    // when it gives it back (our desktop platform never covers it). Both are kept until called.
    void Init(std::function<void()> rOnComplete, std::function<void(bool)> rOnHide = {});
    // Records that the app became active. Ignored, with an error line, before initialisation.
    void ActivateApp();
    // Activations recorded since initialisation, oldest first (system clock).
    const std::vector<std::chrono::system_clock::time_point>& Activations() const { return mActivations; }

    void OnFrameBegin(World& rWorld, float rDeltaTime) override;

private:
    Settings mSettings;
    bool mInitialized = false;
    int mFramesLeft = 0;
    std::vector<std::function<void()>> mOnComplete;
    std::function<void(bool)> mOnHide;
    std::vector<std::chrono::system_clock::time_point> mActivations;
};

}  // namespace Engine
