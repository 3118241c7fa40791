// Toggle: an on/off switch. A click flips it; onValueChanged fires only when the value changes.
// The optional graphic (a check mark) is shown while it is on. Depends on: engine/core.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the value and notifies when it changed.
    void SetIsOn(bool rOn);
    void SetIsOnWithoutNotify(bool rOn);

    void OnPointerClick(const PointerEventData& rData) override;
    void OnEnabled() override;
    // Fields set after the toggle was enabled (templates) take effect before the first frame.
    void OnStart() override {
        Selectable::OnStart();
        RefreshGraphic();
    }

    template <class V>
    static void Describe(V& v) {
        Selectable::Describe(v);
        v.Field("isOn", &Toggle::isOn);
        v.Field("graphic", &Toggle::graphic);
    }

private:
    void RefreshGraphic();
};

}  // namespace Engine
