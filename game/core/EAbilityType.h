// The three abilities the begin screen sells. Stored as a 32-bit integer; the stored level of each
// is 1 to 20.
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

namespace GameCore::Data {

ENGINE_ENUM(EAbilityType, int32_t, Energy, Income, Speed)

}  // namespace GameCore::Data
