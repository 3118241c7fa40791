// LevelManager: the work progress of the current floor. Each level-up places a money board under
// the desk and raises the desk by one board (0.088); the label and the gaming screen show the
// progress; a rise that ends at the ceiling finishes the floor: the promotion, or after the top
// floor the tower again from the bottom. Depends on: FloorManager, MoneyBoardPool, engine/tween,
// GameData, GameManager, VibrationManager, SDKManager, the worker.
#pragma once

#include "engine/core/Engine.h"
#include "game/common/Singleton_Mono.h"

namespace GameCore::Pools {
class MoneyBoardPool;
}

namespace GameCore::Manager {

class FloorManager;

class LevelManager : public Singleton_Mono<LevelManager> {
public:
    static constexpr float kBoardHeight = 0.088f;

    // Declared for the scene; nothing reads it.
    int FloorNum = 1;
    // World height of the current desk when its floor became current: progress 0.
    float mOriY = 0;

    FloorManager* GetFloorManager() const { return mFloorManager.Get(); }
    // Progress of the current floor in whole percent, 0..99 and then 100 within 1% of the ceiling.
    float CurWorkProgress() const;

    void OnStart() override;
    // Places the floors again.
    void Init();
    // One step of progress (the worker's earning countdown ran out).
    void MoneyBoardLevelUp();

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<LevelManager>::Describe(v);
        v.Field("FloorNum", &LevelManager::FloorNum);
        v.Field("mOriY", &LevelManager::mOriY);
        v.Method("Init", &LevelManager::Init);
        v.Method("MoneyBoardLevelUp", &LevelManager::MoneyBoardLevelUp);
    }

private:
    void OnRiseComplete();

    Engine::Ref<FloorManager> mFloorManager;
    Engine::Ref<Pools::MoneyBoardPool> mMoneyBoardPool;
};

}  // namespace GameCore::Manager
