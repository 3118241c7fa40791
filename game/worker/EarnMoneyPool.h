// EarnMoneyPool: the floating money of a desk (or of the warm buff's photo). Each working frame
// ticks its clock by the fixed step; when it runs out a popup is handed out and credits the
// money. Popups come back through EarnMoney::Head at the end of their animation and are reused
// oldest first, never destroyed. Depends on: engine/assets (PrefabRef, Instantiate), EarnMoney.
#pragma once

#include "engine/assets/PrefabRef.h"
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"

namespace GameCore::Game {
class EarnMoney;
}

namespace GameCore::Pools {

class EarnMoneyPool : public Engine::Behaviour {
public:
    // Time between two popups, counted in fixed steps of working frames (seconds).
    float intervalTime = 0.4f;

    // One tick of the popup clock (one working frame).
    void CreateEarnMoney();
    // Hands out and shows one popup; nullptr without a template.
    Game::EarnMoney* GetInstance();
    // Takes a popup back: hidden, a child of the pool again, last in the queue.
    void RecoveryInstance(Game::EarnMoney* rEarnMoney);
    // The popup template (scenes set it through the described field; code-built scenes here).
    void SetPrefab(Engine::PrefabRef rPrefab) { mPrefab = std::move(rPrefab); }
    // Popups waiting in the queue.
    int PooledCount() const { return int(mPoolInstanceQueue.Count()); }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("mPrefab", &EarnMoneyPool::mPrefab);
        v.Field("intervalTime", &EarnMoneyPool::intervalTime);
    }

private:
    Engine::PrefabRef mPrefab;
    // A steady stream of popups allocates nothing once the pool has grown.
    Engine::Pool<Game::EarnMoney> mPoolInstanceQueue;
    float mCountTime = 0;
};

}  // namespace GameCore::Pools
