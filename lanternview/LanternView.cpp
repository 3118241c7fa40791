/*
 * Registers the two view component types with the engine's registry.
 */
#include "lanternview/LanternView.h"

#include "engine/core/Registry.h"

namespace LanternView {

void RegisterLanternViewTypes() {
    Engine::Registry::Register<LV_AbstractView>();
    Engine::Registry::Register<LV_ModuleConnector>();
}

}  // namespace LanternView
