/*
 * Logs the launch of the pickup and then calls HidePickup.
 */
#include "game/buffs/MoneyBuff.h"

namespace GameCore::Game::Buff {

void MoneyBuff::OnLaunch() {
    Engine::Log::Info("金钱Buff");
    HidePickup();
}

}  // namespace GameCore::Game::Buff
