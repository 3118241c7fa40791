#include "game/buffs/MoneyBuff.h"

namespace GameCore::Game::Buff {

void MoneyBuff::Launch() {
    Engine::Log::Info("金钱Buff");
    HidePickup();
}

}  // namespace GameCore::Game::Buff
