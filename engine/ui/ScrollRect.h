// ScrollRect: a scroll view. Dragging inside it moves its content rectangle (horizontally and/or
// vertically), kept within the viewport: the content's left edge never moves right of the
// viewport's left edge, nor its right edge left of the viewport's right edge. The normalised
// position is 0 at the content's start (left, bottom) and 1 at its end. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = false;
    UIEvent<Vec2> onValueChanged;  // the normalised position after a change

    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float rValue);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float rValue);
    Vec2 GetNormalizedPosition() const { return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()}; }
    bool IsDragging() const { return mDragging; }

    void OnBeginDrag(const PointerEventData& rData) override;
    void OnDrag(const PointerEventData& rData) override;
    void OnEndDrag(const PointerEventData& rData) override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("content", &ScrollRect::content);
        v.Field("viewport", &ScrollRect::viewport);
        v.Field("horizontal", &ScrollRect::horizontal);
        v.Field("vertical", &ScrollRect::vertical);
    }

private:
    RectTransform* ViewRect() const;
    float GetNormalized(int rAxis) const;
    void SetNormalized(int rAxis, float rValue);
    // Moves the content by rCanvasDelta (canvas units), clamped to the viewport.
    void MoveContent(Vec2 rCanvasDelta);
    bool mDragging = false;
};

}  // namespace Engine
