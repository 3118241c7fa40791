/*
 * Grows the set of boards one copy at a time up to the cap, then recycles them in creation order.
 */
#include "game/core/MoneyBoardPool.h"

#include "engine/assets/Instantiate.h"

namespace GameCore::Pools {

Engine::Transform* MoneyBoardPool::GetOneMoneyBoard() {
    if (int(mAllMoneyBoards.size()) < kMaxBoards) {
        Engine::SceneObject* board = Engine::Instantiate(moneyBoard, GetTransform());
        if (!board) {
            Engine::Log::Error("MoneyBoardPool: no money board template");
            return nullptr;
        }
        if (mAllMoneyBoards.capacity() < size_t(kMaxBoards)) mAllMoneyBoards.reserve(kMaxBoards);
        mAllMoneyBoards.emplace_back(board->GetTransform());
        return board->GetTransform();
    }
    // The index stays 0 while copies are made, so call 51 returns the first board and call 101
    // returns it again.
    Engine::Transform* board = mAllMoneyBoards[mMoneyBoardIndex].Get();
    mMoneyBoardIndex = (mMoneyBoardIndex + 1) % kMaxBoards;
    return board;
}

}  // namespace GameCore::Pools
