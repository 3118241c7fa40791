#include "game/core/GameManager.h"

#include "engine/input/Input.h"
#include "game/buffs/BuffManager.h"
#include "game/common/EventCenter.h"
#include "game/core/GameData.h"
#include "game/core/GameScreens.h"
#include "game/core/Launch.h"
#include "game/core/SaveWatch.h"
#include "game/core/ShippedAssetsStep.h"
#include "game/core/sdk/SDKManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Manager {

using Data::GameData;

void GameManager::OnStart() {
    // A copy of the surviving object in a later scene is a duplicate that is on its way out; it
    // must not set the screens up a second time.
    if (Instance() != this) return;
    Engine::Time::SetTargetFrameRate(60);
    Engine::SceneObject* canvas = GetWorld()->FindObject("Canvas");
    GameScreens::Init(canvas ? canvas->GetTransform() : nullptr);
    GameScreens::OpenView(GameScreens::BeginPanel);
    // It lives as long as this object: across every scene load.
    GetObject()->AddComponent<SaveWatch>();
    GetObject()->AddComponent<ShippedAssetsStep>();
    AddEvent();
}

void GameManager::OnUpdate() {
    if (Instance() != this) return;
    if (Engine::InputModule* input = Engine::Input::Module()) input->SetSpaceFingerOn(SpaceIsAFinger());
}

bool GameManager::SpaceIsAFinger() const {
    if (GameScreens::OnlyOpen(GameScreens::BeginPanel)) return true;
    // A pause stops game time.
    return IsGaming() && GetWorld()->Time().timeScale > 0.f && GameScreens::OnlyOpen(GameScreens::GamingPanel);
}

void GameManager::AddEvent() {
    EventCenter::AddListener(GameEventType::UnlockSkinItem, CallBack<int>(&GameManager::OnUnlockSkinItem));
    EventCenter::AddListener(GameEventType::SkinItemClick, CallBack<int>(&GameManager::OnSkinItemClick));
    EventCenter::AddListener(GameEventType::OnClosedStorePanel, CallBack<>(&GameManager::OnClosedStorePanel));
}

void GameManager::OnUnlockSkinItem(int rIndex) { GameData::UnlockSkin(rIndex); }
void GameManager::OnSkinItemClick(int rIndex) { GameData::SetCurSelectSkinIndex(rIndex); }
void GameManager::OnClosedStorePanel() { GameScreens::OpenViewAndCloseOther(GameScreens::BeginPanel); }

void GameManager::GameStart() {
    // A gaming screen that is damaged has brought the begin screen back: nothing starts.
    if (!GameScreens::OpenViewAndCloseOther(GameScreens::GamingPanel) &&
        GameScreens::HasTemplateFile(GameScreens::GamingPanel))
        return;
    mGamingPanel = GameScreens::FetchGamingPanel();
    if (mCurStatus == EGameStatus::Halftime) {
        auto* player = Game::PlayerController::Instance();
        if (Game::Character* c = player ? player->Character() : nullptr) c->Sit();
    }
    mCurStatus = EGameStatus::Gaming;
    // Play has reached the current floor: its pickups go up (once per floor).
    if (auto* buffs = Game::Buff::BuffManager::Instance()) buffs->PlaceForCurrentFloor();
    if (auto* sdk = SDK::SDKManager::Instance()) sdk->OnAnalyticLevelStart();
}

void GameManager::GameHalftime() {
    mCurStatus = EGameStatus::Halftime;
    GameScreens::OpenViewAndCloseOther(GameScreens::BeginPanel);
}

void GameManager::GameFail() {
    if (mCurStatus != EGameStatus::Gaming) return;
    mCurStatus = EGameStatus::Fail;
    // Nothing of play stays up over the dead worker: no buff button, no coffee offer, no flash.
    if (IGamingPanel* panel = GamingPanel()) {
        panel->CloseBuffBtn();
        panel->CloseWarning();
    }
    if (auto* buffs = Game::Buff::BuffManager::Instance()) buffs->EndCoffeeOffer();
    DelayToDo(2.f, [] { GameScreens::OpenViewAndCloseOther(GameScreens::GameFailPanel); });
    if (auto* sdk = SDK::SDKManager::Instance()) sdk->OnAnalyticLevelFail();
}

void GameManager::GameComplete() {
    if (mCurStatus != EGameStatus::Gaming) return;
    mCurStatus = EGameStatus::Complete;
    DelayToDo(2.f, [] { GameScreens::OpenViewAndCloseOther(GameScreens::GameCompletePanel); });
}

uint64_t GameManager::DelayToDo(float rTime, std::function<void()> rAction) {
    return StartRoutine(DelayRoutine(rTime, std::move(rAction)));
}

Engine::Routine GameManager::DelayRoutine(float rTime, std::function<void()> rAction) {
    co_await Engine::WaitForSeconds{rTime};
    if (rAction) rAction();
}

void GameManager::LoadSceneByLevel() {
    LoadUnderBeginScreen(Launch::LevelSceneName());
    GameScreens::OpenViewAndCloseOther(GameScreens::BeginPanel);
}

void GameManager::LoadWorkScene() { LoadUnderBeginScreen("1"); }

void GameManager::LoadUnderBeginScreen(const std::string& rScene) {
    // The begin screen comes back over a fresh level: nothing is being played until its start, so
    // touch must not work the worker (the status would otherwise carry over the reload).
    mCurStatus = EGameStatus::None;
    GetWorld()->LoadScene(rScene);
}
void GameManager::LoadHomeScene() { GetWorld()->LoadScene("Home"); }

}  // namespace GameCore::Manager
