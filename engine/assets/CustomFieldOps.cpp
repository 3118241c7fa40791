/*
 * Yields the ops only when a custom kind's std::any holds exactly a const CustomFieldOps pointer.
 */
#include "engine/assets/CustomFieldOps.h"

namespace Engine {

const CustomFieldOps* FindCustomOps(const TypeInfo& rType) {
    if (rType.kind != TypeKind::Custom) return nullptr;
    if (auto* p = std::any_cast<const CustomFieldOps*>(&rType.custom)) return *p;
    return nullptr;
}

}  // namespace Engine
