// Button: calls its click listeners when a press and release land on it (see UIModule) while it is
// interactable. Depends on: engine/core.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& rData) override;
    // A click from code: the same as a finger's, interactable flag included.
    void Click();

    template <class V>
    static void Describe(V& v) {
        Selectable::Describe(v);
    }
};

}  // namespace Engine
