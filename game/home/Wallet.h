// Wallet: the home's banknotes: a queue of idle copies of the banknote template, reused for every
// payment's flight from the figure to the decoration. A scene singleton. Depends on:
// engine/assets, Money, HomeController.
#pragma once

#include "engine/assets/PrefabRef.h"
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"
#include "game/common/Singleton_Mono.h"
#include "game/home/Money.h"

namespace GameCore::Game::Home {

class Wallet : public Singleton_Mono<Wallet> {
public:
    // The oldest idle banknote, active at rBornPos; a new copy of the template (a child of the
    // wallet) when none is idle. nullptr without a template.
    Money* GetInstance(Engine::Vec3 rBornPos);
    // rMoney back in the queue: inactive, a child of the wallet, where it landed.
    void RecoveryInstance(Money* rMoney);
    // A banknote flies from the figure to rEndPos.
    void Buy(Engine::Vec3 rEndPos);

    size_t IdleCount() const { return mPoolInstanceQueue.Count(); }

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<Wallet>::Describe(v);
        v.Field("mMoneyPrefab", &Wallet::mMoneyPrefab);
    }

private:
    Engine::PrefabRef mMoneyPrefab;
    Engine::Pool<Money> mPoolInstanceQueue;
};

}  // namespace GameCore::Game::Home
