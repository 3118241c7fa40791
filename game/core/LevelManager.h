// LevelManager: the work progress of the current floor. Each level-up places a money board on top
// of the desk's column and raises the desk by one board (0.088); the label and the gaming screen
// show the progress; a rise that ends at the ceiling finishes the floor: the promotion, or after
// the top floor the tower again from the bottom. Depends on: FloorManager, MoneyBoardPool,
// engine/tween, GameData, GameManager, VibrationManager, SDKManager, the worker.
//
// The column is stored as it grows (GameData::FloorBoards) and built again when the floor is
// placed, so a game stopped mid-floor comes back to the column it left; what the floor has earned
// is counted here and stored with it (GameData::FloorEarnings), and the top floor's count goes to
// the complete screen's claim.
//
// The column is counted, not read back from the desk: each rise heads for the previous rise's
// target + 0.088, so boards that come faster than a rise lasts (0.2 s) still leave the desk at
// exactly its base + boards x 0.088. Reading the moving desk's height instead would start each
// overlapping rise from a height still in motion and lose most of a board every time.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/common/Singleton_Mono.h"

namespace GameCore::Game {
class Desk;
}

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
    // Places the floors again, and the current floor's stored column under its desk.
    void Init();
    // One step of progress (the worker's earning countdown ran out). Does nothing while the worker
    // is promoted or once the column already reaches the ceiling (its last rise ends the floor).
    void MoneyBoardLevelUp();
    // Boards in the current desk's column.
    int ColumnBoards() const { return mColumnBoards; }
    // rAmount of money the worker's work has just credited on the current floor (a popup).
    void AddEarnings(int rAmount);
    // What the worker's work has earned on the current floor, over every attempt at it.
    int FloorEarnings() const { return mFloorEarnings; }
    // The current floor is done, as when the desk's last rise reaches the ceiling: below the top
    // the worker is promoted to the next floor, at the top the tower is climbed and the complete
    // screen follows. Only during play, with the worker at his desk (resting or working): false
    // otherwise. The last rise and the debug WIN button both come here.
    bool FinishFloor();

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
    // Builds the stored column of the current floor at once (no pop-ins, no rise).
    void RestoreColumn();
    void Finish();
    float ProgressAt(float rDeskY) const;
    // The desk's label and the gaming screen's bar, both from the one whole percentage.
    void ShowProgress(Game::Desk& rDesk, float rProgress);
    float ColumnTop() const { return mColumnBase + float(mColumnBoards) * kBoardHeight; }

    Engine::Ref<FloorManager> mFloorManager;
    Engine::Ref<Pools::MoneyBoardPool> mMoneyBoardPool;
    // The desk whose column is being built, its height under the first board, its boards, and
    // the rise under way (at most one: a new board takes over from a running rise).
    Engine::Ref<Engine::Transform> mColumnDesk;
    float mColumnBase = 0;
    int mColumnBoards = 0;
    int mFloorEarnings = 0;
    Engine::Tween mRise;
};

}  // namespace GameCore::Manager
