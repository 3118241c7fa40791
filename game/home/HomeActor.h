// HomeActor: the walking figure of the home: turning, walking, and paying into the decoration
// whose purchase area it stands on. Standing on an area with at least 100 money fills the launch
// bar for mLaunchDefaultTime (1 s); then every mPayIntervalTime (0.12 s) 100 money goes into the
// decoration with a banknote flying to it, until its price is 100 or less; the next step pays that
// rest and buys it out, so the decoration costs what its sign said.
// Leaving an area resets the launch. Nothing is paid while no home screen is open, and one
// physics step pays into one area however many overlap. Depends on: engine/anim, engine/physics,
// Decoration, HomeManager, Wallet, ViewHomePanel.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Game::Home {

class HomeActor : public Engine::Behaviour {
public:
    float turnSeed = 0.2f;
    float moveSpeed = 1.5f;

    void OnStart() override;
    void OnFixedUpdate() override { mPaidThisStep = false; }
    void OnTriggerStay(Engine::Collider& rOther) override;
    void OnTriggerExit(Engine::Collider& rOther) override;

    // Turns towards looking along rDir (linearly, not spherically): turnSeed of the way in a frame
    // of 1/60 s, the same pace at any frame rate.
    void Turn(Engine::Vec3 rDir);
    // "Move" on, walking along the figure's forward at moveSpeed.
    void Move();
    // "Move" off, standing still.
    void StopMove();

    float LaunchCountTime() const { return mLaunchCountTime; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("turnSeed", &HomeActor::turnSeed);
        v.Field("moveSpeed", &HomeActor::moveSpeed);
        v.Field("mLaunchDefaultTime", &HomeActor::mLaunchDefaultTime);
        v.Field("mPayIntervalTime", &HomeActor::mPayIntervalTime);
    }

private:
    static bool IsDecorateArea(const Engine::Collider& rOther);

    Engine::Ref<Engine::Animator> mAnimator;
    Engine::Ref<Engine::Rigidbody> mRigidbody;
    float mLaunchDefaultTime = 1;
    float mLaunchCountTime = 0;
    float mPayIntervalTime = 0.12f;
    float mPayCountTime = 0;
    // Overlapping areas each report a stay in the same step; only the first one counts.
    bool mPaidThisStep = false;
};

}  // namespace GameCore::Game::Home
