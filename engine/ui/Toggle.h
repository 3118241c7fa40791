// Toggle: an on/off switch. A click flips it; onValueChanged fires only when the value changes.
// The optional graphic (a check mark) is shown while it is on; the optional faces are whole
// objects (a tile and its icon) active only while it is on, or only while it is off, so a switch
// can show a different icon in each state. Depends on: engine/core.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<SceneObject> onFace;
    Ref<SceneObject> offFace;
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
        v.Field("onFace", &Toggle::onFace);
        v.Field("offFace", &Toggle::offFace);
    }

private:
    void RefreshGraphic();
};

}  // namespace Engine
