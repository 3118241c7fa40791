/*
 * Flies the photo to the current desk, then hands the pickup to the worker. OnLaunch starts the
 * flight, OnFixedUpdate advances it, and FinishFly runs as its callback on the step that passes 1.
 * The desk's target is looked up afresh each time, so it belongs to the floor current at that
 * moment.
 */
#include "game/buffs/WarmBuff.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/FloorManager.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/EarnMoneyPool.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Game::Buff {

namespace {
Engine::Transform* PhotoTarget() {
    auto* level = Manager::LevelManager::Instance();
    Manager::FloorManager* floors = level ? level->GetFloorManager() : nullptr;
    Game::Floor* floor = floors ? floors->CurFloor() : nullptr;
    return floor && floor->desk ? floor->desk->photoTarget.Get() : nullptr;
}
}  // namespace

void WarmBuff::OnStart() {
    mEarnMoneyPool = GetObject()->GetComponentInChildren<Pools::EarnMoneyPool>();
    if (!mEarnMoneyPool)
        Engine::Log::ErrorFormat("WarmBuff: pickup \"{}\" has no EarnMoneyPool", GetObject()->GetName());
}

void WarmBuff::OnLaunch() {
    Engine::Log::Info("温暖Buff触发");
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetKinematic(true);
    if (Engine::Transform* p = photo.Get())
        FlyToTarget(p->GetPosition());
    else
        Engine::Log::ErrorFormat("WarmBuff: pickup \"{}\" has no photo", GetObject()->GetName());
    // HidePickup would also switch off the first child; here only the animator stops, and
    // FlyToTarget hides just the second child.
    SwitchOffAnimator();
}

void WarmBuff::FlyToTarget(Engine::Vec3 rOriPos) {
    mFlight.Begin(rOriPos, [this] { FinishFly(); });
    if (Engine::Transform* c = GetTransform()->GetChild(1)) c->GetObject()->SetActive(false);
}

void WarmBuff::OnFixedUpdate() {
    if (!mFlight.mIsFlying) return;
    // Re-read each step so the arc follows a moving target; with none found, the last end point
    // stays.
    if (Engine::Transform* target = PhotoTarget()) mFlight.mEndPos = target->GetPosition();
    mFlight.Step(photo.Get());
}

void WarmBuff::FinishFly() {
    Engine::Transform* p = photo.Get();
    Engine::Transform* target = PhotoTarget();
    if (p && target) {
        p->SetParent(target);
        // Removes the small overshoot of the last step; as a child, the photo then moves with the
        // target.
        p->SetLocalPosition(Engine::Vec3(0, 0, 0));
    }
    auto* player = PlayerController::Instance();
    if (Game::Character* worker = player ? player->Character() : nullptr) worker->warmBuff = this;
}

}  // namespace GameCore::Game::Buff
