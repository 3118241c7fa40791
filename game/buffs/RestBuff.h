// RestBuff: the rest pickup. Its launch puts the worker to sleep at once (fatigue falls fast while asleep); the pickup
// stops and goes dark. Depends on: Buff, PlayerController, Character.
#pragma once

#include "game/buffs/Buff.h"

namespace GameCore::Game::Buff {

class RestBuff : public Buff {
public:
    void OnLaunch() override;

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
    }
};

}  // namespace GameCore::Game::Buff
