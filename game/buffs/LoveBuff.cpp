/*
 * Sends the heart effect from where it stands to the worker's head and hands it over there.
 * OnLaunch starts the flight, OnFixedUpdate moves its end and steps it, and the flight's callback,
 * FinishFly, passes the effect's transform to the worker. A pickup without an effect never takes
 * off.
 */
#include "game/buffs/LoveBuff.h"

#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Game::Buff {

namespace {
Game::Character* Worker() {
    auto* player = PlayerController::Instance();
    return player ? player->Character() : nullptr;
}
}  // namespace

void LoveBuff::OnLaunch() {
    Engine::Log::Info("爱情Buff触发");
    Engine::ParticleSystem* effect = loveEffect.Get();
    if (!effect) {
        Engine::Log::ErrorFormat("LoveBuff: pickup \"{}\" has no loveEffect", GetObject()->GetName());
        return;
    }
    effect->GetObject()->SetActive(true);
    FlyToTarget(effect->GetTransform()->GetPosition());
    mFlight.mFinishFlyCallback = [this] { FinishFly(); };
}

void LoveBuff::FlyToTarget(Engine::Vec3 rOriPos) {
    mFlight.Begin(rOriPos, [this] { FinishFly(); });
}

void LoveBuff::OnFixedUpdate() {
    if (!mFlight.mIsFlying) return;
    // The end follows the worker's head while the desk rises.
    Game::Character* worker = Worker();
    // Set before Step so that the step already aims at the head's present place; with no worker
    // the last end stays.
    if (worker && worker->Head) mFlight.mEndPos = worker->Head->GetPosition() + 0.15f * Engine::Vec3(0, 1, 0);
    Engine::ParticleSystem* effect = loveEffect.Get();
    mFlight.Step(effect ? effect->GetTransform() : nullptr);
}

void LoveBuff::FinishFly() {
    Game::Character* worker = Worker();
    Engine::ParticleSystem* effect = loveEffect.Get();
    if (worker && effect) worker->AddLoveBuff(effect->GetTransform());
}

}  // namespace GameCore::Game::Buff
