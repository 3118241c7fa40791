/*
 * Keeps a widget's tint in step with its state. The handlers change the pressed flag and then call
 * RefreshLook, which picks one colour, disabled before pressed before normal. Writing the
 * interactable field directly leaves the old tint until the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool rInteractable) {
    interactable = rInteractable;
    // Drops the press, so enabling the widget again doesn't show it as pressed.
    if (!interactable) mPressed = false;
    RefreshLook();
}

Graphic* Selectable::ResolveTargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetObject()->GetComponent<Graphic>();
}

void Selectable::RefreshLook() {
    Graphic* g = ResolveTargetGraphic();
    if (!g) return;
    if (!interactable)
        g->SetTint(disabledColor);
    else if (mPressed)
        g->SetTint(pressedColor);
    else
        g->SetTint(normalColor);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    mPressed = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // No interactable check here: a release must clear the press in any state.
    mPressed = false;
    RefreshLook();
}

void Selectable::OnEnabled() { RefreshLook(); }

void Selectable::OnDisabled() {
    mPressed = false;
    RefreshLook();
}

}  // namespace Engine
