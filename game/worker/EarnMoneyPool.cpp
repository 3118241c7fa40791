/*
 * Hands out money popups at a steady pace and takes them back for reuse. The clock calls
 * GetInstance, which takes the oldest waiting popup or builds one, and Show pays the money;
 * RecoveryInstance later queues the popup again. The ring holds only waiting popups, from mHead on
 * for mCount slots.
 */
#include "game/worker/EarnMoneyPool.h"

#include "engine/assets/Instantiate.h"
#include "game/worker/EarnMoney.h"

namespace GameCore::Pools {

void EarnMoneyPool::CreateEarnMoney() {
    mCountTime -= Engine::Time::FixedDeltaTime();
    // The clock starts at 0, so the very first tick already gives a popup. It is reset to the full
    // interval, and any overshoot is dropped.
    if (mCountTime < 0) {
        mCountTime = intervalTime;
        GetInstance();
    }
}

Game::EarnMoney* EarnMoneyPool::GetInstance() {
    Game::EarnMoney* money = nullptr;
    // Popups destroyed behind the pool's back (with their scene) are skipped.
    while (mCount > 0 && !money) {
        money = mPoolInstanceQueue[mHead].Get();
        mPoolInstanceQueue[mHead].Reset();
        mHead = (mHead + 1) % int(mPoolInstanceQueue.size());
        --mCount;
    }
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
    const int size = int(mPoolInstanceQueue.size());
    if (mCount == size) {
        // Full: unroll the ring into a larger one.
        std::vector<Engine::Ref<Game::EarnMoney>> grown;
        grown.reserve(size_t(std::max(8, size * 2)));
        // With size 8 and mHead 3, slots 3 to 7 and then 0 to 2 are copied to 0 to 7, which keeps
        // the oldest first.
        for (int i = 0; i < mCount; ++i) grown.push_back(mPoolInstanceQueue[(mHead + i) % size]);
        // Turns the reserved space into empty slots, since the ring wraps at size(), not at
        // capacity().
        grown.resize(grown.capacity());
        mPoolInstanceQueue = std::move(grown);
        mHead = 0;
    }
    mPoolInstanceQueue[(mHead + mCount) % int(mPoolInstanceQueue.size())] = rEarnMoney;
    ++mCount;
    rEarnMoney->GetObject()->SetActive(false);
    rEarnMoney->GetTransform()->SetParent(GetTransform());
}

}  // namespace GameCore::Pools
