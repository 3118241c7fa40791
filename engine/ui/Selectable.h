// Selectable: the base of the widgets a finger presses (Button, Toggle, Slider, InputField): the
// interactable flag and the pressed look, a colour tint on the target graphic (the Graphic on the
// same object when none is named). Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // Interactable flag set and the behaviour running.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool rInteractable);
    bool IsPressed() const { return mPressed; }

    void OnPointerDown(const PointerEventData& rData) override;
    void OnPointerUp(const PointerEventData& rData) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override { RefreshLook(); }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("interactable", &Selectable::interactable);
        v.Field("targetGraphic", &Selectable::targetGraphic);
        v.Field("normalColor", &Selectable::normalColor);
        v.Field("pressedColor", &Selectable::pressedColor);
        v.Field("disabledColor", &Selectable::disabledColor);
    }

protected:
    // Applies the look of the current state to the target graphic.
    void RefreshLook();
    Graphic* ResolveTargetGraphic() const;

private:
    bool mPressed = false;
};

}  // namespace Engine
