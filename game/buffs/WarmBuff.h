// WarmBuff: the warm pickup, a framed photo. Its launch takes the pickup out of physics and flies
// the photo on a quadratic Bezier arc onto the current desk's photo target; on landing the worker
// keeps this pickup as its warm buff, so every work step also runs the pickup's own floating-money
// pool beside the desk's. Depends on: Buff, engine/physics (Collider, Rigidbody), EarnMoneyPool,
// LevelManager, FloorManager, PlayerController, Character.
#pragma once

#include "game/buffs/Buff.h"

namespace GameCore::Pools {
class EarnMoneyPool;
}

namespace GameCore::Game::Buff {

class WarmBuff : public Buff {
private:
    Flight mFlight;
    Engine::Ref<Pools::EarnMoneyPool> mEarnMoneyPool;

public:
    // The photo that flies onto the desk; set in the template.
    Engine::Ref<Engine::Transform> photo;

    // The pickup's own floating-money pool, found on first activation; none before that.
    Pools::EarnMoneyPool* EarnMoneyPool() const { return mEarnMoneyPool.Get(); }
    bool IsFlying() const { return mFlight.mIsFlying; }

    void OnStart() override;
    void OnLaunch() override;
    void OnFixedUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
        v.Field("photo", &WarmBuff::photo);
    }

private:
    void FlyToTarget(Engine::Vec3 rOriPos);
    void FinishFly();
};

}  // namespace GameCore::Game::Buff
