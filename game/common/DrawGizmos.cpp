/*
 * Draws lines, circles and arcs through the engine's debug drawing; both circle methods share one
 * helper, which walks the angle range and sends each segment through DrawGizmos::Line.
 */
#include "game/common/DrawGizmos.h"

#include <cmath>

namespace Utils {

namespace {
// The second coordinate of the circle goes into y (x-y plane) or z (x-z plane).
void Arc(Engine::Vec3 rCenter, float rRadius, Engine::Color rColor, float rStart, float rEnd, bool rInZ) {
    auto point = [&](float a) {
        // Angle 0 lies on the +x side of the centre in both planes.
        float u = rCenter.x + std::cos(a) * rRadius;
        float v = std::sin(a) * rRadius;
        return rInZ ? Engine::Vec3(u, rCenter.y, rCenter.z + v) : Engine::Vec3(u, rCenter.y + v, rCenter.z);
    };
    Engine::Vec3 p = point(rStart);
    // The bound is inclusive so that i = 40 lands on rEnd and a full turn closes. From 0 to 2
    // radians, i = 10 gives 0.5.
    for (int i = 0; i <= 40; ++i) {
        float angle = rStart + (rEnd - rStart) * (float(i) / 40.f);
        Engine::Vec3 q = point(angle);
        DrawGizmos::Line(p, q, rColor);
        p = q;
    }
}
}  // namespace

void DrawGizmos::Line(Engine::Vec3 rA, Engine::Vec3 rB, Engine::Color rColor) {
    Engine::DebugDraw::Line(rA, rB, rColor);
}

void DrawGizmos::CircleXY(Engine::Vec3 rCenter, float rRadius, Engine::Color rColor, float rStartAngle,
                          float rEndAngle) {
    Arc(rCenter, rRadius, rColor, rStartAngle, rEndAngle, false);
}

void DrawGizmos::CircleXZ(Engine::Vec3 rCenter, float rRadius, Engine::Color rColor, float rStartAngle,
                          float rEndAngle) {
    Arc(rCenter, rRadius, rColor, rStartAngle, rEndAngle, true);
}

}  // namespace Utils
