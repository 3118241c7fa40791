/*
 * Holds handles of the registered animators and timeline players and advances them by the frame
 * time, animators first. Animators join in OnEnabled and leave in OnDisabled, which an event can
 * trigger in the middle of the walk, so mStepping delays the closing of gaps until both loops are
 * done.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

AnimationSystem* AnimationSystem::Install(World& rWorld) {
    if (auto* a = rWorld.GetModule<AnimationSystem>()) return a;
    return rWorld.AddModule<AnimationSystem>();
}

void AnimationSystem::Add(Animator* rAnimator) {
    // A second Add of the same animator changes nothing, so it is not advanced twice. One added
    // during the walk lands at the end and is still reached, because the loop reads the size anew.
    if (std::find(mAnimators.begin(), mAnimators.end(), rAnimator->GetHandle()) == mAnimators.end())
        mAnimators.push_back(rAnimator->GetHandle());
}

void AnimationSystem::Add(TimelinePlayer* rPlayer) {
    if (std::find(mPlayers.begin(), mPlayers.end(), rPlayer->GetHandle()) == mPlayers.end())
        mPlayers.push_back(rPlayer->GetHandle());
}

// Removal leaves a hole while a frame walks the lists, so that indices stay put.
void AnimationSystem::Remove(const Animator* rAnimator) {
    for (auto& h : mAnimators)
        if (h == rAnimator->GetHandle()) h = {};
    if (!mStepping) std::erase(mAnimators, Handle{});
}

void AnimationSystem::Remove(const TimelinePlayer* rPlayer) {
    for (auto& h : mPlayers)
        if (h == rPlayer->GetHandle()) h = {};
    if (!mStepping) std::erase(mPlayers, Handle{});
}

void AnimationSystem::OnAfterSequences(World& rWorld, float rDeltaTime) {
    (void)rWorld;
    mStepping = true;
    // Index loops: an event may start or stop animators and players.
    for (size_t i = 0; i < mAnimators.size(); ++i) {
        auto* a = static_cast<Animator*>(static_cast<Component*>(HandleTable::Resolve(mAnimators[i])));
        if (a && a->IsActiveAndEnabled()) a->Advance(rDeltaTime);
    }
    for (size_t i = 0; i < mPlayers.size(); ++i) {
        auto* p = static_cast<TimelinePlayer*>(static_cast<Component*>(HandleTable::Resolve(mPlayers[i])));
        if (p && p->IsActiveAndEnabled()) p->Advance(rDeltaTime);
    }
    mStepping = false;
    // Closes the holes left by Remove during the walk, keeping the order of the rest.
    std::erase(mAnimators, Handle{});
    std::erase(mPlayers, Handle{});
}

}  // namespace Engine
