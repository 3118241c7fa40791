/*
 * Collects the state of the running game into one JSON object and returns it as text. Only the
 * frame count is read from rWorld; the rest comes from singletons and static stores.
 */
#include "game/core/HeadlessReport.h"

#include "game/buffs/BuffManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreens.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

#include <nlohmann/json.hpp>

namespace GameCore {

std::string HeadlessReport(const Engine::World& rWorld) {
    auto* gm = Manager::GameManager::Instance();
    auto* player = Game::PlayerController::Instance();
    Game::Character* worker = player ? player->Character() : nullptr;
    // The ordered variant keeps keys in insertion order, so the assignments below fix the layout
    // of the line.
    nlohmann::ordered_json j;
    j["frames"] = rWorld.Time().frameCount;
    j["status"] = Engine::EnumName(gm ? gm->CurStatus() : Manager::EGameStatus::None);
    j["floor"] = Data::GameData::CurFloorIndex();
    j["money"] = Data::GameData::PlayerMoney();
    j["fatigue"] = worker ? worker->FatigueValue() : 0.f;
    j["state"] = Engine::EnumName(worker ? worker->CurState() : Game::ECharacterState::None);
    j["views"] = Manager::GameScreens::OpenViewTables();
    // What the random source decided, and from what, so a run can be repeated with --seed.
    j["seed"] = Engine::Random::Seed();
    // Made an array up front, so with no manager or no pickups the field reads [] and not null.
    auto buffs = nlohmann::ordered_json::array();
    if (auto* manager = Game::Buff::BuffManager::Instance())
        for (const auto& b : manager->CreatedBuffs())
            if (b) buffs.push_back(Engine::EnumName(b->buffType));
    j["buffs"] = buffs;
    // Without an indent argument dump() writes no line breaks.
    return j.dump();
}

}  // namespace GameCore
