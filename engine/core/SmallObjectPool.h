// Size-class pools for the engine's many small, long-lived objects (components, scene objects).
// Objects of one size class sit next to each other in 64 KiB slabs, so the frame's walk over
// thousands of behaviours of one class reads memory in order instead of hopping across the heap.
// Main thread only, like the rest of the world. Freed blocks are reused, never returned.
#pragma once

#include <cstddef>

namespace Engine {

class SmallObjectPool {
public:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kMaxSize = 512;  // larger objects go to the general heap

    static void* Allocate(size_t rSize);
    static void Free(void* rBlock, size_t rSize) noexcept;
};

// Base that routes a class's heap allocation through the pools.
struct PooledAllocation {
    static void* operator new(size_t rSize) { return SmallObjectPool::Allocate(rSize); }
    static void operator delete(void* rBlock, size_t rSize) noexcept { SmallObjectPool::Free(rBlock, rSize); }
};

}  // namespace Engine
