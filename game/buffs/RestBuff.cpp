/*
 * Puts the player's worker to sleep on launch, if there is one, and calls HidePickup in either
 * case.
 */
#include "game/buffs/RestBuff.h"

#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Game::Buff {

void RestBuff::OnLaunch() {
    Engine::Log::Info("休息Buff");
    auto* player = PlayerController::Instance();
    if (Game::Character* worker = player ? player->Character() : nullptr) worker->Sleep();
    HidePickup();
}

}  // namespace GameCore::Game::Buff
