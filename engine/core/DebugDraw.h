// Debug line drawing for development views: lines recorded into the current world for one frame
// (or a duration), drawn by the renderer when debug drawing is on and readable by tests.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct DebugDraw {
    static void Line(Vec3 rFrom, Vec3 rTo, Color rColor, float rDuration = 0.f);
};

}  // namespace Engine
