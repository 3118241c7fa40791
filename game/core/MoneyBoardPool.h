// MoneyBoardPool: hands out the money boards of the column under the desk: new copies until 50
// exist, then the oldest one again and again (the bottom of the column moves to the top; one
// destroyed by hand is skipped). Depends on: engine/core (Pool), engine/assets (PrefabRef,
// Instantiate).
#pragma once

#include "engine/assets/PrefabRef.h"
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"

namespace GameCore::Pools {

class MoneyBoardPool : public Engine::Behaviour {
public:
    static constexpr int kMaxBoards = 50;

    Engine::PrefabRef moneyBoard;

    // The board to place next; a child of the pool's object. nullptr without a template.
    Engine::Transform* GetOneMoneyBoard();
    // How many boards were spawned so far.
    int BoardCount() const { return mSpawned; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("moneyBoard", &MoneyBoardPool::moneyBoard);
    }

private:
    // Every board spawned, in the order they are handed out again: each one placed goes last.
    Engine::Pool<Engine::Transform> mAllMoneyBoards;
    int mSpawned = 0;
};

}  // namespace GameCore::Pools
