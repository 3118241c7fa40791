// MathTool: work on the ground plane (x-z) and turning an object to face left or right.
#pragma once

#include "engine/core/Engine.h"

class MathTool {
public:
    MathTool() = delete;

    // Radians in one degree, in single precision.
    static const float piDivide180;

    // True when the local rotation about the vertical axis (0 up to 360 degrees) is not above 0.
    static bool IsFacingRight(const Engine::Transform* t);
    static void FacingRight(Engine::Transform* t);
    static void FacingLeft(Engine::Transform* t);
    // (a.x, a.z)
    static Engine::Vec2 GetVector2(Engine::Vec3 a);
    // Distance of the world positions in the x-z plane; heights are ignored.
    static float GetDistance(const Engine::Transform* a, const Engine::Transform* b);
    // (b.x - a.x, b.z - a.z), not normalised.
    static Engine::Vec2 GetDirection(const Engine::Transform* a, const Engine::Transform* b);
    // The quadratic Bezier point of start rP0, control rP1 and end rP2 at rT, per coordinate and
    // unclamped (the game's flights end a step past 1).
    static Engine::Vec3 Bezier(Engine::Vec3 rP0, Engine::Vec3 rP1, Engine::Vec3 rP2, float rT);
};
