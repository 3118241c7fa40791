// TextAnchor: where a text sits in its rectangle, and where a layout group puts its children.
#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine {

ENGINE_ENUM(TextAnchor, int32_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

// Horizontal share of the free space that lies left of the content: 0, 0.5 or 1.
inline float AnchorFactorX(TextAnchor rAnchor) { return float(int(rAnchor) % 3) * 0.5f; }
// Vertical share of the free space that lies above the content: 0 (upper), 0.5 or 1 (lower).
inline float AnchorFactorFromTop(TextAnchor rAnchor) { return float(int(rAnchor) / 3) * 0.5f; }

}  // namespace Engine
