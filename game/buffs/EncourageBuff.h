// EncourageBuff: the encourage pickup. Its launch plays a heal effect over the worker and clears
// the worker's tiredness, so working costs the normal fatigue again; the pickup stops and goes
// dark. Depends on: Buff, engine/render (ParticleSystem), PlayerController, Character.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/buffs/Buff.h"

namespace GameCore::Game::Buff {

class EncourageBuff : public Buff {
public:
    // Played over the worker on launch; set in the template.
    Engine::Ref<Engine::ParticleSystem> healEffect;

    void OnLaunch() override;

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
        v.Field("healEffect", &EncourageBuff::healEffect);
    }
};

}  // namespace GameCore::Game::Buff
