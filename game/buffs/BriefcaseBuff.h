// BriefcaseBuff: the briefcase pickup. Its launch pays the player a money reward through the gaming screen, which
// credits it once the coin flight ends; the pickup itself only stops and goes dark. Depends on: Buff.
#pragma once

#include "game/buffs/Buff.h"

namespace GameCore::Game::Buff {

class BriefcaseBuff : public Buff {
public:
    void OnLaunch() override;

    template <class V>
    static void Describe(V& v) {
        Buff::Describe(v);
    }
};

}  // namespace GameCore::Game::Buff
