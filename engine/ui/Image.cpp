/*
 * Works out which part of an image its fill shows. GetFillAmount supplies the clamped fraction to
 * both queries: GetFilledRect shrinks the canvas rectangle for straight fills, while IsFilledAt
 * tests a single point and also handles the radial fill.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace Engine {

float Image::GetFillAmount() const { return fillMethod == FillMethod::None ? 1.f : Math::Clamp01(fillAmount); }

UIRect Image::GetFilledRect() const {
    UIRect r = GetCanvasRect();
    float a = GetFillAmount();
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * a;
        // Move x while width is still the full one: x 10, width 200 and amount 0.25 give w 50 and
        // x 160.
        if (fillOrigin == kOriginRight) r.x = r.XMax() - w;
        r.width = w;
    } else if (fillMethod == FillMethod::Vertical) {
        float h = r.height * a;
        if (fillOrigin == kOriginTop) r.y = r.YMax() - h;
        r.height = h;
    }
    return r;
}

bool Image::IsFilledAt(Vec2 rUv) const {
    float a = GetFillAmount();
    switch (fillMethod) {
        case FillMethod::None:
            return true;
        case FillMethod::Horizontal:
            return fillOrigin == kOriginRight ? rUv.x >= 1.f - a : rUv.x <= a;
        case FillMethod::Vertical:
            return fillOrigin == kOriginTop ? rUv.y >= 1.f - a : rUv.y <= a;
        case FillMethod::Radial360: {
            // The two ends are settled before the angle test, which would otherwise show the
            // origin ray at 0 and depend on rounding at 1.
            if (a <= 0.f) return false;
            if (a >= 1.f) return true;
            static const Vec2 kOrigins[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            // The double modulo keeps the index in 0..3 for negative origins too: -1 becomes 3.
            Vec2 o = kOrigins[(fillOrigin % 4 + 4) % 4];
            Vec2 p = rUv - Vec2(0.5f, 0.5f);
            // Angle from the origin direction, counter-clockwise positive (y up).
            float ccw = std::atan2(o.x * p.y - o.y * p.x, o.x * p.x + o.y * p.y);
            float swept = fillClockwise ? -ccw : ccw;
            // Wraps to a full turn. From the bottom origin, the middle of the right edge is at +90
            // degrees, so clockwise it becomes -90, then 270, and shows from amount 0.75.
            if (swept < 0) swept += 2.f * Math::Pi;
            return swept <= a * 2.f * Math::Pi;
        }
    }
    return true;
}

}  // namespace Engine
