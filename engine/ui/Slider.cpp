/*
 * Turns pointer positions into a value from 0 to 1 and shows it by moving horizontal anchors. The
 * press and drag handlers share SetFromPointer, which ends in SetValue; that redraws before it
 * notifies, so listeners see the widget already updated.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float rValue) {
    float v = Math::Clamp01(rValue);
    // Dragging on past an end keeps clamping to the same value, so listeners are not called again.
    if (v == value) return;
    value = v;
    RefreshVisuals();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float rValue) {
    value = Math::Clamp01(rValue);
    RefreshVisuals();
}

void Slider::RefreshVisuals() {
    float v = Math::Clamp01(value);
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin.x = 0;
        f->anchorMax.x = v;
    }
    if (RectTransform* h = handleRect.Get()) {
        h->anchorMin.x = v;
        h->anchorMax.x = v;
    }
}

void Slider::SetFromPointer(const PointerEventData& rData) {
    if (!IsInteractable()) return;
    RectTransform* r = GetObject()->GetComponent<RectTransform>();
    if (!r) return;
    UIRect rect = r->GetCanvasRect();
    if (rect.width <= 0) return;
    // With rect.x 100 and width 200, a pointer at 150 gives 0.25; one at 350 gives 1.25, which
    // SetValue clamps to 1.
    SetValue((rData.canvasPosition.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(const PointerEventData& rData) {
    Selectable::OnPointerDown(rData);
    SetFromPointer(rData);
}

void Slider::OnBeginDrag(const PointerEventData& rData) { SetFromPointer(rData); }

void Slider::OnDrag(const PointerEventData& rData) { SetFromPointer(rData); }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    RefreshVisuals();
}

}  // namespace Engine
