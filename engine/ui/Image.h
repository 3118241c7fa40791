// Image: a drawn rectangle. The sprite is named, and made in code by the renderer:
//   ""                           a solid rectangle in `color`
//   "rounded"                    a rectangle with corners of `cornerRadius` canvas units
//   "circle"                     a disc filling the rectangle
//   "emoji:<utf-8>"              a colour emoji glyph
//   "picture:<resource path>"    a PNG file of the assets folder ("picture:Skins/Skin03"), corners
//                                rounded by cornerRadius
//   "gradient:#RRGGBB:#RRGGBB"   a vertical gradient, top colour first
// A fill (horizontal, vertical or radial) shows only part of the image: fillAmount 0..1 from
// fillOrigin. Depends on: engine/core.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"

#include <string>

namespace Engine {

ENGINE_ENUM(FillMethod, int32_t, None, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    std::string sprite;
    float cornerRadius = 0;  // canvas units, for "rounded"
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    UIMaterial material;

    // fillAmount clamped to 0..1 (1 when there is no fill).
    float GetFillAmount() const;
    void SetFillAmount(float rAmount) { fillAmount = Math::Clamp01(rAmount); }
    // The part of the canvas rectangle that a horizontal or vertical fill shows (the whole rectangle
    // for no fill and for a radial one).
    UIRect GetFilledRect() const;
    // Whether the point of the rectangle at rUv (0..1 from the lower-left corner) is shown by the fill.
    bool IsFilledAt(Vec2 rUv) const;

    template <class V>
    static void Describe(V& v) {
        Graphic::Describe(v);
        v.Field("sprite", &Image::sprite);
        v.Field("cornerRadius", &Image::cornerRadius);
        v.Field("fillMethod", &Image::fillMethod);
        v.Field("fillAmount", &Image::fillAmount);
        v.Field("fillOrigin", &Image::fillOrigin);
        v.Field("fillClockwise", &Image::fillClockwise);
        v.Field("material", &Image::material);
    }
};

}  // namespace Engine
