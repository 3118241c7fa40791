// LV_AbstractModule: the base of a view's modules, components on the view root next to its
// LV_ModuleConnector. The connector fills the module's BindUIPath fields and wires its BindUIButton
// and BindUIEvent methods before the module's own OnInitView, then calls the hooks in priority
// order (lower prioritylevel first). Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lanternview/LV_ViewData.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace LanternView {

class LV_ModuleConnector;

// The data of one opening, by code.
using LV_ViewDataMap = std::unordered_map<std::string, LV_ViewData>;

class LV_AbstractModule : public Engine::Behaviour {
public:
    int32_t prioritylevel = 1;
    // Off: the module's BindUIPath fields are left alone (its methods are still wired).
    bool IsActiveUIBinder = true;
    // Set by the connector.
    Engine::Ref<LV_ModuleConnector> ViewConnector;

    virtual void OnOpenView(const LV_ViewDataMap& rParameters) { (void)rParameters; }
    virtual void OnCloseView() {}
    virtual void OnInitView() {}
    virtual void OnDestroyView() {}

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("prioritylevel", &LV_AbstractModule::prioritylevel);
        v.Field("IsActiveUIBinder", &LV_AbstractModule::IsActiveUIBinder);
    }
};

}  // namespace LanternView
