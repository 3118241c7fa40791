/*
 * Spawns boards up to the cap, then hands the same ones out again through the pool's queue.
 */
#include "game/core/MoneyBoardPool.h"

#include "engine/assets/Instantiate.h"

namespace GameCore::Pools {

Engine::Transform* MoneyBoardPool::GetOneMoneyBoard() {
    Engine::Transform* board = nullptr;
    if (mSpawned < kMaxBoards) {
        Engine::SceneObject* copy = Engine::Instantiate(moneyBoard, GetTransform());
        if (!copy) {
            Engine::Log::Error("MoneyBoardPool: no money board template");
            return nullptr;
        }
        // Counted only once the copy exists, so a failed call uses up none of the 50.
        ++mSpawned;
        board = copy->GetTransform();
    } else {
        board = mAllMoneyBoards.Take();
    }
    // New and reused boards alike go to the back, which keeps the one placed longest ago next in
    // line.
    mAllMoneyBoards.Give(board);
    return board;
}

}  // namespace GameCore::Pools
