// The one-shot particle effects the game plays; the value indexes EffectManager's templates.
#pragma once

#include "engine/core/TypeInfo.h"

namespace GameCore::Manager {

ENGINE_ENUM(EffectType, int, HappyEmojiEffect = 0, BuySmokeEffect = 1)

}  // namespace GameCore::Manager
