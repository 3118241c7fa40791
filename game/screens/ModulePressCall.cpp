/*
 * Turns a press on this object into a call by method name. Each handler checks onPointerDown from
 * its own side, so one press and release tries the call once, and both leave the search and the
 * error line to Call.
 */
#include "game/screens/ModulePressCall.h"

#include "lanternview/LV_AbstractModule.h"
#include "lanternview/LV_ModuleConnector.h"

namespace UI::Scripts {

void ModulePressCall::OnPointerDown(const Engine::PointerEventData&) {
    if (onPointerDown && IsActiveAndEnabled()) Call();
}

void ModulePressCall::OnPointerClick(const Engine::PointerEventData&) {
    if (!onPointerDown && IsActiveAndEnabled()) Call();
}

bool ModulePressCall::Call() {
    auto* connector = GetObject()->GetComponentInParent<LanternView::LV_ModuleConnector>();
    if (connector) {
        std::vector<LanternView::LV_AbstractModule*> modules;
        connector->GetObject()->GetComponents(modules);
        for (LanternView::LV_AbstractModule* m : modules) {
            const Engine::MethodInfo* info = m->GetType().FindMethod(method);
            // A method that takes parameters is passed over, because the invoke below hands it no
            // arguments; the search then goes on to the next module.
            if (!info || !info->params.empty()) continue;
            info->invoke(m, nullptr);
            return true;
        }
    }
    Engine::Log::ErrorFormat("ModulePressCall on '{}': no screen module above has a method '{}' without parameters",
                             GetObject()->GetName(), method);
    return false;
}

}  // namespace UI::Scripts
