/*
 * Keeps the process-wide table of type descriptions. One map holds each type under its full name
 * and, if still free, its short name, while a list keeps registration order. Only pointers are
 * stored, so a registered TypeInfo must outlive the tables.
 */
#include "engine/core/Registry.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
struct Tables {
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::vector<const TypeInfo*> all;
};
Tables& T() {
    static Tables sTables;
    return sTables;
}
}  // namespace

void Registry::Add(const TypeInfo& rType) {
    auto& t = T();
    auto full = t.byName.find(rType.fullName);
    if (full != t.byName.end()) return;  // registered before
    t.byName[rType.fullName] = &rType;
    // emplace leaves an existing entry alone, so the first type keeps a contested short name. The
    // pointer comparison below allows a type whose short and full names are equal.
    auto [it, fresh] = t.byName.emplace(rType.shortName, &rType);
    if (!fresh && it->second != &rType)
        Log::ErrorFormat("Registry: short name '{}' of {} is taken by {}; use the full name", rType.shortName,
                         rType.fullName, it->second->fullName);
    t.all.push_back(&rType);
}

const TypeInfo* Registry::Find(std::string_view rName) {
    auto& t = T();
    auto it = t.byName.find(std::string(rName));
    return it == t.byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& Registry::All() { return T().all; }

void RegisterCoreTypes() { Registry::Register<Transform>(); }

}  // namespace Engine
