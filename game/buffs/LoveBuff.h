// LoveBuff: the love pickup. Its launch sends a heart effect on a short arc to the worker's head;
// on arrival the worker takes it as a spell of work without fatigue. The arc is a quadratic
// Bezier through a point one unit above its start, stepped in the fixed step, whose end follows
// the head while the desk rises. Depends on: Buff, engine/render (ParticleSystem),
// PlayerController, Character (Head, AddLoveBuff).
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/buffs/Buff.h"

namespace GameCore::Game::Buff {

class LoveBuff : public Buff {
public:
    // The heart that flies to the worker's head and is handed to the worker; set in the template.
    Engine::Ref<Engine::ParticleSystem> loveEffect;

private:
    Flight mFlight;

public:
    void OnLaunch() override;
    void OnFixedUpdate() override;
    bool IsFlying() const { return mFlight.mIsFlying; }

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
        v.Field("loveEffect", &LoveBuff::loveEffect);
    }

private:
    void FlyToTarget(Engine::Vec3 rOriPos);
    void FinishFly();
};

}  // namespace GameCore::Game::Buff
