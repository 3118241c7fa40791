// Ref<T>: the weak reference that game code keeps to a scene object or a component (or to a
// component through one of its interfaces). It reads as none once the target is destroyed.
// T may be SceneObject, Transform, any Component class, or an interface a component implements.
#pragma once

#include "engine/core/Handle.h"

#include <type_traits>

namespace Engine {

class SceneObject;
class Component;

namespace Detail {
// Each referencable target carries its handle; these read it without including the full types.
Handle HandleOf(const SceneObject* rObject);
Handle HandleOf(const Component* rComponent);
}  // namespace Detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* rTarget) { Assign(rTarget); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& rOther) : mHandle(rOther.GetHandle()), mPtr(rOther.Get()) {}

    Ref& operator=(T* rTarget) {
        Assign(rTarget);
        return *this;
    }

    // The target while it lives, else nullptr. Transient: do not store the raw pointer.
    T* Get() const { return HandleTable::Resolve(mHandle) ? mPtr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    Handle GetHandle() const { return mHandle; }
    void Reset() {
        mHandle = {};
        mPtr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* rTarget) {
        mPtr = rTarget;
        if (!rTarget) {
            mHandle = {};
        } else if constexpr (std::is_base_of_v<SceneObject, T>) {
            mHandle = Detail::HandleOf(static_cast<const SceneObject*>(rTarget));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            mHandle = Detail::HandleOf(static_cast<const Component*>(rTarget));
        } else {
            // An interface: cross-cast to the component that implements it.
            mHandle = CrossCastHandle(rTarget);
        }
    }

    template <class C = Component>
    static Handle CrossCastHandle(const T* rTarget) {
        const C* c = dynamic_cast<const C*>(rTarget);
        return c ? Detail::HandleOf(c) : Handle{};
    }

    Handle mHandle;
    T* mPtr = nullptr;
};

}  // namespace Engine
