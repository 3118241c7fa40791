// EGameStatus: the game status of a level scene, stored as a 32-bit integer. Depends on: engine/core.
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

namespace GameCore::Manager {

ENGINE_ENUM(EGameStatus, int32_t, None, Halftime, Gaming, Fail, Complete)

}  // namespace GameCore::Manager
