#include "engine/services/SocialPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

SocialPlatform& SocialPlatform::Of(World& rWorld) {
    if (auto* p = rWorld.GetModule<SocialPlatform>()) return *p;
    return *rWorld.AddModule<SocialPlatform>();
}

void SocialPlatform::Init(std::function<void()> rOnComplete, std::function<void(bool)> rOnHide) {
    if (rOnComplete) mOnComplete.push_back(std::move(rOnComplete));
    if (rOnHide) mOnHide = std::move(rOnHide);
    // A second Init while one runs joins it rather than starting over.
    if (mFramesLeft == 0) mFramesLeft = std::max(1, mSettings.initFrames);
}

void SocialPlatform::ActivateApp() {
    if (!mInitialized) {
        Log::Error("social: app activation ignored: the platform is not initialised");
        return;
    }
    mActivations.push_back(std::chrono::system_clock::now());
    Log::Info("social: app activated");
}

void SocialPlatform::OnFrameBegin(World& rWorld, float rDeltaTime) {
    (void)rWorld, (void)rDeltaTime;
    if (mFramesLeft == 0 || --mFramesLeft > 0) return;
    mInitialized = mSettings.reachable;
    // The callbacks may call Init again: take them out first.
    std::vector<std::function<void()>> done;
    done.swap(mOnComplete);
    for (auto& callback : done) callback();
}

}  // namespace Engine
