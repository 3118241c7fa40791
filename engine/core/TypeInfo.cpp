/*
 * Supplies the run-time support for type descriptions: readable type names, the names and values
 * of an enum taken from its declaration text, and lookups of members by name. A process-wide map
 * leads from a C++ type to its description, and it answers only for types registered beforehand.
 * The member lookups scan in declared order, so the first match wins, and they hand out pointers
 * into the TypeInfo's own vectors, which hold only while those vectors are unchanged.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <unordered_map>

namespace Engine {

const char* TypeKindName(TypeKind rKind) {
    switch (rKind) {
        case TypeKind::Opaque:
            return "opaque";
        case TypeKind::Bool:
            return "bool";
        case TypeKind::Int32:
            return "int";
        case TypeKind::Int64:
            return "int64";
        case TypeKind::UInt8:
            return "uint8";
        case TypeKind::UInt32:
            return "uint32";
        case TypeKind::Float:
            return "float";
        case TypeKind::Double:
            return "double";
        case TypeKind::String:
            return "string";
        case TypeKind::Vec2:
            return "vec2";
        case TypeKind::Vec3:
            return "vec3";
        case TypeKind::Vec4:
            return "vec4";
        case TypeKind::Quat:
            return "quat";
        case TypeKind::Color:
            return "color";
        case TypeKind::Enum:
            return "enum";
        case TypeKind::Ref:
            return "reference";
        case TypeKind::List:
            return "list";
        case TypeKind::Struct:
            return "struct";
        case TypeKind::SceneObject:
            return "scene object";
        case TypeKind::Component:
            return "component";
        case TypeKind::Interface:
            return "interface";
        case TypeKind::Custom:
            return "custom";
    }
    return "?";
}

std::string DemangledName(const std::type_info& rType) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free below. On
    // failure the raw compiler name is used instead, and freeing null does nothing.
    char* d = abi::__cxa_demangle(rType.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : rType.name();
    std::free(d);
    return out;
}

namespace Detail {

void FinishTypeNames(TypeInfo& rInfo, const std::type_info& rType) {
    rInfo.fullName = DemangledName(rType);
    // Short name: the last name outside template arguments.
    const std::string& f = rInfo.fullName;
    // Only a "::" at bracket depth 0 moves the start. For "A::List<B::C>" start becomes 3, the
    // "::" at depth 1 is passed over, and the short name is "List<B::C>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < f.size() && f[i + 1] == ':')
            start = i + 2;
    }
    rInfo.shortName = f.substr(start);
}

std::vector<EnumEntry> ParseEnumList(const char* rList) {
    std::vector<EnumEntry> out;
    std::string s(rList);
    size_t pos = 0;
    // Carries the value of the next entry without an "=". The list "A, B = 5, C" gives A 0, B 5
    // and C 6.
    int64_t next = 0;
    while (pos <= s.size()) {
        size_t comma = s.find(',', pos);
        if (comma == std::string::npos) comma = s.size();
        std::string item = s.substr(pos, comma - pos);
        size_t eq = item.find('=');
        std::string name = item.substr(0, eq);
        auto trim = [](std::string& t) {
            size_t a = t.find_first_not_of(" \t\n");
            size_t b = t.find_last_not_of(" \t\n");
            t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
        };
        trim(name);
        if (eq != std::string::npos) {
            std::string v = item.substr(eq + 1);
            trim(v);
            next = std::strtoll(v.c_str(), nullptr, 0);
        }
        // A trailing comma leaves an empty last item, which is dropped here without using up a
        // value.
        if (!name.empty()) out.push_back({name, next++});
        pos = comma + 1;
    }
    return out;
}

}  // namespace Detail

namespace {
std::unordered_map<std::type_index, const TypeInfo*>& DynamicTypes() {
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::unordered_map<std::type_index, const TypeInfo*> sTypes;
    return sTypes;
}
}  // namespace

namespace Detail {
uint32_t NextComponentId() {
    static std::atomic<uint32_t> sNext{0};
    // Relaxed order is enough because only the uniqueness of the number matters. The old value is
    // returned, so the first id is 0.
    return sNext.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

// A second registration of the same C++ type changes nothing: emplace keeps the first entry.
void RegisterDynamicType(const TypeInfo* rInfo) { DynamicTypes().emplace(rInfo->cppType, rInfo); }

const TypeInfo* FindTypeByCpp(std::type_index rType) {
    auto it = DynamicTypes().find(rType);
    return it == DynamicTypes().end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view rName) const {
    for (auto& f : fields)
        if (f.name == rName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view rName) const {
    for (auto& m : methods)
        if (m.name == rName) return &m;
    return nullptr;
}

const EnumEntry* TypeInfo::FindEnum(std::string_view rName) const {
    for (auto& e : enumEntries)
        if (e.name == rName) return &e;
    return nullptr;
}

// When two names share a value the one declared first is returned. An unknown value gives an empty
// string, not null.
const char* TypeInfo::EnumName(int64_t rValue) const {
    for (auto& e : enumEntries)
        if (e.value == rValue) return e.name.c_str();
    return "";
}

}  // namespace Engine
