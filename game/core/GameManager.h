// GameManager: runs the game status of a level scene: starts the screens, switches between the
// begin screen, play, half-time between floors and the two end states (handed to the result
// screens 2 s later), reports level start and failure to analytics, and loads scenes. It lives
// under the object that survives scene loads, beside the UI root "Canvas", so the status and the
// view controller outlive reloads. Depends on: game/common (Singleton_Mono, EventCenter),
// GameData, Launch, SDKManager, GameScreens, the worker (Sit).
#pragma once

#include "engine/core/Engine.h"
#include "game/common/Singleton_Mono.h"
#include "game/core/EGameStatus.h"
#include "game/core/IGamingPanel.h"

#include <functional>
#include <string>

namespace GameCore::Manager {

class GameManager : public Singleton_Mono<GameManager> {
public:
    // The gaming screen's module, fetched when play starts; none before that or without screens.
    IGamingPanel* GamingPanel() const { return mGamingPanel.Get(); }
    EGameStatus CurStatus() const { return mCurStatus; }
    void SetCurStatus(EGameStatus rStatus) { mCurStatus = rStatus; }
    bool IsGaming() const { return mCurStatus == EGameStatus::Gaming; }
    // The floor index the begin screen's badge showed last in this game (-1: none yet). Kept here
    // because the manager lives as long as the game while the screens come and go.
    int floorBadgeShown = -1;

    void OnStart() override;
    // Tells input whether the Space bar is a finger (SpaceIsAFinger) for the next frame's keys.
    void OnUpdate() override;
    // The Space bar presses as a finger only where that press is the obvious one: the start tap
    // on the begin screen alone, and the worker's work in play (the gaming screen alone, not
    // paused). Elsewhere it is only a key, which a screen may read for its one obvious button;
    // a press in the middle there would land on whatever button lies under it.
    bool SpaceIsAFinger() const;

    // The begin screen's start: gaming screen up, the worker sits after half-time, status Gaming,
    // analytics level start.
    void GameStart();
    // After the move to the next floor: status Halftime, begin screen up.
    void GameHalftime();
    // The worker died: only while Gaming; status Fail, the failed screen 2 s later, analytics at once.
    void GameFail();
    // Only while Gaming; status Complete, the complete screen 2 s later.
    void GameComplete();
    // Calls rAction once after rTime seconds of game time, unless this manager is destroyed first.
    // Returns the sequence's id.
    uint64_t DelayToDo(float rTime, std::function<void()> rAction);
    // Loads the level scene of the stored level and opens the begin screen in the same step; the
    // status goes back to None, as at a fresh start.
    void LoadSceneByLevel();
    // Back from the home scene to the level scene (status None, as above).
    void LoadWorkScene();
    void LoadHomeScene();

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<GameManager>::Describe(v);
        v.Field("mCurStatus", &GameManager::mCurStatus);
        v.Method("GameStart", &GameManager::GameStart);
        v.Method("GameHalftime", &GameManager::GameHalftime);
        v.Method("GameFail", &GameManager::GameFail);
        v.Method("GameComplete", &GameManager::GameComplete);
        v.Method("LoadSceneByLevel", &GameManager::LoadSceneByLevel);
        v.Method("LoadWorkScene", &GameManager::LoadWorkScene);
        v.Method("LoadHomeScene", &GameManager::LoadHomeScene);
    }

private:
    void AddEvent();
    void LoadUnderBeginScreen(const std::string& rScene);
    static void OnUnlockSkinItem(int rIndex);
    static void OnSkinItemClick(int rIndex);
    static void OnClosedStorePanel();
    Engine::Routine DelayRoutine(float rTime, std::function<void()> rAction);

    Engine::Ref<IGamingPanel> mGamingPanel;
    EGameStatus mCurStatus = EGameStatus::None;
};

}  // namespace GameCore::Manager
