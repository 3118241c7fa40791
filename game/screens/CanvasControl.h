// CanvasControl: the debug canvas of a development run (--debug): the pointer hand follows the
// pointer, Space shows or hides it, J shows or hides the level-jump field. A floor number typed
// there (1 to 13) jumps to that floor of the tower when the entry ends (Return, or a press
// elsewhere): the level scene loads on it under the begin screen. Space does not count while a
// text field is being typed into; J still closes the jump field, dropping its entry. The pointer's pixels become
// canvas units at the display of the frame, so the hand stays under the pointer after a resize.
// Depends on: engine/ui, engine/input, HandUI, GameData, GameManager, ExcelDataManager.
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
    // The jump an ended entry asks for: floor rEntry (1-based) of the tower, loaded under the begin
    // screen. Anything else is one error line and no jump; an empty entry is none. True when it jumped.
    static bool JumpToFloor(const std::string& rEntry);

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
