// IBuffPickup: what the gaming screen needs of a buff pickup in the world: its kind and the effect
// its button launches. The buff pickups implement it. Depends on: EBuffType.
#pragma once

#include "game/buffs/EBuffType.h"

namespace UI::Scripts {

class IBuffPickup {
public:
    virtual ~IBuffPickup() = default;
    virtual GameCore::Game::Buff::EBuffType GetBuffType() const = 0;
    // Applies the buff's effect (once per press of its button).
    virtual void Launch() = 0;
};

}  // namespace UI::Scripts
