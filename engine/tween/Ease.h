// Ease: the easing curves of the tween engine. A curve maps the share of a tween's duration that
// has passed (0..1) to the share of the way from start to end value (0 at 0, 1 at 1; the back
// curves go past the ends on the way). Depends on nothing but the standard library.
//
// Every curve here is a cubic a·t³ + b·t² + c·t, so a tween keeps its curve as three numbers and
// the frame evaluates any mix of curves with one formula: a switch per tween mispredicts on a
// mixed list of tweens and cost more than the rest of the step together.
#pragma once

#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,  // the engine's default: quick start, gentle landing
    InCubic,
    OutCubic,
    InBack,   // pulls back below the start before leaving
    OutBack,  // overshoots the end by about 10 % and settles
};

// The easing used when a tween does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A curve as the coefficients of a·t³ + b·t² + c·t.
struct EaseCurve {
    float a, b, c;
};

inline EaseCurve CurveOf(Ease rEase) {
    // The usual back constant: about 10 % overshoot.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.f;
    switch (rEase) {
        case Ease::Linear:
            return {0.f, 0.f, 1.f};
        case Ease::InQuad:
            return {0.f, 1.f, 0.f};
        case Ease::OutQuad:
            return {0.f, -1.f, 2.f};  // t (2 - t)
        case Ease::InCubic:
            return {1.f, 0.f, 0.f};
        case Ease::OutCubic:
            return {1.f, -3.f, 3.f};  // 1 - (1 - t)³
        case Ease::InBack:
            return {c3, -c1, 0.f};  // c3 t³ - c1 t²
        case Ease::OutBack:
            return {c3, c1 - 3.f * c3, 3.f * c3 - 2.f * c1};  // 1 + c3 (t-1)³ + c1 (t-1)²
    }
    return {0.f, 0.f, 1.f};
}

// The eased share for rT (clamped to 0..1). Exactly 0 at 0 and exactly 1 at 1 for every curve,
// whatever the cubic rounds to there.
inline float Evaluate(const EaseCurve& rCurve, float rT) {
    if (!(rT > 0.f)) return 0.f;
    if (rT >= 1.f) return 1.f;
    return ((rCurve.a * rT + rCurve.b) * rT + rCurve.c) * rT;
}
inline float Evaluate(Ease rEase, float rT) { return Evaluate(CurveOf(rEase), rT); }

}  // namespace Engine
