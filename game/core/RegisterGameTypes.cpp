/*
 * Enters the game's own types in the engine's registry: the core, worker and buff components one
 * by one, the effects, screens, store and home through a function of their own, and the balance
 * tables last. It runs at the end of RegisterAllTypes, after the engine's types, and PrepareGame
 * gets here before it loads the launch scene, so the types of later scenes are already known by
 * then.
 */
#include "game/core/RegisterGameTypes.h"

#include "engine/core/Registry.h"
#include "game/buffs/BriefcaseBuff.h"
#include "game/buffs/Buff.h"
#include "game/buffs/BuffManager.h"
#include "game/buffs/EncourageBuff.h"
#include "game/buffs/LoveBuff.h"
#include "game/buffs/MoneyBuff.h"
#include "game/buffs/RestBuff.h"
#include "game/buffs/WarmBuff.h"
#include "game/core/CameraFollow.h"
#include "game/core/Desk.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/Floor.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/Launch.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyBoardPool.h"
#include "game/core/SaveWatch.h"
#include "game/core/ShippedAssetsStep.h"
#include "game/core/sdk/SDKManager.h"
#include "game/fx/RegisterFxTypes.h"
#include "game/home/RegisterHomeTypes.h"
#include "game/screens/RegisterScreenTypes.h"
#include "game/store/RegisterStoreTypes.h"
#include "game/worker/Character.h"
#include "game/worker/EarnMoney.h"
#include "game/worker/EarnMoneyPool.h"
#include "game/worker/PlayerController.h"
#include "game/worker/WorkerFace.h"

namespace GameCore {

// There is no guard against a second run: InstallGameModules comes through here for each world it
// sets up, so every entry must tolerate being registered again.
void RegisterGameTypes() {
    using Engine::Registry;
    Registry::Register<Manager::Launch>();
    Registry::Register<SDK::SDKManager>();
    Registry::Register<Manager::GameManager>();
    Registry::Register<Manager::SaveWatch>();
    Registry::Register<Manager::ShippedAssetsStep>();
    // LevelManager looks up a FloorManager in the world and a MoneyBoardPool on its own object
    // when it starts, so the money column depends on all three entries.
    Registry::Register<Manager::LevelManager>();
    Registry::Register<Manager::FloorManager>();
    Registry::Register<Game::Floor>();
    Registry::Register<Game::Desk>();
    Registry::Register<Pools::MoneyBoardPool>();
    Registry::Register<Camera::CameraFollow>();
    Registry::Register<Game::Character>();
    Registry::Register<Game::PlayerController>();
    Registry::Register<Game::WorkerFace>();
    Registry::Register<Pools::EarnMoneyPool>();
    Registry::Register<Game::EarnMoney>();
    Registry::Register<Game::Buff::BuffManager>();
    Registry::Register<Game::Buff::Buff>();
    Registry::Register<Game::Buff::BriefcaseBuff>();
    Registry::Register<Game::Buff::EncourageBuff>();
    Registry::Register<Game::Buff::LoveBuff>();
    Registry::Register<Game::Buff::MoneyBuff>();
    Registry::Register<Game::Buff::RestBuff>();
    Registry::Register<Game::Buff::WarmBuff>();
    // A new component in one of these four areas belongs in that area's function; one for the
    // core, the worker or the buffs needs a line above.
    Manager::RegisterFxTypes();
    UI::Scripts::RegisterScreenTypes();
    RegisterStoreTypes();
    Game::Home::RegisterHomeTypes();
    // The balance tables' data classes, so the asset checker can read them before any load.
    Data::ExcelDataManager::RegisterTypes();
}

}  // namespace GameCore
