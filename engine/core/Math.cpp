/*
 * Parses hex colours and builds, reads and compares rotations on top of glm. Euler and EulerAngles
 * are a pair: one composes qy * qx * qz, the other reads the angles back from the matrix of that
 * product, so the order can only be changed in both together. Angles are degrees at the interface
 * and radians inside.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Engine {

// On failure rOut stays untouched, which is why Hex gives the default opaque white for a malformed
// string.
bool Color::FromHex(const char* rHex, Color& rOut) {
    if (!rHex || rHex[0] != '#') return false;
    size_t n = std::strlen(rHex + 1);
    if (n != 6 && n != 8) return false;
    for (size_t i = 1; i <= n; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(rHex[i]))) return false;
    unsigned long v = std::strtoul(rHex + 1, nullptr, 16);
    // Six digits get a full alpha byte so that both lengths unpack alike: #FF8000 becomes
    // 0xFF8000FF, which is about (1, 0.502, 0, 1).
    if (n == 6) v = (v << 8) | 0xFF;
    rOut = {((v >> 24) & 0xFF) / 255.f, ((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f};
    return true;
}

Color Color::Hex(const char* rHex) {
    Color c;
    FromHex(rHex, c);
    return c;
}

namespace Math {

Vec3 MoveTowards(Vec3 rCurrent, Vec3 rTarget, float rMaxDelta) {
    Vec3 d = rTarget - rCurrent;
    float len = glm::length(d);
    // The separate zero test matters for a negative rMaxDelta, where the first test fails and d /
    // len would divide by zero.
    if (len <= rMaxDelta || len == 0.f) return rTarget;
    return rCurrent + d / len * rMaxDelta;
}

Quat Euler(Vec3 rDegrees) {
    Vec3 r = rDegrees * Deg2Rad;
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

namespace {
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    // fmod keeps the sign of its input, so -90 stays -90 there and becomes 270 here.
    if (a < 0) a += 360.f;
    // Values a hair under 360 from float noise read as 0, so a fresh 0 stays 0.
    if (a >= 360.f - 1e-4f) a = 0.f;
    return a;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
    // Inverse of qy * qx * qz: read the rotation matrix M = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float m12 = m[2][1];  // row 1, col 2
    float sx = -m12;
    // Rounding can push the value slightly past 1, for which asin would return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 the terms used here shrink toward zero, so y and z can no longer be told apart.
    // The limit is reached at about 89.2 degrees.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat LookRotation(Vec3 rForward, Vec3 rUp) {
    float len = glm::length(rForward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = rForward / len;
    Vec3 r = glm::cross(rUp, f);
    // A forward parallel to rUp gives a zero cross product, which cannot be normalized, so another
    // axis stands in for up.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: x, y, z axes
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; the result lies
    // between 0 and 180.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = d > 1 ? 1 : d;
    return 2.f * std::acos(d) * Rad2Deg;
}

}  // namespace Math
}  // namespace Engine
