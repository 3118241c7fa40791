// The visitor that turns a class's Describe declaration into its TypeInfo, and the construction
// of TypeInfo for every kind. Included by TypeInfo.h; not meant to be included on its own.
#pragma once

#include <tuple>
#include <utility>

namespace Engine {

// A declaration is enough here: every cast to or from Component sits in a template and needs the
// full class only when that template is instantiated.
class Component;

namespace Detail {
void FinishTypeNames(TypeInfo& rInfo, const std::type_info& rType);
}  // namespace Detail

// Builds the fields and methods of Owner's TypeInfo. Owner is the described class; members may be
// declared on any of its bases (Describe of the base is called with the same visitor).
template <class Owner>
class Describer {
public:
    explicit Describer(TypeInfo& rInfo) : mInfo(rInfo) {}

    // Records a member as a FieldInfo. C is deduced from the member pointer, so it may be a base
    // of Owner when a base's Describe runs with this visitor. Fields keep the order of the calls,
    // and returning the visitor allows chaining.
    template <class C, class M, class... Attrs>
    Describer& Field(std::string_view rName, M C::*rMember, Attrs&&... rAttrs) {
        static_assert(std::is_base_of_v<C, Owner>, "field of an unrelated class");
        FieldInfo f;
        f.name = std::string(rName);
        f.type = &TypeOf<M>();
        (f.attributes.emplace_back(std::forward<Attrs>(rAttrs)), ...);
        // rOwner has lost its type, so it must be cast back to exactly the pointer type it was
        // made from: a Component* for components, an Owner* for everything else. With several
        // bases these addresses can differ, and skipping the Component step would then yield a
        // wrong field address.
        f.address = [rMember](void* rOwner) -> void* {
            Owner* o;
            if constexpr (std::is_base_of_v<Component, Owner>)
                o = static_cast<Owner*>(static_cast<Component*>(rOwner));
            else
                o = static_cast<Owner*>(rOwner);
            return &(static_cast<C*>(o)->*rMember);
        };
        mInfo.fields.push_back(std::move(f));
        return *this;
    }

    // Records a method with its parameter types stripped of const and reference, so a const
    // std::string& parameter is listed as std::string. The signature matches non-const member
    // functions only.
    template <class C, class R, class... P, class... Attrs>
    Describer& Method(std::string_view rName, R (C::*rMethod)(P...), Attrs&&... rAttrs) {
        static_assert(std::is_base_of_v<Component, Owner>, "methods are described on components only");
        static_assert(std::is_base_of_v<C, Owner>, "method of an unrelated class");
        MethodInfo m;
        m.name = std::string(rName);
        (m.params.push_back(&TypeOf<std::remove_cvref_t<P>>()), ...);
        (m.attributes.emplace_back(std::forward<Attrs>(rAttrs)), ...);
        // The caller must pass one pointer per entry of params, in the same order, each to an
        // object of that type; nothing is checked here. The method's return value is dropped.
        m.invoke = [rMethod](Component* rSelf, void* const* rArgs) {
            C* self = static_cast<Owner*>(rSelf);
            CallWith<P...>(self, rMethod, rArgs, std::index_sequence_for<P...>{});
        };
        mInfo.methods.push_back(std::move(m));
        return *this;
    }

private:
    // Pairs each parameter type with its index: for (int, const std::string&) the call reads
    // rArgs[0] as int* and rArgs[1] as std::string*. Arguments are passed as lvalues, so a method
    // taking a non-const reference writes into the caller's object. Without parameters rArgs goes
    // unread, hence the void cast.
    template <class... P, class C, class M, size_t... I>
    static void CallWith(C* rSelf, M rMethod, void* const* rArgs, std::index_sequence<I...>) {
        (void)rArgs;
        (rSelf->*rMethod)(*static_cast<std::remove_cvref_t<P>*>(rArgs[I])...);
    }

    TypeInfo& mInfo;
};

// Also true for a class that merely inherits a Describe from its base.
template <class T>
concept HasDescribe = requires(Describer<T>& rVisitor) {
    T::Describe(rVisitor);
};

namespace Detail {

// Fills rInfo for T; the first matching branch decides the kind, so their order matters. Custom
// traits beat every built-in kind, components come before described structs because a component
// may have a Describe too, and a described polymorphic class becomes a Struct, not an Interface.
template <class T>
void BuildTypeInfo(TypeInfo& rInfo) {
    TypeInfo* info = &rInfo;
    info->cppType = typeid(T);
    if constexpr (!std::is_void_v<T> && !std::is_abstract_v<T>) info->size = sizeof(T);
    FinishTypeNames(*info, typeid(T));

    if constexpr (HasCustomTraits<T>) {
        info->kind = TypeKind::Custom;
        // Done before Fill, so that the custom traits can still replace the default copy.
        FillCopy<T>(*info);
        TypeTraits<T>::Fill(*info);
    } else if constexpr (std::is_same_v<T, bool>) {
        info->kind = TypeKind::Bool;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        info->kind = TypeKind::Int32;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        info->kind = TypeKind::Int64;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        info->kind = TypeKind::UInt8;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        info->kind = TypeKind::UInt32;
    } else if constexpr (std::is_same_v<T, float>) {
        info->kind = TypeKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        info->kind = TypeKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info->kind = TypeKind::String;
        // Set after FinishTypeNames so that these plain names win over whatever typeid yields for
        // the library's string template.
        info->fullName = "std::string";
        info->shortName = "string";
    } else if constexpr (std::is_same_v<T, Vec2>) {
        info->kind = TypeKind::Vec2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        info->kind = TypeKind::Vec3;
    } else if constexpr (std::is_same_v<T, Vec4>) {
        info->kind = TypeKind::Vec4;
    } else if constexpr (std::is_same_v<T, Quat>) {
        info->kind = TypeKind::Quat;
    } else if constexpr (std::is_same_v<T, Color>) {
        info->kind = TypeKind::Color;
    } else if constexpr (std::is_enum_v<T>) {
        info->kind = TypeKind::Enum;
        // The null pointer only carries the enum's type to pick the overload; it must not be read.
        if constexpr (HasEnumEntries<T>) info->enumEntries = DescribeEnumEntries(static_cast<const T*>(nullptr));
        // Enums travel as int64_t whatever their underlying type. Setting casts straight back,
        // without checking that the value is among the entries.
        info->enumGet = [](const void* p) { return int64_t(*static_cast<const T*>(p)); };
        info->enumSet = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (IsRef<T>::value) {
        // The target type is taken from what Get() points to, without its const.
        FillRef<typename std::remove_cvref_t<decltype(*std::declval<T>().Get())>>(*info);
    } else if constexpr (IsVector<T>::value) {
        FillList<T>(*info);
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        info->kind = TypeKind::SceneObject;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        info->kind = TypeKind::Component;
        // True for classes derived from T as well, and false for null.
        info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        info->hookMask = HookMaskOf<T>();
        info->componentId = NextComponentId();
        // Abstract components and those without a default constructor get no create function here.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (HasDescribe<T>) {
            Describer<T> d(*info);
            T::Describe(d);
            info->described = true;
        }
    } else if constexpr (HasDescribe<T>) {
        info->kind = TypeKind::Struct;
        Describer<T> d(*info);
        T::Describe(d);
        info->described = true;
    } else if constexpr (std::is_polymorphic_v<T>) {
        info->kind = TypeKind::Interface;
        // The interface need not derive from Component: dynamic_cast also crosses over to another
        // base of the same object.
        info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    } else {
        info->kind = TypeKind::Opaque;
    }
    // The remaining value kinds get a default copy unless their branch has already set one.
    if (info->kind != TypeKind::Component && info->kind != TypeKind::Interface && info->kind != TypeKind::SceneObject &&
        info->kind != TypeKind::Opaque && !info->copy)
        FillCopy<T>(*info);
    // Comes last, when the names, kind and members are filled in.
    RegisterDynamicType(info);
}

}  // namespace Detail

// Widens the value just as enumGet does, so both look up the same number.
template <class E>
const char* EnumName(E rValue) {
    return TypeOf<E>().EnumName(int64_t(rValue));
}

}  // namespace Engine
