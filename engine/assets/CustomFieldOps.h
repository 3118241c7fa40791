// CustomFieldOps: how a custom field kind (TypeKind::Custom, taught to describe by a module
// through TypeTraits) is read from JSON and remapped when a tree is cloned. Depends on:
// engine/core (TypeInfo), nlohmann-json.
#pragma once

#include "engine/core/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ReadContext;
class CloneMap;

// A module that teaches describe a kind through TypeTraits stores a pointer to a static instance
// of this in TypeInfo::custom.
struct CustomFieldOps {
    // Reads rJson into the field at rField; on a problem calls rContext.Fail and returns false.
    bool (*read)(const nlohmann::json& rJson, void* rField, ReadContext& rContext) = nullptr;
    // Points references inside the cloned tree at their copies; nullptr when the kind holds none.
    void (*remap)(void* rField, const CloneMap& rMap) = nullptr;
};

// The custom ops of a type, or nullptr when it has none.
const CustomFieldOps* FindCustomOps(const TypeInfo& rType);

}  // namespace Engine
