#include "game/core/FloorManager.h"

#include "engine/assets/Instantiate.h"
#include "game/buffs/BuffManager.h"
#include "game/core/GameData.h"
#include "game/core/LevelManager.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Manager {

using Data::GameData;

Game::Floor* FloorManager::SpawnFloor(int rIndex) {
    if (rIndex < 0 || rIndex >= int(allFloorPrefabs.size())) return nullptr;
    Engine::SceneObject* o = Engine::Instantiate(allFloorPrefabs[rIndex], GetTransform());
    Game::Floor* floor = o ? o->GetComponent<Game::Floor>() : nullptr;
    if (o && !floor) Engine::Log::ErrorFormat("FloorManager: floor template {} has no Floor", rIndex);
    return floor;
}

void FloorManager::Init() {
    const int i = GameData::CurFloorIndex();
    mCurFloorIndex = i;
    curCreateFloors.clear();
    Game::Floor* cur = SpawnFloor(i);
    // On this path curCreateFloors stays empty, so CurFloor() gives nullptr.
    if (!cur || !cur->desk) {
        Engine::Log::ErrorFormat("FloorManager: no floor for floor index {}", i);
        return;
    }
    Game::Desk* desk = cur->desk.Get();
    if (auto* player = Game::PlayerController::Instance(); player && desk->workPos) {
        Engine::Transform* root = player->GetTransform();
        root->SetPosition(desk->workPos->GetPosition());
        root->SetParent(desk->workPos.Get());
    }
    if (auto* level = LevelManager::Instance()) level->mOriY = desk->GetTransform()->GetPosition().y;
    curCreateFloors.emplace_back(cur);
    if (desk->chair && desk->chairTarget) desk->chair->SetPosition(desk->chairTarget->GetPosition());
    // The top template has nothing above it: with 13 templates, floor 11 still spawns 12, and
    // floor 12 spawns nothing.
    if (i <= int(allFloorPrefabs.size()) - 2)
        if (Game::Floor* next = SpawnFloor(i + 1)) curCreateFloors.emplace_back(next);
}

// Leaves mCurFloorIndex alone, so a later LoadNextFloor arrives at the same number: on floor 4
// this stores 5, and the promotion then raises the member to 5 and stores 5 again.
void FloorManager::StoreNextFloorIndex() { GameData::SetCurFloorIndex(mCurFloorIndex + 1); }

Game::Floor* FloorManager::LoadNextFloor() {
    // The index of the floor moved to, whether or not the finished floor's report stored it already.
    const int i = ++mCurFloorIndex;
    GameData::SetCurFloorIndex(i);
    Game::Floor* cur = curCreateFloors.size() > 1 ? curCreateFloors[1].Get() : nullptr;
    if (!cur || !cur->desk) {
        Engine::Log::ErrorFormat("FloorManager: no next floor for floor index {}", i);
        return nullptr;
    }
    // The finished floor stays in view below: its desk shows no number any more. The floor under
    // it is out of sight for good; kept, it would cost every later frame its renderers, colliders
    // and label.
    Game::Floor* done = curCreateFloors.empty() ? nullptr : curCreateFloors[0].Get();
    if (done && done->desk)
        if (Engine::TextMesh* label = done->desk->moneyAmountText.Get()) label->SetText("");
    if (Game::Floor* below = mFinishedFloor.Get(); below && below != done) GetWorld()->Destroy(below->GetObject());
    mFinishedFloor = done;
    Game::Desk* desk = cur->desk.Get();
    if (auto* player = Game::PlayerController::Instance(); player && desk->workPos)
        player->GetTransform()->SetParent(desk->workPos.Get(), true);
    curCreateFloors.clear();
    curCreateFloors.emplace_back(cur);
    if (i <= int(allFloorPrefabs.size()) - 2)
        if (Game::Floor* next = SpawnFloor(i + 1)) curCreateFloors.emplace_back(next);
    if (auto* level = LevelManager::Instance()) level->mOriY = desk->GetTransform()->GetPosition().y;
    // The promotion made this floor current: its pickups go up while the worker glides to it.
    if (auto* buffs = Game::Buff::BuffManager::Instance()) buffs->PlaceForCurrentFloor();
    return cur;
}

}  // namespace GameCore::Manager
