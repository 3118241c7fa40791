// Describe: one declaration per class of its fields (in declared order, with attributes) and its
// callable methods (with parameter types). A class opts in with
//
//     template <class V> static void Describe(V& v) {
//         Base::Describe(v);                       // inherited members first
//         v.Field("fatigueValue", &Character::fatigueValue);
//         v.Field("mMoneyText", &ViewX::mMoneyText, SomeAttribute{...});
//         v.Method("MoveToTarget", &Character::MoveToTarget);
//     }
//
// and TypeOf<T>() turns that into a TypeInfo once per process. The TypeInfo is what JSON
// templates, cloning with reference remapping, events called by method name and the view
// framework's binding walk: none of them has code per class.
//
// Kinds a field may have: bool, integers, float, double, std::string, Vec2/3/4, Quat, Color,
// enums declared with ENGINE_ENUM, Ref<T> (weak reference to a scene object, a
// component, or a component through an interface), std::vector<X> of any of these, described
// structs, and whatever a module teaches TypeTraits (for instance asset references).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class Transform;
struct TypeInfo;

enum class TypeKind {
    Opaque,  // known by name only: not read, written or copied through describe
    Bool,
    Int32,
    Int64,
    UInt8,
    UInt32,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Enum,
    Ref,          // Ref<T>; TypeInfo::target is T
    List,         // std::vector<X>; TypeInfo::element is X
    Struct,       // a described value type
    SceneObject,  // the scene-object type itself (a Ref target)
    Component,    // a component class (a Ref target, or a described component)
    Interface,    // a polymorphic class that components implement (a Ref target)
    Custom,       // taught by a module through TypeTraits (e.g. asset references)
};

const char* TypeKindName(TypeKind rKind);

// Finds an attribute of type A in a declaration's attribute list; nullptr when absent.
template <class A>
const A* FindAttribute(const std::vector<std::any>& rAttributes) {
    for (auto& a : rAttributes)
        if (auto* p = std::any_cast<A>(&a)) return p;
    return nullptr;
}

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    std::vector<std::any> attributes;
    // Address of the field inside its owner. For a component description the owner is passed as
    // Component*, for a struct description as a pointer to the struct.
    std::function<void*(void* rOwner)> address;

    template <class A>
    const A* Attribute() const {
        return FindAttribute<A>(attributes);
    }
};

struct MethodInfo {
    std::string name;
    std::vector<const TypeInfo*> params;
    std::vector<std::any> attributes;
    // Calls the method on rSelf; rArgs[i] points to a value of type params[i]. The caller checks
    // the parameter types first (see TypeInfo::FindMethod and Invoke helpers).
    std::function<void(Component* rSelf, void* const* rArgs)> invoke;

    template <class A>
    const A* Attribute() const {
        return FindAttribute<A>(attributes);
    }
};

struct EnumEntry {
    std::string name;
    int64_t value;
};

struct TypeInfo {
    TypeKind kind = TypeKind::Opaque;
    std::string fullName;   // e.g. "Engine::Text"
    std::string shortName;  // e.g. "Text"
    std::type_index cppType = typeid(void);
    size_t size = 0;

    // Copies a value of this type (every kind but Opaque, SceneObject, Component, Interface).
    void (*copy)(void* rDst, const void* rSrc) = nullptr;

    // Enum
    std::vector<EnumEntry> enumEntries;
    int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, int64_t) = nullptr;

    // Ref: what the reference points at (kind SceneObject, Component or Interface).
    const TypeInfo* target = nullptr;
    // Reads the referenced scene object (SceneObject targets) or component (others); nullptr when none.
    SceneObject* (*refGetObject)(const void* rField) = nullptr;
    Component* (*refGetComponent)(const void* rField) = nullptr;
    // Points the reference at rObject (SceneObject targets) or rComponent; false when the
    // component is not of the target type. nullptr clears it.
    bool (*refSetObject)(void* rField, SceneObject* rObject) = nullptr;
    bool (*refSetComponent)(void* rField, Component* rComponent) = nullptr;

    // List
    const TypeInfo* element = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;

    // Component and Interface targets: does this component belong to the type?
    bool (*isInstance)(const Component*) = nullptr;
    // Component: a fresh default-constructed instance; nullptr for abstract classes.
    std::unique_ptr<Component> (*create)() = nullptr;
    // Component: which frame hooks the class overrides (HookBits in Component.h).
    uint32_t hookMask = 0;
    // Component: a small number of its own, dense from 0 in the order the types were first
    // described (ComponentCast keeps its answers by it); kNoComponentId for other kinds.
    static constexpr uint32_t kNoComponentId = ~0u;
    uint32_t componentId = kNoComponentId;

    // Struct and Component: the described members.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool described = false;

    // Custom kinds keep their own data here.
    std::any custom;

    const FieldInfo* FindField(std::string_view rName) const;
    // The first method of that name (methods of a derived class come after its base's).
    const MethodInfo* FindMethod(std::string_view rName) const;
    const EnumEntry* FindEnum(std::string_view rName) const;
    const char* EnumName(int64_t rValue) const;
    bool IsComponentType() const { return kind == TypeKind::Component; }
};

// Demangled C++ name of a type, e.g. "Engine::Text".
std::string DemangledName(const std::type_info& rType);

// ---- enums ------------------------------------------------------------------------------------

namespace Detail {
std::vector<EnumEntry> ParseEnumList(const char* rList);
}

// Declares an enumeration with values 0, 1, 2, ... and makes its member names known to describe.
// Use at namespace scope; the names are found through the enum's own namespace.
#define ENGINE_ENUM(Name, Underlying, ...)                                     \
    enum class Name : Underlying { __VA_ARGS__ };                              \
    inline std::vector<::Engine::EnumEntry> DescribeEnumEntries(const Name*) { \
        return ::Engine::Detail::ParseEnumList(#__VA_ARGS__);                  \
    }

// The member name of an enum value declared with ENGINE_ENUM (or "" when unknown).
template <class E>
const char* EnumName(E rValue);

// ---- TypeOf -----------------------------------------------------------------------------------

template <class T>
const TypeInfo& TypeOf();

namespace Detail {
// The next component id (TypeInfo::componentId).
uint32_t NextComponentId();
}  // namespace Detail

// Records rInfo as the description of its C++ type, for lookups by dynamic type.
void RegisterDynamicType(const TypeInfo* rInfo);
// The description of an object's dynamic type when it was ever built (components always are).
const TypeInfo* FindTypeByCpp(std::type_index rType);

// A module teaches describe a new kind of field by specialising TypeTraits<T> with
//     static void Fill(TypeInfo& rInfo);
template <class T, class = void>
struct TypeTraits {
    static constexpr bool kCustom = false;
};

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};

template <class T>
concept HasEnumEntries = std::is_enum_v<T> && requires(const T* p) {
    DescribeEnumEntries(p);
};

template <class T>
concept HasCustomTraits = requires(TypeInfo& rInfo) {
    TypeTraits<T>::Fill(rInfo);
};

template <class Owner>
class Describer;

template <class T>
constexpr uint32_t HookMaskOf();

namespace Detail {

template <class T>
void FillCopy(TypeInfo& rInfo) {
    if constexpr (std::is_copy_assignable_v<T>) {
        rInfo.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    }
}

template <class X>
void FillRef(TypeInfo& rInfo) {
    using R = Ref<X>;
    rInfo.kind = TypeKind::Ref;
    rInfo.target = &TypeOf<X>();
    if constexpr (std::is_same_v<X, SceneObject>) {
        rInfo.refGetObject = [](const void* f) -> SceneObject* { return static_cast<const R*>(f)->Get(); };
        rInfo.refSetObject = [](void* f, SceneObject* o) -> bool {
            *static_cast<R*>(f) = o;
            return true;
        };
    } else {
        rInfo.refGetComponent = [](const void* f) -> Component* {
            X* p = static_cast<const R*>(f)->Get();
            if constexpr (std::is_base_of_v<Component, X>)
                return p;
            else
                return dynamic_cast<Component*>(p);
        };
        rInfo.refSetComponent = [](void* f, Component* c) -> bool {
            if (!c) {
                static_cast<R*>(f)->Reset();
                return true;
            }
            X* p = dynamic_cast<X*>(c);
            if (!p) return false;
            *static_cast<R*>(f) = p;
            return true;
        };
    }
}

template <class V>
void FillList(TypeInfo& rInfo) {
    using X = typename V::value_type;
    rInfo.kind = TypeKind::List;
    rInfo.element = &TypeOf<X>();
    rInfo.listSize = [](const void* l) { return static_cast<const V*>(l)->size(); };
    rInfo.listResize = [](void* l, size_t n) { static_cast<V*>(l)->resize(n); };
    rInfo.listAt = [](void* l, size_t i) -> void* { return &(*static_cast<V*>(l))[i]; };
}

template <class T>
void BuildTypeInfo(TypeInfo& rInfo);

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    using U = std::remove_cv_t<T>;
    // The pointer is published before the description is filled in, so that a class may hold
    // references to itself (a list of Ref<Self>) without recursing forever.
    static TypeInfo* sInfo = nullptr;
    if (!sInfo) {
        sInfo = new TypeInfo();  // lives for the process, like the type itself
        Detail::BuildTypeInfo<U>(*sInfo);
    }
    return *sInfo;
}

}  // namespace Engine

#include "engine/core/Describer.h"
