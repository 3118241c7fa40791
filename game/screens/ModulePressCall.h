// ModulePressCall: lets a screen template say "a press here calls that operation of my screen's
// module" without code, for the connections the modules leave to their templates (the begin
// screen's start area, the prize screen's collect button). The call goes to the first module on the
// view root above this object whose described type has a method of that name with no parameters.
// Depends on: engine/ui (pointer handlers), lanternview (the view root's modules).
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <string>

namespace UI::Scripts {

class ModulePressCall : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerClickHandler {
public:
    std::string method;          // the module's method, no parameters
    bool onPointerDown = false;  // call at the press itself rather than at the click (press and release)

    void OnPointerDown(const Engine::PointerEventData& rData) override;
    void OnPointerClick(const Engine::PointerEventData& rData) override;
    // Makes the call now; false (after one error line) when no module above has the method.
    bool Call();

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("method", &ModulePressCall::method);
        v.Field("onPointerDown", &ModulePressCall::onPointerDown);
    }
};

}  // namespace UI::Scripts
