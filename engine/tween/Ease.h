// Ease: the easing curves of the tween engine. A curve maps the share of a tween's duration that
// has passed (0..1) to the share of the way from start to end value (0 at 0, 1 at 1; out-back
// overshoots past 1 on the way). Depends on nothing but the standard library.
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,  // the engine's default: quick start, gentle landing
    InOutQuad,
    OutCubic,
    InBack,   // pulls back below the start before leaving
    OutBack,  // overshoots the end by about 10 % and settles
};

// The easing used when a tween does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share for rT in 0..1 (clamped). Exactly 0 at 0 and exactly 1 at 1 for every curve.
inline float Evaluate(Ease rEase, float rT) {
    // The ends are exact whatever the curve's arithmetic rounds to.
    if (!(rT > 0.f)) return 0.f;
    if (rT >= 1.f) return 1.f;
    const float t = rT;
    // The usual back constant: about 10 % overshoot.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.f;
    switch (rEase) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.f * t * t;
            float u = -2.f * t + 2.f;
            return 1.f - u * u * 0.5f;
        }
        case Ease::OutCubic: {
            float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace Engine
