/*
 * Moves the heal effect to the player and plays it, clears the worker's tiredness, then hides the
 * pickup.
 */
#include "game/buffs/EncourageBuff.h"

#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

namespace GameCore::Game::Buff {

void EncourageBuff::OnLaunch() {
    Engine::Log::Info("鼓励Buff");
    auto* player = PlayerController::Instance();
    if (Engine::ParticleSystem* effect = healEffect.Get()) {
        // Without a player the effect still plays, at the position it already has.
        if (player)
            effect->GetTransform()->SetPosition(player->GetTransform()->GetPosition() + 0.2f * Engine::Vec3(0, 1, 0));
        effect->Play();
    }
    if (Game::Character* worker = player ? player->Character() : nullptr) worker->SetIsTired(false);
    HidePickup();
}

}  // namespace GameCore::Game::Buff
