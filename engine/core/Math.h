// Vector and quaternion types of the engine (glm, single precision) and the few helpers the
// game's rules use. Convention: y up, +z forward, +x right; angles of rotations in degrees.
#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float rR, float rG, float rB, float rA = 1.f) : r(rR), g(rG), b(rB), a(rA) {}
    // From "#RRGGBB" or "#RRGGBBAA" sRGB hex; none on a malformed string.
    static bool FromHex(const char* rHex, Color& rOut);
    static Color Hex(const char* rHex);
    Vec4 ToVec4() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace Math {
inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.f;
inline constexpr float Rad2Deg = 180.f / Pi;

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 MoveTowards(Vec3 rCurrent, Vec3 rTarget, float rMaxDelta);

// Rotation from Euler angles in degrees: about z, then x, then y.
Quat Euler(Vec3 rDegrees);
Quat Euler(float x, float y, float z);
// The Euler angles of a rotation in degrees, each in [0, 360).
Vec3 EulerAngles(const Quat& rRotation);
// Rotation whose +z points along rForward and whose +y leans toward rUp; identity for a zero forward.
Quat LookRotation(Vec3 rForward, Vec3 rUp = {0, 1, 0});
Quat Slerp(const Quat& a, const Quat& b, float t);
float Angle(const Quat& a, const Quat& b);  // degrees
}  // namespace Math

}  // namespace Engine
