// AnimationSystem: the world module that advances every running Animator and TimelinePlayer once
// a frame by the frame time, after timed sequences were resumed (so a parameter set in a frame
// step or a routine shows in the same frame), in the order they started running.
// Depends on: engine/core.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/WorldModule.h"

#include <vector>

namespace Engine {

class World;
class Animator;
class TimelinePlayer;

class AnimationSystem final : public WorldModule {
public:
    // The world's animation module, added when missing. Call outside the frame (start-up, tests).
    static AnimationSystem* Install(World& rWorld);

    void OnAfterSequences(World& rWorld, float rDeltaTime) override;

    // ---- internal, used by the components --------------------------------------------------
    void Add(Animator* rAnimator);
    void Add(TimelinePlayer* rPlayer);
    void Remove(const Animator* rAnimator);
    void Remove(const TimelinePlayer* rPlayer);
    size_t AnimatorCount() const { return mAnimators.size(); }

private:
    std::vector<Handle> mAnimators;
    std::vector<Handle> mPlayers;
    bool mStepping = false;
};

}  // namespace Engine
