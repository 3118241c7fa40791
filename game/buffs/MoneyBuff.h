// MoneyBuff: the money pickup. Its launch pays the player a money reward through the gaming screen, like the briefcase;
// the pickup logs its launch, stops and goes dark. Depends on: Buff.
#pragma once

#include "game/buffs/Buff.h"

namespace GameCore::Game::Buff {

class MoneyBuff : public Buff {
public:
    void OnLaunch() override;

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
    }
};

}  // namespace GameCore::Game::Buff
