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

void LoveBuff::Launch() {
    Engine::Log::Info("爱情Buff触发");
    Engine::ParticleSystem* effect = loveEffect.Get();
    if (!effect) {
        Engine::Log::ErrorFormat("LoveBuff: pickup \"{}\" has no loveEffect", GetObject()->GetName());
        return;
    }
    effect->GetObject()->SetActive(true);
    FlyToTarget(effect->GetTransform()->GetPosition());
    mFinishFlyCallback = [this] { FinishFly(); };
}

void LoveBuff::FlyToTarget(Engine::Vec3 rOriPos) {
    mOriPos = rOriPos;
    mIsFlying = true;
    mTicker = 0;
    mMidPos = rOriPos + Engine::Vec3(0, 1, 0);
    mFinishFlyCallback = [this] { FinishFly(); };
}

void LoveBuff::OnFixedUpdate() {
    if (!mIsFlying) return;
    mTicker += Engine::Time::DeltaTime();
    Game::Character* worker = Worker();
    if (worker && worker->Head) mEndPos = worker->Head->GetPosition() + 0.15f * Engine::Vec3(0, 1, 0);
    if (Engine::ParticleSystem* effect = loveEffect.Get())
        effect->GetTransform()->SetPosition(Bezier(mOriPos, mMidPos, mEndPos, mTicker));
    if (mTicker > 1.f) {
        mIsFlying = false;
        if (mFinishFlyCallback) mFinishFlyCallback();
    }
}

void LoveBuff::FinishFly() {
    Game::Character* worker = Worker();
    Engine::ParticleSystem* effect = loveEffect.Get();
    if (worker && effect) worker->AddLoveBuff(effect->GetTransform());
}

}  // namespace GameCore::Game::Buff
