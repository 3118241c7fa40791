/*
 * Stores a switch's value, shows or hides its graphic and faces to match, and flips it on a click
 * through the notifying setter.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool rOn) {
    if (isOn == rOn) return;
    isOn = rOn;
    // The visuals change before the listeners run, so a listener finds them matching the new
    // value.
    RefreshGraphic();
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool rOn) {
    isOn = rOn;
    RefreshGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
    if (SceneObject* face = onFace.Get()) face->SetActive(isOn);
    if (SceneObject* face = offFace.Get()) face->SetActive(!isOn);
}

}  // namespace Engine
