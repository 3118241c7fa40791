// The registry of component (and data) types by name, for templates and scenes: each module
// registers its types once at start-up (Register<T>()), and readers look them up by short name
// ("Text") or full name ("Engine::Text").
#pragma once

#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Registry {
public:
    template <class T>
    static const TypeInfo& Register() {
        const TypeInfo& t = TypeOf<T>();
        Add(t);
        return t;
    }
    // nullptr when no type of that name is registered.
    static const TypeInfo* Find(std::string_view rName);
    // Every registered type, in registration order.
    static const std::vector<const TypeInfo*>& All();

private:
    static void Add(const TypeInfo& rType);
};

// Registers the component types of engine/core (Transform). Safe to call more than once.
void RegisterCoreTypes();

}  // namespace Engine
