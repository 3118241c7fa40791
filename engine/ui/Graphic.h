// Graphic: the base of the widgets that draw (Image, Text): a colour, a tint that the pressed and
// disabled looks of buttons set at run time, and whether the graphic takes pointer input
// (raycastTarget). Graphics are drawn in the order of the hierarchy: later siblings above earlier
// ones, children above their parent. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace Engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // The colour to draw: color times the tint.
    Color GetDrawColor() const;
    Color GetTint() const { return mTint; }
    void SetTint(Color rTint) { mTint = rTint; }

    // nullptr when the object has no RectTransform. Transient: do not store.
    RectTransform* GetRectTransform() const;
    UIRect GetCanvasRect() const;
    // Whether a point in canvas units hits this graphic for pointer input.
    virtual bool Raycast(Vec2 rCanvasPoint) const;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("color", &Graphic::color);
        v.Field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    Color mTint{1, 1, 1, 1};
};

}  // namespace Engine
