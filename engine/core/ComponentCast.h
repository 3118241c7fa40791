// ComponentCast<T>(component): the component as a T (its class, a base class or an interface it
// implements), or nullptr. Whether a component is a T, and where its T part lies, depends only on
// its dynamic type, so dynamic_cast answers once per pair of dynamic type and T; the answer is
// kept in a table per T indexed by the type's component id. Finding components by type is then
// a load and a compare instead of a walk through the class hierarchy (with a compare of type
// names at each step). Safe to call from several threads.
#pragma once

#include "engine/core/Component.h"

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace Engine {

namespace Detail {
constexpr uint32_t kCastTableSize = 512;
// Per T: 0 not asked yet; even: not a T; odd: a T, (value - 1) / 2 bytes from the Component.
template <class T>
inline std::atomic<int32_t> gCastTable[kCastTableSize];
}  // namespace Detail

template <class T>
T* ComponentCast(Component* rComponent) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Component>) {
        return rComponent;
    } else {
        if (!rComponent) return nullptr;
        const uint32_t id = rComponent->GetType().componentId;
        if (id >= Detail::kCastTableSize) return dynamic_cast<U*>(rComponent);
        std::atomic<int32_t>& slot = Detail::gCastTable<U>[id];
        int32_t known = slot.load(std::memory_order_relaxed);
        char* base = reinterpret_cast<char*>(rComponent);
        if (known == 0) {
            U* p = dynamic_cast<U*>(rComponent);
            known = p ? int32_t(reinterpret_cast<char*>(p) - base) * 2 + 1 : 2;
            slot.store(known, std::memory_order_relaxed);
            return p;
        }
        if (!(known & 1)) return nullptr;
        return reinterpret_cast<U*>(base + (known - 1) / 2);
    }
}

template <class T>
const T* ComponentCast(const Component* rComponent) {
    return ComponentCast<T>(const_cast<Component*>(rComponent));
}

}  // namespace Engine
