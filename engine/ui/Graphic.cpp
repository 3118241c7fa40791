#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Color Graphic::GetDrawColor() const {
    // Channels multiply, so alpha 0.5 under tint alpha 0.5 draws at 0.25.
    return {color.r * mTint.r, color.g * mTint.g, color.b * mTint.b, color.a * mTint.a};
}

RectTransform* Graphic::GetRectTransform() const { return GetObject()->GetComponent<RectTransform>(); }

UIRect Graphic::GetCanvasRect() const {
    RectTransform* r = GetRectTransform();
    return r ? r->GetCanvasRect() : UIRect{};
}

bool Graphic::Raycast(Vec2 rCanvasPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    RectTransform* r = GetRectTransform();
    if (!r) return false;
    // A rectangle scaled to nothing is the single point of its pivot: it shows nothing to press.
    const UIRect rect = r->GetCanvasRect();
    return rect.width > 0 && rect.height > 0 && rect.Contains(rCanvasPoint);
}

}  // namespace Engine
