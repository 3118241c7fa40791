/*
 * Backs the typed GetValue with a bounds-checked lookup.
 */
#include "lanternview/LV_ViewData.h"

namespace LanternView {

const std::any& LV_ViewData::GetValue(size_t rIndex) const {
    // Static because the caller receives a reference, which must stay valid after the return.
    static const std::any sNone;
    if (rIndex >= values.size()) {
        Engine::Log::ErrorFormat("[LanternView] LV_ViewData '{}' has no value {} ({} values)", code, rIndex,
                                 values.size());
        return sNone;
    }
    return values[rIndex];
}

}  // namespace LanternView
