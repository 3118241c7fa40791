// The game-level vibration kinds the managers ask for; VibrationManager turns them into haptics.
#pragma once

#include "engine/core/TypeInfo.h"

namespace GameCore::Manager {

ENGINE_ENUM(EVibrationType, int, Default = 0, Success = 1, Light = 2, Medium = 3, Heavy = 4, Continue = 5,
            UpdateContinue = 6)

}  // namespace GameCore::Manager
