/*
 * Pays out popups on a clock and reuses them. CreateEarnMoney counts down and calls GetInstance,
 * which takes a queued popup or builds one from the prefab, then shows it. RecoveryInstance puts
 * it back in the queue.
 */
#include "game/worker/EarnMoneyPool.h"

#include "engine/assets/Instantiate.h"
#include "game/worker/EarnMoney.h"

namespace GameCore::Pools {

void EarnMoneyPool::CreateEarnMoney() {
    mCountTime -= Engine::Time::FixedDeltaTime();
    // The clock starts at 0, so the first tick already hands out a popup; later ones wait a full
    // intervalTime.
    if (mCountTime < 0) {
        mCountTime = intervalTime;
        GetInstance();
    }
}

Game::EarnMoney* EarnMoneyPool::GetInstance() {
    // Popups destroyed behind the pool's back (with their scene) are skipped.
    Game::EarnMoney* money = mPoolInstanceQueue.Take();
    if (money) {
        money->GetObject()->SetActive(true);
    } else {
        Engine::SceneObject* o = Engine::Instantiate(mPrefab, GetTransform());
        money = o ? o->GetComponent<Game::EarnMoney>() : nullptr;
        if (!money) {
            Engine::Log::Error("EarnMoneyPool: the popup template has no EarnMoney");
            return nullptr;
        }
    }
    money->Show(this);
    return money;
}

void EarnMoneyPool::RecoveryInstance(Game::EarnMoney* rEarnMoney) {
    if (!rEarnMoney) return;
    mPoolInstanceQueue.Give(rEarnMoney);
    rEarnMoney->GetObject()->SetActive(false);
    rEarnMoney->GetTransform()->SetParent(GetTransform());
}

}  // namespace GameCore::Pools
