#include "game/core/RegisterGameTypes.h"

#include "engine/core/Registry.h"
#include "game/core/CameraFollow.h"
#include "game/core/Desk.h"
#include "game/core/Floor.h"
#include "game/core/FloorManager.h"
#include "game/core/GameManager.h"
#include "game/core/Launch.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyBoardPool.h"
#include "game/core/sdk/SDKManager.h"
#include "game/fx/RegisterFxTypes.h"
#include "game/worker/Character.h"
#include "game/worker/EarnMoney.h"
#include "game/worker/EarnMoneyPool.h"
#include "game/worker/PlayerController.h"

namespace GameCore {

void RegisterGameTypes() {
    using Engine::Registry;
    Registry::Register<Manager::Launch>();
    Registry::Register<SDK::SDKManager>();
    Registry::Register<Manager::GameManager>();
    Registry::Register<Manager::LevelManager>();
    Registry::Register<Manager::FloorManager>();
    Registry::Register<Game::Floor>();
    Registry::Register<Game::Desk>();
    Registry::Register<Pools::MoneyBoardPool>();
    Registry::Register<Camera::CameraFollow>();
    Registry::Register<Game::Character>();
    Registry::Register<Game::PlayerController>();
    Registry::Register<Pools::EarnMoneyPool>();
    Registry::Register<Game::EarnMoney>();
    Manager::RegisterFxTypes();
}

}  // namespace GameCore
