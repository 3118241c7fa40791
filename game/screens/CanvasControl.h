// CanvasControl: the debug canvas of a development run (--debug): the pointer hand follows the
// pointer, Space shows or hides it, J shows or hides the level-jump field (whose entry has no
// effect). Neither key counts while a text field is being typed into. The pointer's pixels become
// canvas units at the display of the frame, so the hand stays under the pointer after a resize.
// Depends on: engine/ui, engine/input, HandUI.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/screens/HandUI.h"

namespace UI::Scripts {

class CanvasControl : public Engine::Behaviour {
public:
    Engine::Ref<HandUI> handUI;
    Engine::Ref<Engine::InputField> jumpLevelUI;

    void OnStart() override;
    void OnUpdate() override;
    void JumpLevelControl();

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("handUI", &CanvasControl::handUI);
        v.Field("jumpLevelUI", &CanvasControl::jumpLevelUI);
    }

private:
    // A key typed into a focused text field belongs to the field.
    bool IsTyping() const;

    Engine::Ref<Engine::RectTransform> mHandRT;
    Engine::Ref<Engine::RectTransform> mCanvasRT;
};

}  // namespace UI::Scripts
