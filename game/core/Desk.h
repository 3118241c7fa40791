// Desk: a floor's desk, set up in the floor template: where the worker stands, the progress
// label, the floating money of the desk, the chair and where it goes, where the warm buff's
// photo lands, and the way in for a worker promoted from the floor below (`approach`: points
// passed in order before workPos, so the move up goes round the slabs and over the desk
// instead of through them). The desk's own transform is what rises on the column of money boards.
// Depends on: engine/core, EarnMoneyPool.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"

#include <vector>

namespace GameCore::Pools {
class EarnMoneyPool;
}

namespace GameCore::Game {

class Desk : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> workPos;
    Engine::Ref<Engine::TextMesh> moneyAmountText;
    Engine::Ref<Pools::EarnMoneyPool> earnMoneyPool;
    Engine::Ref<Engine::Transform> chair;
    Engine::Ref<Engine::Transform> chairTarget;
    Engine::Ref<Engine::Transform> photoTarget;
    std::vector<Engine::Ref<Engine::Transform>> approach;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("workPos", &Desk::workPos);
        v.Field("moneyAmountText", &Desk::moneyAmountText);
        v.Field("earnMoneyPool", &Desk::earnMoneyPool);
        v.Field("chair", &Desk::chair);
        v.Field("chairTarget", &Desk::chairTarget);
        v.Field("photoTarget", &Desk::photoTarget);
        v.Field("approach", &Desk::approach);
    }
};

}  // namespace GameCore::Game
