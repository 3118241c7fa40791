// Slider: a value from 0 to 1, left to right. A press or a drag on it sets the value from the
// pointer's place in its rectangle; the fill rectangle (when set) grows to the value, the handle
// (when set) sits at it. onValueChanged fires when the value changes. Depends on: engine/core.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    float value = 0;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float GetValue() const { return value; }
    // Clamps to 0..1, moves the fill and handle, notifies when the value changed.
    void SetValue(float rValue);
    void SetValueWithoutNotify(float rValue);

    void OnPointerDown(const PointerEventData& rData) override;
    void OnBeginDrag(const PointerEventData& rData) override;
    void OnDrag(const PointerEventData& rData) override;
    void OnEnabled() override;
    void OnStart() override {
        Selectable::OnStart();
        RefreshVisuals();
    }

    template <class V>
    static void Describe(V& v) {
        Selectable::Describe(v);
        v.Field("value", &Slider::value);
        v.Field("fillRect", &Slider::fillRect);
        v.Field("handleRect", &Slider::handleRect);
    }

private:
    void SetFromPointer(const PointerEventData& rData);
    void RefreshVisuals();
};

}  // namespace Engine
