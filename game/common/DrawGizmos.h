// Utils::DrawGizmos: lines, circles and arcs for development views, drawn with the engine's
// debug lines (one frame each). Angles of arcs in radians.
#pragma once

#include "engine/core/Engine.h"

namespace Utils {

class DrawGizmos {
public:
    DrawGizmos() = delete;

    static constexpr float kFullTurn = 6.2831855f;

    static void Line(Engine::Vec3 rA, Engine::Vec3 rB, Engine::Color rColor);
    // An arc or a full circle in the plane through rCenter parallel to x-y, as 40 segments
    // (41 lines; the first one has length 0). A start above the end draws clockwise.
    static void CircleXY(Engine::Vec3 rCenter, float rRadius, Engine::Color rColor, float rStartAngle = 0.f,
                         float rEndAngle = kFullTurn);
    // The same in the plane parallel to x-z.
    static void CircleXZ(Engine::Vec3 rCenter, float rRadius, Engine::Color rColor, float rStartAngle = 0.f,
                         float rEndAngle = kFullTurn);
};

}  // namespace Utils
