// ESkinAccessory: the one extra piece a skin may add to the worker, built from primitives by
// WorkerSkin. Stored in the skin list by member name.
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

ENGINE_ENUM(ESkinAccessory, int32_t, None, Glasses, Cap, Headphones, Scarf, Crown)
