// EBuffType: the kinds of buff pickup, in the order of the gaming screen's buff buttons.
// Depends on: engine/core (ENGINE_ENUM).
#pragma once

#include "engine/core/Engine.h"

namespace GameCore::Game::Buff {

ENGINE_ENUM(EBuffType, int, Briefcase = 0, Encourage = 1, Love = 2, Money = 3, Rest = 4, Warm = 5)

}  // namespace GameCore::Game::Buff
