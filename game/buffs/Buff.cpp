/*
 * Links a pickup's trigger volume to the gaming screen and supplies the launch guard, the flight
 * and the hiding that the kinds share. A worker entering makes the panel show this pickup's
 * button; a later call to Launch reaches the kind's OnLaunch at most once. A kind that flies
 * something calls Begin, then sets mEndPos and calls Step from its fixed step until the finish
 * callback runs.
 */
#include "game/buffs/Buff.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/common/MathTool.h"
#include "game/core/GameManager.h"

namespace GameCore::Game::Buff {

namespace {
bool IsWorker(const Engine::Collider& rOther) {
    static const int sWorkerLayer = Engine::Layers::NameToLayer("Worker");
    return rOther.GetObject()->GetLayer() == sWorkerLayer;
}

Manager::IGamingPanel* Panel() {
    auto* gm = Manager::GameManager::Instance();
    return gm ? gm->GamingPanel() : nullptr;
}

// Pickups act only on a worker at play: not on a ragdoll falling through them, not under a result
// screen.
bool Playing() {
    auto* gm = Manager::GameManager::Instance();
    return gm && gm->IsGaming();
}
}  // namespace

void Buff::Launch() {
    // A call refused outside play leaves mLaunched false, so the pickup can still be launched
    // later.
    if (mLaunched || !Playing()) return;
    mLaunched = true;
    OnLaunch();
}

void Buff::OnTriggerEnter(Engine::Collider& rOther) {
    if (!IsWorker(rOther) || mLaunched || !Playing()) return;
    Engine::Log::Info("触发Buff");
    if (Manager::IGamingPanel* panel = Panel()) panel->ShowBuff(this, GetTransform()->GetPosition());
}

void Buff::OnTriggerExit(Engine::Collider& rOther) {
    // Neither play nor mLaunched is tested here, so the button also closes when the worker leaves
    // after a launch.
    if (!IsWorker(rOther)) return;
    Engine::Log::Info("离开Buff");
    if (Manager::IGamingPanel* panel = Panel()) panel->CloseBuffBtn();
}

Engine::Vec3 Buff::Bezier(Engine::Vec3 rP0, Engine::Vec3 rP1, Engine::Vec3 rP2, float rT) {
    return MathTool::Bezier(rP0, rP1, rP2, rT);
}

void Buff::Flight::Begin(Engine::Vec3 rOriPos, std::function<void()> rFinish) {
    mOriPos = rOriPos;
    mIsFlying = true;
    mTicker = 0;
    mMidPos = rOriPos + Engine::Vec3(0, 1, 0);
    mFinishFlyCallback = std::move(rFinish);
}

void Buff::Flight::Step(Engine::Transform* rFlown) {
    if (!mIsFlying) return;
    mTicker += Engine::Time::DeltaTime();
    // mTicker is not clamped: from 0.99 a step of 0.02 gives 1.01, which puts rFlown slightly
    // beyond mEndPos before the flight ends.
    if (rFlown) rFlown->SetPosition(Bezier(mOriPos, mMidPos, mEndPos, mTicker));
    if (mTicker > 1.f) {
        mIsFlying = false;
        if (mFinishFlyCallback) mFinishFlyCallback();
    }
}

void Buff::SwitchOffAnimator() {
    if (auto* animator = GetObject()->GetComponentInChildren<Engine::Animator>()) animator->SetEnabled(false);
}

void Buff::HidePickup() {
    SwitchOffAnimator();
    Engine::Transform* t = GetTransform();
    for (int i = 0; i < 2; ++i) {
        if (i < t->GetChildCount())
            t->GetChild(i)->GetObject()->SetActive(false);
        else
            Engine::Log::ErrorFormat("Buff: pickup \"{}\" has no child {}", GetObject()->GetName(), i);
    }
}

}  // namespace GameCore::Game::Buff
