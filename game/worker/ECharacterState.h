// ECharacterState: what the worker is doing, stored as a 32-bit integer. Depends on: engine/core.
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

namespace GameCore::Game {

ENGINE_ENUM(ECharacterState, int32_t, None, Resting, Working, Promoting, CoffeeTime, SleepTime, Dead)

}  // namespace GameCore::Game
