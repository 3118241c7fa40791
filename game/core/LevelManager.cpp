#include "game/core/LevelManager.h"

#include "engine/tween/Tweens.h"
#include "game/buffs/BuffManager.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyBoardPool.h"
#include "game/core/sdk/SDKManager.h"
#include "game/fx/VibrationManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace GameCore::Manager {

using Data::GameData;

namespace {
Game::Character* Worker() {
    auto* player = Game::PlayerController::Instance();
    return player ? player->Character() : nullptr;
}
}  // namespace

void LevelManager::OnStart() {
    mFloorManager = GetWorld()->FindFirstOfType<FloorManager>();
    mMoneyBoardPool = GetComponent<Pools::MoneyBoardPool>();
    Init();
}

void LevelManager::Init() {
    FloorManager* f = mFloorManager.Get();
    if (!f) {
        Engine::Log::Error("LevelManager: no FloorManager in the scene");
        return;
    }
    f->Init();
    RestoreColumn();
}

void LevelManager::RestoreColumn() {
    mColumnDesk = nullptr;
    mColumnBoards = 0;
    mFloorEarnings = GameData::FloorEarnings();
    const int stored = GameData::FloorBoards();
    Game::Floor* floor = mFloorManager ? mFloorManager->CurFloor() : nullptr;
    if (stored <= 0 || !floor || !floor->desk || !floor->ceiling) return;
    Engine::Transform* deskTrans = floor->desk->GetTransform();
    mColumnDesk = deskTrans;
    mColumnBase = deskTrans->GetPosition().y;
    // The boards that reach the ceiling, counted the way the column is summed. A column stored at
    // that count (stopped during its last rise) or above it comes back one board short, so the
    // floor is still finished by a board of play and its promotion is not skipped.
    const float ceiling = floor->ceiling->GetPosition().y;
    int full = 1;
    while (mColumnBase + float(full) * kBoardHeight < ceiling && full < (1 << 20)) ++full;
    int boards = stored;
    if (boards >= full) {
        if (boards > full)
            Engine::Log::ErrorFormat(
                "LevelManager: the stored column of {} boards is above the {} of this floor; "
                "building {}",
                boards, full, full - 1);
        boards = full - 1;
    }
    const Engine::Vec3 at = deskTrans->GetPosition();
    for (int i = 0; i < boards; ++i)
        if (Engine::Transform* board = mMoneyBoardPool ? mMoneyBoardPool->GetOneMoneyBoard() : nullptr) {
            board->SetPosition(Engine::Vec3(at.x, mColumnBase + float(i) * kBoardHeight, at.z));
            board->SetLocalScale(Engine::Vec3(1.f));
        }
    mColumnBoards = boards;
    deskTrans->SetPosition(Engine::Vec3(at.x, ColumnTop(), at.z));
    if (Engine::TextMesh* label = floor->desk->moneyAmountText.Get())
        label->SetText(fmt::format("{0}%", int(ProgressAt(mColumnBase + float(boards - 1) * kBoardHeight))));
}

void LevelManager::AddEarnings(int rAmount) {
    mFloorEarnings = int(std::min<int64_t>(int64_t(mFloorEarnings) + std::max(rAmount, 0), INT32_MAX));
}

float LevelManager::CurWorkProgress() const {
    FloorManager* f = mFloorManager.Get();
    Game::Floor* floor = f ? f->CurFloor() : nullptr;
    if (!floor || !floor->desk) return 0;
    return ProgressAt(floor->desk->GetTransform()->GetPosition().y);
}

float LevelManager::ProgressAt(float rDeskY) const {
    FloorManager* f = mFloorManager.Get();
    Game::Floor* floor = f ? f->CurFloor() : nullptr;
    if (!floor || !floor->ceiling) return 0;
    const float c = floor->ceiling->GetPosition().y;
    float a = (rDeskY - mOriY) / (c - mOriY) * 100.f;
    if (a > 99.f) a = 100.f;
    return std::floor(a);
}

void LevelManager::MoneyBoardLevelUp() {
    if (Game::Character* c = Worker(); c && c->CurState() == Game::ECharacterState::Promoting) return;
    FloorManager* f = mFloorManager.Get();
    Game::Floor* floor = f ? f->CurFloor() : nullptr;
    if (!floor || !floor->desk) return;
    Game::Desk* desk = floor->desk.Get();
    Engine::Transform* deskTrans = desk->GetTransform();
    if (mColumnDesk.Get() != deskTrans) {
        mColumnDesk = deskTrans;
        mColumnBase = deskTrans->GetPosition().y;
        mColumnBoards = 0;
    }
    const float below = ColumnTop();
    // A board more would only push the desk into the ceiling.
    if (mColumnBoards > 0 && floor->ceiling && below >= floor->ceiling->GetPosition().y) return;
    ++mColumnBoards;
    GameData::StoreFloorBoards(mColumnBoards, mFloorEarnings);

    if (Engine::Transform* board = mMoneyBoardPool ? mMoneyBoardPool->GetOneMoneyBoard() : nullptr) {
        const Engine::Vec3 at = deskTrans->GetPosition();
        board->SetPosition(Engine::Vec3(at.x, below, at.z));
        board->SetLocalScale(Engine::Vec3(0.f));
        Engine::Tweens::Scale(board, 1.f, 0.3f);
    }
    mRise.Kill();
    mRise = Engine::Tweens::MoveY(deskTrans, ColumnTop(), 0.2f).SetEase(Engine::Ease::Linear).OnComplete([this] {
        OnRiseComplete();
    });
    if (auto* vibration = VibrationManager::Instance()) vibration->Vibrate(EVibrationType::Light);
    // The column before this board, so the label runs one board behind.
    ShowProgress(*desk, ProgressAt(below));
}

void LevelManager::ShowProgress(Game::Desk& rDesk, float rProgress) {
    if (Engine::TextMesh* label = rDesk.moneyAmountText.Get()) label->SetText(fmt::format("{0}%", int(rProgress)));
    if (auto* gm = GameManager::Instance())
        if (IGamingPanel* panel = gm->GamingPanel()) panel->RefreshProfessionLevelUI(rProgress * 0.01f);
}

void LevelManager::OnRiseComplete() {
    const FloorManager* f = mFloorManager.Get();
    Game::Floor* floor = f ? f->CurFloor() : nullptr;
    if (!floor || !floor->desk || !floor->ceiling) return;
    if (floor->desk->GetTransform()->GetPosition().y < floor->ceiling->GetPosition().y) return;
    // Death is final for the floor: a rise still moving when the worker died finishes nothing.
    Game::Character* worker = Worker();
    if (worker && worker->CurState() == Game::ECharacterState::Dead) return;
    Finish();
}

bool LevelManager::FinishFloor() {
    auto* gm = GameManager::Instance();
    Game::Character* worker = Worker();
    if (!gm || !gm->IsGaming() || !worker) return false;
    if (worker->CurState() != Game::ECharacterState::Resting && worker->CurState() != Game::ECharacterState::Working)
        return false;
    Finish();
    return true;
}

void LevelManager::Finish() {
    FloorManager* f = mFloorManager.Get();
    Game::Character* worker = Worker();
    // The label ran a board behind; a finished floor reads 100 % on it and on the bar.
    if (Game::Floor* floor = f ? f->CurFloor() : nullptr; floor && floor->desk) ShowProgress(*floor->desk, 100.f);
    // The report names the finished floor, so it goes out before the top floor starts the tower
    // again from the bottom.
    if (auto* sdk = SDK::SDKManager::Instance()) sdk->OnAnalyticLevelComplete();
    if (GameData::CurFloorIndex() >= GameData::kTopFloorIndex) {
        // The tower is climbed: the next one starts from the bottom, the level rises and the
        // prize comes nearer, stored now, so a stop on the complete screen loses nothing and
        // replays nothing; the complete screen's ways out only reload.
        GameData::CompleteTower(mFloorEarnings);
        if (auto* gm = GameManager::Instance()) gm->GameComplete();
    } else if (worker) {
        worker->PlayTimeline();
    }
    // The next floor earns from nothing (its stored count starts at 0 with its index).
    mFloorEarnings = 0;
    // The next floor may offer coffee again.
    if (auto* buffs = Game::Buff::BuffManager::Instance()) buffs->hasShown = false;
    // The index moves on with the report rather than at the move a second later, so a program
    // stopped during the promotion neither replays the floor nor reports it twice.
    if (worker && worker->CurState() == Game::ECharacterState::Promoting && f) f->StoreNextFloorIndex();
}

}  // namespace GameCore::Manager
